#pragma once

#include "store/BaseFile.h"

#include <QImage>
#include <QString>

namespace orv {

namespace platform {
class IconService;
}

// The edge of a button or menu image, in logical pixels.
inline constexpr int kItemImageSize = 16;

// The image of shortcut m of group n, made from its "ICON" and "ICONNUMBER":
// that icon of the file, else the file's associated icon, else the icon of
// the file its link leads to; the first icon of defaultIconPath instead when
// "ICON" names no existing file; a plain transparent square when nothing
// gives an icon. kItemImageSize logical pixels square, drawn at
// devicePixelRatio (the image carries it) so it stays sharp on HiDPI screens.
// Pass a CachingIconService to decode each distinct file once per build.
QImage ShortcutImage(const IniAccess& base, platform::IconService& icons,
                     const QString& defaultIconPath, OrvNumber group, OrvNumber shortcut,
                     qreal devicePixelRatio = 1.0);

// The image of group n, made from "GROUPICON" and "GROUPICONNUMBER" the same
// way.
QImage GroupImage(const IniAccess& base, platform::IconService& icons,
                  const QString& defaultIconPath, OrvNumber group,
                  qreal devicePixelRatio = 1.0);

// The icon a file shows, by the three ways the images above try before any
// fall-back: icon index of file, else its associated icon (starting at
// associatedIndex), else that icon of the file its link leads to. Null when
// none gives one. For pictures of other sizes (the 32x32 icon boxes of the
// settings dialogs).
QImage FindFileIcon(platform::IconService& icons, const QString& file, int index,
                    int associatedIndex, int pixelSize);

// The file the link at path leads to, or empty when path is no link or its
// target cannot be found.
QString ResolveLinkTarget(platform::IconService& icons, const QString& path);

}  // namespace orv
