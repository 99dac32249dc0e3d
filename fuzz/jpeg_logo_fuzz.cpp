// The About box's logo decoder on any bytes: it must return a picture within
// its limits or none, and never crash, hang or end the program.
#include "platform/JpegImage.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    constexpr int kMaxSide = 1024;
    const QImage image = orv::platform::DecodeJpeg(
        QByteArrayView(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size)), kMaxSide);
    if (image.isNull())
        return 0;
    if (image.width() > kMaxSide || image.height() > kMaxSide || image.format() != QImage::Format_RGB32)
        std::abort();
    // Every pixel was written by the decoder: read them all.
    unsigned sum = 0;
    for (int y = 0; y < image.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x)
            sum += qGreen(row[x]);
    }
    return sum == 0xffffffffu ? 1 : 0;
}
