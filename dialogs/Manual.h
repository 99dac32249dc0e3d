#pragma once

#include "shell/InterfaceLanguage.h"

#include <QString>

namespace orv {

namespace platform {
class ShellPlatform;
}

// The manual to open from the program's folder: "manual.chm" when it is
// there, otherwise the start page of the program's own manual,
// "manual/<code>/index.html", in the language (English when that one has no
// manual); empty when there is neither.
QString ManualPath(const QString& programDir, Language language);

// Opens the manual in the active interface language with the desktop's
// opener, at its start page; nothing when there is none. The menus' "Help",
// the command ORV_HELP and the dialogs' "Help" buttons all come here.
void ShowManual(const QString& programDir, platform::ShellPlatform& shell);

}  // namespace orv
