#pragma once

#include <memory>

namespace orv::platform {

class IconService;

// The icon service of this desktop: image and .ico files, icons inside
// Windows programs, desktop entries and the icon theme. Needs a
// QGuiApplication (any platform, offscreen included) for the icon theme.
std::unique_ptr<IconService> CreateNativeIconService();

}  // namespace orv::platform
