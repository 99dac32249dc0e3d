// The About box's logo decoder on any bytes: it must return a picture within
// its limits or none, and never crash, hang or end the program.
#include "fuzz/FuzzTarget.h"
#include "platform/JpegImage.h"

ORV_FUZZ_TARGET(bytes)
{
    constexpr int kMaxSide = 1024;
    const QImage image = orv::platform::DecodeJpeg(bytes, kMaxSide);
    if (image.isNull())
        return;
    orv::fuzz::Check(image.width() <= kMaxSide && image.height() <= kMaxSide &&
                     image.format() == QImage::Format_RGB32);
    // Every pixel was written by the decoder: read them all, with a check on
    // what they add up to so that the reads stay.
    unsigned sum = 0;
    for (int y = 0; y < image.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x)
            sum += qGreen(row[x]);
    }
    orv::fuzz::Check(sum <= 255u * unsigned(image.width()) * unsigned(image.height()));
}
