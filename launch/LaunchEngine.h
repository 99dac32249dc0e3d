#pragma once

#include "launch/CommandRunner.h"
#include "store/BaseFile.h"

namespace orv {

class AppActions;
class IniFile;
class TAHMControlStore;
struct FileLocations;
namespace platform {
class LaunchPlatform;
}

// Carries out shortcuts of the base file. Keeps no state between launches:
// every value is read from the files at the moment of the launch.
class LaunchEngine {
public:
    LaunchEngine(IniFile& base, const TAHMControlStore& preferences, const FileLocations& files,
                 platform::LaunchPlatform& platform, AppActions& actions);

    // The one entry that carries out a shortcut: the log entry (preference
    // "Logs"), then LAUNCHED raised, then the action of its TYPE. Returns when
    // the system has the request; never waits for a started program.
    // Throws OrvError when the log cannot be written (then nothing is counted
    // or started) or when a command fails (the entry and count stay); the
    // caller shows the error's text in the standard error box.
    void LaunchShortcut(OrvNumber group, OrvNumber shortcut);

    // Appends the nine-line entry for the shortcut to the launch log
    // (AppendLaunchLog). Throws OrvError naming the log and the reason when
    // it cannot be opened or written.
    void WriteLaunchLog(OrvNumber group, OrvNumber shortcut);

    CommandRunner& Commands() { return commands_; }

private:
    QString ReadType(OrvNumber group, OrvNumber shortcut) const;
    void LaunchFile(OrvNumber group, OrvNumber shortcut);
    void LaunchDir(OrvNumber group, OrvNumber shortcut);
    void LaunchUrl(OrvNumber group, OrvNumber shortcut);
    void LaunchMail(OrvNumber group, OrvNumber shortcut);
    void SendText(OrvNumber group, OrvNumber shortcut);

    IniFile& base_;
    const TAHMControlStore& preferences_;
    const FileLocations& files_;
    platform::LaunchPlatform& platform_;
    CommandRunner commands_;
};

}  // namespace orv
