#pragma once

#include "platform/FloatingWindowPlatform.h"

#include <memory>

namespace orv::platform {

// The floating window's needs on an EWMH desktop: _NET_WM_DESKTOP and
// _NET_WM_STATE (sticky, skip taskbar and pager, above). Null when the
// session is not X11. Needs a QGuiApplication.
std::unique_ptr<FloatingWindowPlatform> CreateNativeFloatingWindowPlatform();

}  // namespace orv::platform
