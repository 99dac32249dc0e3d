#pragma once

#include <QString>

namespace orv::platform {

// What the lookup gives for a file that names no product.
inline const QString kNoVersionInformation = QStringLiteral("No Version Information available");

// The name a file gives the product it is: for a desktop entry (a
// ".desktop" file) its Name in the user's language. kNoVersionInformation
// for anything else, for what is not a readable regular file (a folder, a
// FIFO, a dead link) and for an entry without a Name. Reads at most 1 MiB.
QString ProductName(const QString& path);

// The locale whose messages the user reads: LC_ALL, else LC_MESSAGES, else
// LANG (the first that is set and not empty); "C" when none is.
QString MessagesLocale();

}  // namespace orv::platform
