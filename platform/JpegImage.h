#pragma once

#include <QByteArrayView>
#include <QImage>

namespace orv::platform {

// The JPEG image in bytes, decoded by libjpeg, as an RGB32 image. A null
// image for anything libjpeg reports, its warnings about corrupt or missing
// data included (a half-drawn picture is worse than none), for a colour
// space it cannot turn into RGB, and for a picture larger than maxSide
// pixels on a side. Never prints, never ends the program.
QImage DecodeJpeg(QByteArrayView bytes, int maxSide = 4096);

}  // namespace orv::platform
