#pragma once

#include "store/BaseFile.h"

#include <QImage>

namespace orv {

// Where the bar's builders get the 16x16 images of groups and shortcuts.
// Either call may throw when an image cannot be made.
class BarImageSource {
public:
    BarImageSource() = default;
    BarImageSource(const BarImageSource&) = delete;
    BarImageSource& operator=(const BarImageSource&) = delete;
    virtual ~BarImageSource() = default;

    virtual QImage GroupImage(OrvNumber group) = 0;
    virtual QImage ShortcutImage(OrvNumber group, OrvNumber shortcut) = 0;
};

}  // namespace orv
