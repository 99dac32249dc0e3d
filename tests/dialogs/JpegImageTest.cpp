/*
 * Tests DecodeJpeg on the JPEG shipped with the program, on a greyscale picture encoded by Qt, on
 * damaged or non-JPEG input, and against a size limit. Every failure is expected as a null QImage,
 * never a partly decoded picture.
 */
#include "platform/JpegImage.h"

#include <QBuffer>
#include <QFile>
#include <QImage>

#include <gtest/gtest.h>

namespace orv::platform {
namespace {

QByteArray ShippedLogo()
{
    // The file is found through the ORV_SOURCE_DIR environment variable; if it cannot be opened
    // the result is empty, and the tests stop at their size assertions.
    QFile file(qEnvironmentVariable("ORV_SOURCE_DIR") + "/data/about/logo.jpg");
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QByteArray Encoded(const QImage& image, const char* format)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    // Encodes the image into the in-memory buffer in the named format.
    image.save(&buffer, format);
    return bytes;
}

TEST(JpegImage, DecodesTheShippedLogoAtItsSize)
{
    const QByteArray logo = ShippedLogo();
    ASSERT_FALSE(logo.isEmpty());
    const QImage image = DecodeJpeg(logo);
    ASSERT_FALSE(image.isNull());
    EXPECT_EQ(image.size(), QSize(332, 63));
    // The band is blue at the left, not a grey page left by a failed decode.
    const QColor left = image.pixelColor(2, 60);
    // Blue must exceed red by more than 40, which rules out a grey result, whose channels would be
    // about equal.
    EXPECT_GT(left.blue(), left.red() + 40);
}

TEST(JpegImage, GreyPicturesComeOutAsRgb)
{
    QImage grey(40, 20, QImage::Format_Grayscale8);
    grey.fill(200);
    const QImage image = DecodeJpeg(Encoded(grey, "JPG"));
    ASSERT_EQ(image.size(), QSize(40, 20));
    // The tolerance of 3 allows for JPEG rounding; in a grey converted to RGB, green stands for
    // any of the channels.
    EXPECT_NEAR(image.pixelColor(10, 10).green(), 200, 3);
}

TEST(JpegImage, AnythingDamagedGivesNoImage)
{
    const QByteArray logo = ShippedLogo();
    ASSERT_GT(logo.size(), 100);
    QByteArray flipped = logo;
    // Every seventh byte from the middle up to two bytes before the end is XORed with a fixed
    // mask, which garbles the scan data and keeps the end marker.
    for (qsizetype i = logo.size() / 2; i < logo.size() - 2; i += 7)
        flipped[i] = static_cast<char>(flipped[i] ^ 0x5a);
    QByteArray hugeHeader = logo;
    // The frame header's height and width (SOF0 after the JFIF and tables).
    const qsizetype sof = hugeHeader.indexOf(QByteArray("\xff\xc0", 2));
    ASSERT_GT(sof, 0);
    // After the two marker bytes come the length (2 bytes), the precision (1 byte), the height and
    // then the width, so sof+5 and sof+7 are the high bytes of height and width. Setting them to
    // 0xff makes each at least 65280.
    hugeHeader[sof + 5] = static_cast<char>(0xff);
    hugeHeader[sof + 7] = static_cast<char>(0xff);
    const struct {
        const char* name;
        QByteArray bytes;
    } cases[] = {
        {"empty", {}},
        {"only the start marker", QByteArray("\xff\xd8", 2)},
        {"cut in half", logo.left(logo.size() / 2)},
        {"cut before the end marker", logo.left(logo.size() - 2)},
        {"scan data garbled", flipped},
        {"65535 pixels a side", hugeHeader},
        {"a PNG", Encoded(QImage(8, 8, QImage::Format_RGB32), "PNG")},
        {"text", QByteArray("not a picture at all")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_TRUE(DecodeJpeg(c.bytes).isNull());
    }
}

TEST(JpegImage, RefusesPicturesLargerThanAsked)
{
    const QByteArray bytes = Encoded(QImage(100, 10, QImage::Format_RGB32), "JPG");
    // The second argument is a size limit, checked here against the 100-pixel width: the picture
    // is refused at 99 and accepted at 100.
    EXPECT_TRUE(DecodeJpeg(bytes, 99).isNull());
    EXPECT_EQ(DecodeJpeg(bytes, 100).size(), QSize(100, 10));
}

}  // namespace
}  // namespace orv::platform
