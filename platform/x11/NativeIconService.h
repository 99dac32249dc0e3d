#pragma once

#include <memory>

namespace orv::platform {

class IconService;

// The icon service of this desktop: image and .ico files, icons inside
// Windows programs, desktop entries and the icon theme. Call it once the
// QGuiApplication exists (any platform, offscreen included): it points Qt's
// icon theme at the desktop's theme (UseDesktopIconTheme), which the program's
// other theme icons then share.
std::unique_ptr<IconService> CreateNativeIconService();

}  // namespace orv::platform
