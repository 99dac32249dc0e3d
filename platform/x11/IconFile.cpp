#include "platform/x11/IconFile.h"

#include "platform/FileByteSource.h"
#include "platform/IcoReader.h"
#include "platform/IconByteReader.h"
#include "platform/ImageDecoder.h"
#include "platform/PeIconReader.h"
#include "platform/PngCheck.h"

#include <QFile>
#include <QFileInfo>
#include <QImageReader>

#include <cerrno>
#include <unistd.h>

namespace orv::platform {

namespace {

// Icon files are small; a larger .ico is damaged or no icon.
constexpr qint64 kMaxIcoBytes = 64 * 1024 * 1024;
// PNG files up to this size are checked before they are decoded (larger
// ones are pictures rather than icons, left to the decoder).
constexpr qint64 kMaxCheckedPngBytes = 1024 * 1024;

// The whole of a small file.
QByteArray ReadAll(QFile& file, qint64 maxBytes)
{
    return FileByteSource(file).read(0, maxBytes);
}

enum class Kind { None, Pe, Ico, Image };

Kind KindOf(QFile& file)
{
    const QByteArray head = file.peek(6);
    if (LooksLikePe(head))
        return Kind::Pe;
    if (LooksLikeIco(head))
        return file.size() <= kMaxIcoBytes ? Kind::Ico : Kind::None;
    return Kind::Image;
}

bool OpenRegularFile(const QString& path, QFile& file)
{
    // Devices and pipes would block or never end.
    if (!QFileInfo(path).isFile())
        return false;
    file.setFileName(path);
    return file.open(QIODevice::ReadOnly);
}

// False for a PNG file of icon size that the decoder would complain about
// on standard error.
bool PassesPngCheck(QFile& file)
{
    if (!file.peek(8).startsWith("\x89PNG") || file.size() > kMaxCheckedPngBytes)
        return true;
    return IsSoundPng(ReadAll(file, kMaxCheckedPngBytes));
}

QImage ReadImage(QFile& file, int pixelSize)
{
    if (!file.seek(0))
        return {};
    QImageReader reader;
    SetDirectFormat(reader, file);
    const QSize natural = reader.size();
    const QByteArray format = reader.format();
    const bool scalable = format == "svg" || format == "svgz";
    if (natural.isValid() && reader.supportsOption(QImageIOHandler::ScaledSize)
        && (scalable || std::max(natural.width(), natural.height()) > pixelSize))
        reader.setScaledSize(natural.scaled(pixelSize, pixelSize, Qt::KeepAspectRatio));
    return reader.read();
}

}  // namespace

QImage ReadIconFile(const QString& path, int index, int pixelSize)
{
    QFile file;
    if (!OpenRegularFile(path, file))
        return {};
    switch (KindOf(file)) {
    case Kind::Pe:
        return IcoIcon(PeIconAsIco(FileByteSource(file), index), 0, pixelSize);
    case Kind::Ico:
        return IcoIcon(ReadAll(file, kMaxIcoBytes), index, pixelSize);
    case Kind::Image:
        return index == 0 && PassesPngCheck(file) ? ReadImage(file, pixelSize) : QImage();
    case Kind::None:
        break;
    }
    return {};
}

QImage FitInside(const QImage& image, int pixelSize)
{
    if (image.width() <= pixelSize && image.height() <= pixelSize)
        return image;
    return image.scaled(pixelSize, pixelSize, Qt::KeepAspectRatio, Qt::SmoothTransformation);
}

int IconFileCount(const QString& path)
{
    QFile file;
    if (!OpenRegularFile(path, file))
        return 0;
    switch (KindOf(file)) {
    case Kind::Pe:
        return PeIconCount(FileByteSource(file));
    case Kind::Ico:
        return int(ReadIcoIcons(ReadAll(file, kMaxIcoBytes)).size());
    case Kind::Image: {
        QImageReader reader;
        SetDirectFormat(reader, file);
        return reader.canRead() ? 1 : 0;
    }
    case Kind::None:
        break;
    }
    return 0;
}

}  // namespace orv::platform
