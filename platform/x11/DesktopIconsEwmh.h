#pragma once

#include "platform/LaunchDesktop.h"

namespace orv::platform {

// The desktop icons are the window of type _NET_WM_WINDOW_TYPE_DESKTOP that
// the desktop's file manager shows; hiding withdraws it, showing maps it.
// Found in the whole window tree, so a hidden one is found again; the one
// found last is tried first, since the window manager moves a window it
// stops managing out of its frame, and a search at that moment misses it.
class DesktopIconsEwmh final : public DesktopPlatform {
public:
    WindowHandle DesktopIconView() override;
    bool ShowWindow(WindowHandle window, int show) override;

private:
    WindowHandle lastFound_ = kNoWindow;
};

}  // namespace orv::platform
