#pragma once

#include <QString>

namespace orv {

// The XDG autostart entry that starts Orvane at log-in, as
// scripts/install-desktop-entry.sh --autostart writes it:
// $XDG_CONFIG_HOME/autostart/orvane.desktop (~/.config when unset).
QString AutostartEntryPath();

// Whether the entry at path starts executable: a desktop entry whose Exec
// runs that file (compared after resolving links) and that is not marked
// Hidden=true. A missing or unreadable entry starts nothing.
bool AutostartStartsProgram(const QString& path, const QString& executable);

}  // namespace orv
