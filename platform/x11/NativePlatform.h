#pragma once

#include "platform/Platform.h"

#include <memory>

namespace orv::platform {

// Owns the services of the session the program runs in and hands them out
// as PlatformServices. Services that need X11 are null on other sessions
// (offscreen, native Wayland), where the program runs without them. Make it
// after the QGuiApplication and drop it before.
class NativePlatform {
public:
    NativePlatform();
    NativePlatform(const NativePlatform&) = delete;
    NativePlatform& operator=(const NativePlatform&) = delete;
    ~NativePlatform();

    const PlatformServices& Services() const { return services_; }

private:
    std::unique_ptr<SystemInfo> system_;
    std::unique_ptr<IconService> icons_;
    std::unique_ptr<LaunchPlatform> launch_;
    std::unique_ptr<HotKeyPlatform> hotKeys_;
    std::unique_ptr<DockPlatform> dock_;
    std::unique_ptr<FileInfoPlatform> files_;
    PlatformServices services_;
};

}  // namespace orv::platform
