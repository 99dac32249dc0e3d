/*
 * Tests the icon readers with the fixtures: choosing a picture by icon index and pixel size,
 * merging the colour depths of one size, and falling back past a damaged picture. It also reads PE
 * icon groups by position or by negative resource number. Further tests feed cut, randomly damaged
 * and noise files through the readers, and count the reads a crafted program costs through a
 * counting ByteSource. The last tests hand-build PNGs to check that damaged ones are refused
 * without output while sound ones of many formats decode.
 */
#include "IconFixtures.h"

#include "platform/IcoReader.h"
#include "platform/IconByteReader.h"
#include "platform/PeIconReader.h"

#include <QBuffer>
#include <QRandomGenerator>
#include <QtEndian>

#include <gtest/gtest.h>

#include <zlib.h>

namespace orv::platform {
namespace {

using test::BitmapPicture;
using test::HostileIcoFile;
using test::HostilePeFile;
using test::IcoFile;
using test::PeFile;
using test::PngPicture;
using test::StandardErrorCapture;

// Forces alpha to opaque so the result compares equal to QColor::rgb(), which always gives full
// alpha.
QRgb CentreOf(const QImage& image)
{
    return image.pixel(image.width() / 2, image.height() / 2) | 0xFF000000u;
}

// Two icons in one file, each with a small and a large picture, every
// picture a colour of its own.
QByteArray TwoIconFile()
{
    return IcoFile({BitmapPicture(16, Qt::red), BitmapPicture(32, Qt::green),
                    BitmapPicture(16, Qt::blue), BitmapPicture(32, Qt::yellow)});
}

struct IcoCase {
    const char* name;
    int index;
    int pixelSize;
    QSize size;
    QColor colour;
};

TEST(IcoReader, PicksTheIconByIndexAndThePictureBySize)
{
    const QByteArray file = TwoIconFile();
    // Asking for a size no picture has picks the next larger one, or the largest when none is
    // larger.
    const IcoCase cases[] = {
        {"first icon, small", 0, 16, {16, 16}, Qt::red},
        {"first icon, HiDPI", 0, 32, {32, 32}, Qt::green},
        {"between sizes: the larger one", 0, 20, {32, 32}, Qt::green},
        {"above all sizes: the largest", 0, 64, {32, 32}, Qt::green},
        {"second icon", 1, 16, {16, 16}, Qt::blue},
        {"second icon, large", 1, 32, {32, 32}, Qt::yellow},
    };
    EXPECT_EQ(ReadIcoIcons(file).size(), 2);
    for (const IcoCase& c : cases) {
        const QImage image = IcoIcon(file, c.index, c.pixelSize);
        EXPECT_EQ(image.size(), c.size) << c.name;
        EXPECT_EQ(CentreOf(image), c.colour.rgb()) << c.name;
    }
    // Only indexes 0 and 1 exist.
    EXPECT_TRUE(IcoIcon(file, 2, 16).isNull());
    EXPECT_TRUE(IcoIcon(file, -1, 16).isNull());
}

TEST(IcoReader, ColourDepthsOfOneSizeAreOneIconAndTheDeepestWins)
{
    // The same two sizes at 4 and at 32 bits make one icon; at 16 pixels the 32-bit blue picture
    // is chosen.
    const QByteArray file = IcoFile({BitmapPicture(16, Qt::red, 4), BitmapPicture(32, Qt::red, 4),
                                     BitmapPicture(16, Qt::blue), BitmapPicture(32, Qt::blue)});
    EXPECT_EQ(ReadIcoIcons(file).size(), 1);
    const QImage image = IcoIcon(file, 0, 16);
    EXPECT_EQ(image.size(), QSize(16, 16));
    EXPECT_EQ(CentreOf(image), QColor(Qt::blue).rgb());
}

TEST(IcoReader, DecodesPalettePngAndMasklessPictures)
{
    const QImage palette = IcoIcon(IcoFile({BitmapPicture(16, Qt::magenta, 4)}), 0, 16);
    EXPECT_EQ(CentreOf(palette), QColor(Qt::magenta).rgb());
    const QImage png = IcoIcon(IcoFile({PngPicture(256, Qt::cyan)}), 0, 256);
    EXPECT_EQ(png.size(), QSize(256, 256));
    EXPECT_EQ(CentreOf(png), QColor(Qt::cyan).rgb());
    const QImage maskless = IcoIcon(IcoFile({BitmapPicture(16, Qt::darkGreen, 32, false)}), 0, 16);
    EXPECT_EQ(CentreOf(maskless), QColor(Qt::darkGreen).rgb());
}

TEST(IcoReader, ADamagedPictureGivesWayToTheNextBest)
{
    QByteArray file = IcoFile({BitmapPicture(16, Qt::red), BitmapPicture(32, Qt::green)});
    // The 16-pixel picture claims to be 5 bits deep, which no bitmap is.
    const qsizetype firstPicture = 6 + 2 * 16;
    // The first picture starts after the 6-byte header and two 16-byte entries, at 38. Byte 14 of
    // its header is the low byte of the bit count.
    file[firstPicture + 14] = 5;
    EXPECT_EQ(CentreOf(IcoIcon(file, 0, 16)), QColor(Qt::green).rgb());
}

QByteArray TwoGroupProgram()
{
    return PeFile({{101, {BitmapPicture(16, Qt::red), BitmapPicture(32, Qt::green)}},
                   {205, {BitmapPicture(16, Qt::blue)}}});
}

TEST(PeIconReader, TakesIconGroupsByIndexOrByResourceNumber)
{
    const QByteArray program = TwoGroupProgram();
    EXPECT_TRUE(LooksLikePe(program));
    EXPECT_EQ(PeIconCount(program), 2);
    struct Case {
        int index;
        int pixelSize;
        QColor colour;
    } const cases[] = {{0, 16, Qt::red}, {0, 32, Qt::green}, {1, 16, Qt::blue},
                       {-101, 32, Qt::green}, {-205, 16, Qt::blue}};
    for (const Case& c : cases) {
        const QImage image = IcoIcon(PeIconAsIco(program, c.index), 0, c.pixelSize);
        ASSERT_FALSE(image.isNull()) << c.index;
        EXPECT_EQ(CentreOf(image), c.colour.rgb()) << c.index;
        EXPECT_EQ(image.width(), c.pixelSize) << c.index;
    }
    // 2 is past the two groups, and 99, -1 and -102 match neither an index nor a resource number.
    for (const int missing : {2, 99, -1, -102})
        EXPECT_TRUE(PeIconAsIco(program, missing).isEmpty()) << missing;
}

TEST(PeIconReader, ProgramsWithoutIconsHaveNone)
{
    const QByteArray program = PeFile({});
    EXPECT_EQ(PeIconCount(program), 0);
    EXPECT_TRUE(PeIconAsIco(program, 0).isEmpty());
    // A bare two-byte header and an ELF header both count as having no icons.
    EXPECT_EQ(PeIconCount("MZ"), 0);
    EXPECT_EQ(PeIconCount(QByteArray("\x7f" "ELF", 4)), 0);
}

// Every cut and many random changes of valid files: the readers must
// neither crash nor read outside the bytes (run under ASan to see the
// latter), and whatever they return must be a proper image or nothing.
void Torture(const QByteArray& valid, const std::function<QImage(QByteArrayView)>& read)
{
    // Every prefix is tried, from empty to one byte short of the whole file.
    for (qsizetype length = 0; length < valid.size(); ++length) {
        // A copy of exactly that length, so a read past it is out of bounds.
        const QByteArray cut = valid.first(length);
        read(cut);
    }
    // A fixed seed makes the same damage on every run.
    QRandomGenerator random(20261212);
    for (int round = 0; round < 3000; ++round) {
        QByteArray damaged = valid;
        const int changes = 1 + random.bounded(8);
        for (int i = 0; i < changes; ++i)
            damaged[random.bounded(int(damaged.size()))] = char(random.bounded(256));
        const QImage image = read(damaged);
        if (!image.isNull()) {
            // Whatever does decode must stay within 1024 pixels on its longer side.
            EXPECT_LE(std::max(image.width(), image.height()), 1024);
        }
    }
    QByteArray noise(4096, '\0');
    for (int round = 0; round < 200; ++round) {
        for (char& byte : noise)
            byte = char(random.bounded(256));
        // Each noise buffer starts with the valid file's first two bytes, so it opens the way that
        // format does.
        noise[0] = valid[0];
        noise[1] = valid[1];
        read(noise);
    }
}

TEST(IconReaders, SurviveDamagedAndHostileFiles)
{
    Torture(TwoIconFile(), [](QByteArrayView bytes) { return IcoIcon(bytes, 1, 32); });
    Torture(IcoFile({PngPicture(48, Qt::red)}),
            [](QByteArrayView bytes) { return IcoIcon(bytes, 0, 48); });
    Torture(TwoGroupProgram(), [](QByteArrayView bytes) {
        // PeIconCount also runs over the damaged bytes; its result is not used.
        PeIconCount(bytes);
        return IcoIcon(PeIconAsIco(bytes, 0), 0, 32);
    });
}

// What a reader asks of a file: the number of reads and bytes.
class CountingSource final : public ByteSource {
public:
    explicit CountingSource(QByteArrayView bytes) : bytes_(bytes) {}
    // Counts every call and the bytes actually returned, not the length asked for.
    QByteArray read(qint64 offset, qint64 length) const override
    {
        const QByteArray piece = bytes_.read(offset, length);
        ++reads;
        bytesRead += piece.size();
        return piece;
    }
    // mutable because read is const.
    mutable qint64 reads = 0;
    mutable qint64 bytesRead = 0;

private:
    ViewByteSource bytes_;
};

TEST(PeIconReader, ACraftedProgramCostsReadsInProportionToItsSize)
{
    // 65,535 sections, the resources in the last; one group of 65,535
    // pictures. Each lookup of a picture used to walk the section table and
    // read its directory, entry and data again.
    const QByteArray program = HostilePeFile();
    CountingSource file(program);
    EXPECT_EQ(PeIconCount(file), 1);
    const QByteArray ico = PeIconAsIco(file, 0);
    // One read per 16 KiB block plus one: a file of about 4 MB gives about 257, and the check
    // allows 16 more.
    const qint64 blocks = program.size() / (16 * 1024) + 1;
    EXPECT_LE(file.reads, blocks + 16);
    // Across all calls, at most twice the file's size in bytes may be read.
    EXPECT_LE(file.bytesRead, 2 * program.size());
    // The icon keeps a sane number of its pictures.
    qsizetype pictures = 0;
    for (const auto& icon : ReadIcoIcons(ico))
        pictures += icon.size();
    EXPECT_GT(pictures, 0);
    // Of the 65,535 pictures listed, at least one and at most 256 end up in the .ico.
    EXPECT_LE(pictures, 256);
}

QByteArray Encoded(const QImage& image)
{
    QByteArray out;
    QBuffer buffer(&out);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return out;
}

void PutChunk(QByteArray& png, const char* type, const QByteArray& content)
{
    char raw[4];
    // The chunk length counts the content only, while the CRC covers the type and the content.
    qToBigEndian(quint32(content.size()), raw);
    png.append(raw, 4);
    const QByteArray body = QByteArray(type, 4) + content;
    png.append(body);
    qToBigEndian(quint32(crc32(0, reinterpret_cast<const Bytef*>(body.constData()), uInt(body.size()))),
                 raw);
    png.append(raw, 4);
}

// A PNG made by hand: its header fields and its rows as they are before
// compression (a filter byte, then the row), every checksum right.
QByteArray HandMadePng(quint32 width, quint32 height, quint8 depth, quint8 colourType, bool interlaced,
                       const QByteArray& rows, const QByteArray& palette = {})
{
    QByteArray png("\x89PNG\r\n\x1a\n", 8);
    // Bytes 10 and 11 stay zero, which selects PNG's only compression and filter methods.
    QByteArray header(13, '\0');
    qToBigEndian(width, header.data());
    qToBigEndian(height, header.data() + 4);
    header[8] = char(depth);
    header[9] = char(colourType);
    header[12] = char(interlaced ? 1 : 0);
    PutChunk(png, "IHDR", header);
    if (!palette.isEmpty())
        PutChunk(png, "PLTE", palette);
    // qCompress puts the length in front of the zlib stream.
    PutChunk(png, "IDAT", qCompress(rows).sliced(4));
    PutChunk(png, "IEND", {});
    return png;
}

TEST(IcoReader, DamagedPngPicturesAreRefusedWithoutAWordOnStandardError)
{
    // A 2×2 8-bit grey interlaced image has three non-empty passes: one pixel, one pixel, then a
    // row of two. With one filter byte each, that is 2 + 2 + 3 = 7 bytes, and first(5) drops the
    // last pass.
    const QByteArray grey2x2 = QByteArray("\0\x10\0\x20\0\x30\x40", 7);
    // A 4-pixel 8-bit grey row is one filter byte plus 4 bytes. The cases below give one row too
    // few, or 2 bytes too many.
    QByteArray flipped = HandMadePng(4, 1, 8, 0, false, QByteArray("\0abcd", 5));
    // The zlib stream starts at +4, and +6 skips its two-byte header. This flips a bit of the
    // compressed data, so the chunk checksum no longer matches either.
    flipped[flipped.indexOf("IDAT") + 6] ^= 0x01;
    // The end chunk is 12 bytes (length, type and CRC, with no content), so chopped(12) removes
    // exactly that chunk.
    struct Case {
        const char* name;
        QByteArray png;
    } const cases[] = {
        {"a flipped bit in the image data", flipped},
        {"an unknown row filter", HandMadePng(4, 1, 8, 0, false, QByteArray("\x05" "abcd", 5))},
        {"rows missing", HandMadePng(4, 2, 8, 0, false, QByteArray("\0abcd", 5))},
        {"bytes beyond the last row", HandMadePng(4, 1, 8, 0, false, QByteArray("\0abcdef", 7))},
        {"interlaced, a pass short", HandMadePng(2, 2, 8, 0, true, grey2x2.first(5))},
        {"a palette picture with no palette", HandMadePng(4, 1, 8, 3, false, QByteArray(5, '\0'))},
        {"a depth no colour type has", HandMadePng(4, 1, 5, 0, false, QByteArray("\0abc", 4))},
        {"no end chunk", PngPicture(16, Qt::red).chopped(12)},
    };
    // Collects standard error until Text is called. Every damaged case and both hostile files must
    // decode to nothing, and none of them may write anything there.
    StandardErrorCapture errors;
    for (const Case& c : cases)
        EXPECT_TRUE(IcoIcon(IcoFile({c.png}), 0, 32).isNull()) << c.name;
    EXPECT_TRUE(IcoIcon(HostileIcoFile(), 0, 16).isNull());
    EXPECT_TRUE(IcoIcon(PeIconAsIco(HostilePeFile(), 0), 0, 16).isNull());
    EXPECT_EQ(errors.Text(), QByteArray());

    // The same hand-made pictures, sound, decode.
    EXPECT_EQ(IcoIcon(IcoFile({HandMadePng(4, 1, 8, 0, false, QByteArray("\0abcd", 5))}), 0, 16).size(),
              QSize(4, 1));
    EXPECT_EQ(IcoIcon(IcoFile({HandMadePng(2, 2, 8, 0, true, grey2x2)}), 0, 16).size(), QSize(2, 2));
    // One palette entry is enough for pixels that all use index 0.
    EXPECT_EQ(IcoIcon(IcoFile({HandMadePng(4, 1, 8, 3, false, QByteArray(5, '\0'),
                                           QByteArray("\xff\0\0", 3))}),
                      0, 16)
                  .size(),
              QSize(4, 1));
}

TEST(IcoReader, SoundPngPicturesOfEveryKindDecode)
{
    QImage colour(24, 20, QImage::Format_ARGB32);
    colour.fill(QColor(10, 200, 30, 180));
    // Seven encodings of the same 24×20 picture, from 32-bit colour with alpha down to 1 bit; each
    // must decode at its own size.
    const QImage kinds[] = {
        colour,
        colour.convertToFormat(QImage::Format_RGB32),
        colour.convertToFormat(QImage::Format_Indexed8),
        colour.convertToFormat(QImage::Format_Grayscale8),
        colour.convertToFormat(QImage::Format_Grayscale16),
        colour.convertToFormat(QImage::Format_RGBA64),
        colour.convertToFormat(QImage::Format_Mono),
    };
    for (const QImage& kind : kinds) {
        const QImage image = IcoIcon(IcoFile({Encoded(kind)}), 0, 24);
        EXPECT_EQ(image.size(), QSize(24, 20)) << kind.format();
    }
}

}  // namespace
}  // namespace orv::platform
