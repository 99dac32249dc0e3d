#pragma once

namespace orv::platform {

class SystemInfo;
class IconService;
class LaunchPlatform;
class HotKeyPlatform;
class DockPlatform;
class FileInfoPlatform;

// The operating-system services the program uses, handed to the parts that
// need them (never reached through a global). Not owning: the program entry
// owns the native services, a test owns recording ones. A service that does
// not exist in a session (no X11, say) is null.
struct PlatformServices {
    SystemInfo* system = nullptr;
    IconService* icons = nullptr;
    LaunchPlatform* launch = nullptr;
    HotKeyPlatform* hotKeys = nullptr;
    DockPlatform* dock = nullptr;
    FileInfoPlatform* files = nullptr;
};

}  // namespace orv::platform
