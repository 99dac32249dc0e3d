#pragma once

#include "platform/LaunchTypes.h"

namespace orv::platform {

// The desktop's icon view.
class DesktopPlatform {
public:
    DesktopPlatform() = default;
    DesktopPlatform(const DesktopPlatform&) = delete;
    DesktopPlatform& operator=(const DesktopPlatform&) = delete;
    virtual ~DesktopPlatform() = default;

    // The window that shows the desktop icons, visible or not; kNoWindow
    // when the desktop has none.
    virtual WindowHandle DesktopIconView() = 0;
    // Hides (kShowHide) or shows (kShow) it; returns whether it was visible
    // before the call.
    virtual bool ShowWindow(WindowHandle window, int show) = 0;
};

}  // namespace orv::platform
