/*
 * Bundles one of each native launch service as members of a private LaunchPlatform and hands each
 * out by reference. CreateNativeLaunchPlatform returns a new bundle, so the services live exactly
 * as long as the returned object.
 */
#include "platform/x11/NativeLaunchPlatform.h"

#include "platform/x11/CdTrayIoctl.h"
#include "platform/x11/DesktopIconsEwmh.h"
#include "platform/x11/MprisPlayer.h"
#include "platform/x11/PowerLogind.h"
#include "platform/x11/ShellLauncher.h"
#include "platform/x11/TextSendXTest.h"

namespace orv::platform {

namespace {

class NativeLaunchPlatform final : public LaunchPlatform {
public:
    // References stay valid only while this object lives; members are destroyed in reverse
    // declaration order.
    ShellPlatform& shell() override { return shell_; }
    InputPlatform& input() override { return input_; }
    PowerPlatform& power() override { return power_; }
    DesktopPlatform& desktop() override { return desktop_; }
    MediaPlayerPlatform& mediaPlayer() override { return player_; }
    CdTrayPlatform& cdTray() override { return cdTray_; }

private:
    ShellLauncher shell_;
    TextSendXTest input_;
    PowerLogind power_;
    DesktopIconsEwmh desktop_;
    MprisPlayer player_;
    CdTrayIoctl cdTray_;
};

}  // namespace

std::unique_ptr<LaunchPlatform> CreateNativeLaunchPlatform()
{
    return std::make_unique<NativeLaunchPlatform>();
}

}  // namespace orv::platform
