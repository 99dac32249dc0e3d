#pragma once

#include "store/BaseFile.h"

#include <QString>

namespace orv {

class AppActions;
namespace platform {
class LaunchPlatform;
}

// Carries out the catalogue's commands. Keeps no state: PARAM1 and CD are
// read from the base file at each call.
class CommandRunner {
public:
    CommandRunner(const IniAccess& base, platform::LaunchPlatform& platform, AppActions& actions)
        : base_(base), platform_(platform), actions_(actions) {}

    // Carries out one command keyword (case-sensitive) for shortcut s of
    // group g; an unknown or empty keyword does nothing. Throws OrvError when
    // the system refuses a shutdown or restart, or no Run dialog exists.
    void RunCommand(OrvNumber group, OrvNumber shortcut, const QString& keyword);

    // Shuts down or restarts with ExitWindowsEx flags; throws OrvError
    // "System Error.  Code: %d." and the system's description when refused.
    void ExitSystem(quint32 flags);
    // Logs the user off; a refusal is not reported.
    void LogOffUser();
    // Opens (true) or closes the tray of the CD drive with that letter; the
    // outcome is not reported.
    void SetCdDoor(const QString& drive, bool open);

private:
    // Player commands; anything else is left alone.
    void RunPlayerCommand(const QString& keyword);
    void PlayOrPause(quint64 player);

    const IniAccess& base_;
    platform::LaunchPlatform& platform_;
    AppActions& actions_;
};

}  // namespace orv
