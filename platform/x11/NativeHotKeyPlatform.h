#pragma once

#include "platform/HotKeyPlatform.h"

#include <memory>

namespace orv::platform {

// Global hot keys on this desktop: key grabs on the X root window. Null when
// the application does not run on X11 (offscreen, a native Wayland client);
// in a Wayland session reached through XWayland the service works but only
// sees presses made in X11 windows, and says so by its availability().
// Needs a QGuiApplication.
std::unique_ptr<HotKeyPlatform> CreateNativeHotKeyPlatform();

// True when the desktop session is Wayland (XDG_SESSION_TYPE or
// WAYLAND_DISPLAY say so).
bool IsWaylandSession();

}  // namespace orv::platform
