#pragma once

#include "platform/LaunchDesktop.h"

namespace orv::platform {

// The desktop icons are the window of type _NET_WM_WINDOW_TYPE_DESKTOP that
// the desktop's file manager shows; hiding withdraws it, showing maps it.
// Found in the whole window tree, so a hidden one is found again.
class DesktopIconsEwmh final : public DesktopPlatform {
public:
    WindowHandle DesktopIconView() override;
    bool ShowWindow(WindowHandle window, int show) override;
};

}  // namespace orv::platform
