/*
 * Creates each platform service, keeps ownership in unique_ptr members and publishes raw pointers
 * in services_.
 */
#include "platform/x11/NativePlatform.h"

#include "platform/IconService.h"
#include "platform/SystemInfo.h"
#include "platform/x11/NativeDockPlatform.h"
#include "platform/x11/NativeFileInfo.h"
#include "platform/x11/NativeHotKeyPlatform.h"
#include "platform/x11/NativeIconService.h"
#include "platform/x11/NativeLaunchPlatform.h"

namespace orv::platform {

// The dock and hot-key creators return null outside X11, so those two services_ entries can be
// null.
NativePlatform::NativePlatform()
    : system_(std::make_unique<PosixSystemInfo>()),
      icons_(CreateNativeIconService()),
      launch_(CreateNativeLaunchPlatform()),
      hotKeys_(CreateNativeHotKeyPlatform()),
      dock_(CreateNativeDockPlatform()),
      files_(std::make_unique<NativeFileInfo>())
{
    // These pointers stay valid only while this NativePlatform exists.
    services_.system = system_.get();
    services_.icons = icons_.get();
    services_.launch = launch_.get();
    services_.hotKeys = hotKeys_.get();
    services_.dock = dock_.get();
    services_.files = files_.get();
}

// The services are destroyed in the reverse order of their making.
NativePlatform::~NativePlatform() = default;

}  // namespace orv::platform
