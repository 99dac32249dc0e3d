#pragma once

#include "platform/LaunchPlatform.h"

#include <memory>

namespace orv::platform {

// The launch services of this desktop: programs started detached, the
// desktop's opener, XTest typing, logind, MPRIS players, the CD-ROM ioctls.
// Needs a QGuiApplication for typing and the desktop icons; without an X11
// connection those two do nothing.
std::unique_ptr<LaunchPlatform> CreateNativeLaunchPlatform();

}  // namespace orv::platform
