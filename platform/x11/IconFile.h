#pragma once

#include <QImage>
#include <QString>

namespace orv::platform {

// Icon number index of a file that holds pictures itself: an .ico file, the
// icon resources of a Windows program, or any image file Qt reads (index 0
// only; a scalable one rendered at pixelSize, a large one decoded small when
// its format allows). Told apart by content, not by name. Null when the file
// is none of these, is damaged or has no such icon.
QImage ReadIconFile(const QString& path, int index, int pixelSize);

// image made no larger than pixelSize on either side, its proportions kept.
QImage FitInside(const QImage& image, int pixelSize);

// How many icons ReadIconFile can take out of path.
int IconFileCount(const QString& path);

}  // namespace orv::platform
