#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QImage>

class QIODevice;
class QImageReader;

namespace orv::platform {

// The image format its first bytes name ("png", "jpeg", "gif", "bmp",
// "xpm"), or empty when they name none of these.
QByteArray ImageFormatOf(QByteArrayView head);

// Qt's image reader asks every installed image plug-in whether it reads a
// picture, loading each plug-in and the codec libraries behind it (TIFF,
// WebP, MNG...) the first time: milliseconds at start-up and megabytes for
// the program's whole life, for a bar that shows PNG icons. A reader set
// here goes straight to the decoder of the format given, or of the format
// the device's first bytes name; only an unknown format is left to Qt's
// search.
void SetDirectFormat(QImageReader& reader, QIODevice& device, QByteArray format = {});

// The picture in bytes, read as above.
QImage DecodeImage(QByteArrayView bytes, QByteArray format = {});

}  // namespace orv::platform
