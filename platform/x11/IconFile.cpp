#include "platform/x11/IconFile.h"

#include "platform/IcoReader.h"
#include "platform/PeIconReader.h"

#include <QFile>
#include <QFileInfo>
#include <QImageReader>

namespace orv::platform {

namespace {

// Icon files are small; a larger .ico is damaged or no icon.
constexpr qint64 kMaxIcoBytes = 64 * 1024 * 1024;

// The bytes of an open file without copying them when it can be mapped.
class FileBytes {
public:
    explicit FileBytes(QFile& file)
    {
        if (uchar* mapped = file.map(0, file.size()))
            view_ = QByteArrayView(mapped, file.size());
        else if (file.size() <= kMaxIcoBytes)
            view_ = copy_ = file.readAll();
    }
    QByteArrayView view() const { return view_; }

private:
    QByteArray copy_;
    QByteArrayView view_;
};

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

QImage ReadImage(const QString& path, int pixelSize)
{
    QImageReader reader(path);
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
    case Kind::Pe: {
        const FileBytes bytes(file);
        return IcoIcon(PeIconAsIco(bytes.view(), index), 0, pixelSize);
    }
    case Kind::Ico: {
        const FileBytes bytes(file);
        return IcoIcon(bytes.view(), index, pixelSize);
    }
    case Kind::Image:
        return index == 0 ? ReadImage(path, pixelSize) : QImage();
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
        return PeIconCount(FileBytes(file).view());
    case Kind::Ico:
        return int(ReadIcoIcons(FileBytes(file).view()).size());
    case Kind::Image:
        return QImageReader(path).canRead() ? 1 : 0;
    case Kind::None:
        break;
    }
    return 0;
}

}  // namespace orv::platform
