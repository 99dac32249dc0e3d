#pragma once

#include <QString>

namespace orv::platform {

// Whether an icon reference is the name of an icon of the desktop's theme
// ("utilities-terminal") rather than a path: letters, digits, ".", "_",
// "-" and "+" only, so no path of either system is taken for one.
bool IsThemeIconName(const QString& reference);

}  // namespace orv::platform
