#pragma once

#include <QString>

namespace orv::platform {

// The folder of this desktop that stands for a shell-folder registry value
// ("Personal" is the XDG documents folder, "Startup" the autostart folder,
// "Programs" the user's applications...). Empty when the desktop has no
// counterpart (Favorites, Cookies, SendTo) or the folder does not exist.
QString ShellFolderPath(const QString& valueName);

}  // namespace orv::platform
