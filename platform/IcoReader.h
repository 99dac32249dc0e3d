#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QImage>
#include <QList>

namespace orv::platform {

// One picture of an .ico file: its place in the bytes and what it is.
struct IcoFrame {
    int width = 0;
    int height = 0;
    int bitCount = 0;
    qsizetype offset = 0;
    qsizetype size = 0;
    bool png = false;
};

// The pictures of the .ico file in bytes, in file order, grouped into icons:
// an icon holds one picture per size and colour depth, so a picture whose
// size and depth its icon already has begins the next icon. An ordinary icon
// file is one icon; files that collect several icons in a row are several.
// Pictures that lie outside bytes or do not look like a bitmap or PNG are
// left out. Empty when bytes are no icon file.
QList<QList<IcoFrame>> ReadIcoIcons(QByteArrayView bytes);

// Of an icon's pictures the one to draw at pixelSize: the smallest at least
// that large, else the largest; of equal sizes the deepest colour.
const IcoFrame* PickIcoFrame(const QList<IcoFrame>& icon, int pixelSize);

// The picture decoded; null when its data are damaged.
QImage DecodeIcoFrame(QByteArrayView bytes, const IcoFrame& frame);

// Icon number index of the .ico file in bytes at pixelSize; null when there
// is no such icon.
QImage IcoIcon(QByteArrayView bytes, int index, int pixelSize);

// Whether bytes begin like an .ico file.
bool LooksLikeIco(QByteArrayView bytes);

}  // namespace orv::platform
