#include "IconFixtures.h"

#include "platform/IcoReader.h"
#include "platform/PeIconReader.h"

#include <QRandomGenerator>

#include <gtest/gtest.h>

namespace orv::platform {
namespace {

using test::BitmapPicture;
using test::IcoFile;
using test::PeFile;
using test::PngPicture;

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
    EXPECT_TRUE(IcoIcon(file, 2, 16).isNull());
    EXPECT_TRUE(IcoIcon(file, -1, 16).isNull());
}

TEST(IcoReader, ColourDepthsOfOneSizeAreOneIconAndTheDeepestWins)
{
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
    for (const int missing : {2, 99, -1, -102})
        EXPECT_TRUE(PeIconAsIco(program, missing).isEmpty()) << missing;
}

TEST(PeIconReader, ProgramsWithoutIconsHaveNone)
{
    const QByteArray program = PeFile({});
    EXPECT_EQ(PeIconCount(program), 0);
    EXPECT_TRUE(PeIconAsIco(program, 0).isEmpty());
    EXPECT_EQ(PeIconCount("MZ"), 0);
    EXPECT_EQ(PeIconCount(QByteArray("\x7f" "ELF", 4)), 0);
}

// Every cut and many random changes of valid files: the readers must
// neither crash nor read outside the bytes (run under ASan to see the
// latter), and whatever they return must be a proper image or nothing.
void Torture(const QByteArray& valid, const std::function<QImage(QByteArrayView)>& read)
{
    for (qsizetype length = 0; length < valid.size(); ++length) {
        // A copy of exactly that length, so a read past it is out of bounds.
        const QByteArray cut = valid.first(length);
        read(cut);
    }
    QRandomGenerator random(20261212);
    for (int round = 0; round < 3000; ++round) {
        QByteArray damaged = valid;
        const int changes = 1 + random.bounded(8);
        for (int i = 0; i < changes; ++i)
            damaged[random.bounded(int(damaged.size()))] = char(random.bounded(256));
        const QImage image = read(damaged);
        if (!image.isNull()) {
            EXPECT_LE(std::max(image.width(), image.height()), 1024);
        }
    }
    QByteArray noise(4096, '\0');
    for (int round = 0; round < 200; ++round) {
        for (char& byte : noise)
            byte = char(random.bounded(256));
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
        PeIconCount(bytes);
        return IcoIcon(PeIconAsIco(bytes, 0), 0, 32);
    });
}

}  // namespace
}  // namespace orv::platform
