#include "platform/ImageDecoder.h"

#include <QBuffer>
#include <QImageReader>

namespace orv::platform {

QByteArray ImageFormatOf(QByteArrayView head)
{
    if (head.startsWith("\x89PNG\r\n\x1a\n"))
        return "png";
    if (head.startsWith("\xff\xd8\xff"))
        return "jpeg";
    if (head.startsWith("GIF87a") || head.startsWith("GIF89a"))
        return "gif";
    if (head.startsWith("BM"))
        return "bmp";
    if (head.startsWith("/* XPM */"))
        return "xpm";
    return {};
}

void SetDirectFormat(QImageReader& reader, QIODevice& device, QByteArray format)
{
    reader.setDevice(&device);
    if (format.isEmpty())
        format = ImageFormatOf(device.peek(16));
    if (format.isEmpty())
        return;
    reader.setFormat(format);
    reader.setAutoDetectImageFormat(false);
}

QImage DecodeImage(QByteArrayView bytes, QByteArray format)
{
    QByteArray copy = QByteArray::fromRawData(bytes.data(), bytes.size());
    QBuffer buffer(&copy);
    if (!buffer.open(QIODevice::ReadOnly))
        return {};
    QImageReader reader;
    SetDirectFormat(reader, buffer, std::move(format));
    return reader.read();
}

}  // namespace orv::platform
