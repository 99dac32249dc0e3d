#pragma once

struct _XDisplay;

namespace orv::platform {

// The application's X11 display; null when the session is not X11 (the
// offscreen platform, Wayland) or there is no QGuiApplication.
_XDisplay* LaunchX11Display();

}  // namespace orv::platform
