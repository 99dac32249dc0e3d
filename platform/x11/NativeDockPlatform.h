#pragma once

#include "platform/DockPlatform.h"

#include <memory>

namespace orv::platform {

// Docking on this desktop: EWMH dock windows with struts, auto-hide slots as
// X selections. Null when the session is not X11 (offscreen, Wayland); the
// bar then only takes its place on the screen. Needs a QGuiApplication.
std::unique_ptr<DockPlatform> CreateNativeDockPlatform();

}  // namespace orv::platform
