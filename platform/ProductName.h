#pragma once

#include "platform/FileInfo.h"

#include <QString>

namespace orv::platform {

// The name a file gives the product it is: a Windows program's
// "ProductName" version string, or a desktop entry's (".desktop") Name in
// the user's language. kNoVersionInformation for anything else, for what is
// not a readable regular file (a folder, a FIFO, a dead link) and for a
// file that names none.
QString ProductName(const QString& path);

// The locale whose messages the user reads: LC_ALL, else LC_MESSAGES, else
// LANG (the first that is set and not empty), as gettext looks; else the
// system's.
QString MessagesLocale();

}  // namespace orv::platform
