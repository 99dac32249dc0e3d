#pragma once

#include "platform/LaunchCdTray.h"
#include "platform/LaunchDesktop.h"
#include "platform/LaunchInput.h"
#include "platform/LaunchMediaPlayer.h"
#include "platform/LaunchPower.h"
#include "platform/LaunchShell.h"

namespace orv::platform {

// Everything a launch may ask of the system.
class LaunchPlatform {
public:
    LaunchPlatform() = default;
    LaunchPlatform(const LaunchPlatform&) = delete;
    LaunchPlatform& operator=(const LaunchPlatform&) = delete;
    virtual ~LaunchPlatform() = default;

    virtual ShellPlatform& shell() = 0;
    virtual InputPlatform& input() = 0;
    virtual PowerPlatform& power() = 0;
    virtual DesktopPlatform& desktop() = 0;
    virtual MediaPlayerPlatform& mediaPlayer() = 0;
    virtual CdTrayPlatform& cdTray() = 0;
};

}  // namespace orv::platform
