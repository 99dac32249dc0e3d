/*
 * Exercises how an item's icon image is chosen: ShortcutImage and GroupImage read an icon file and
 * number from the store and ask an icon service for it. The request falls through the service's
 * plain icon, its associated icon and a link target's icon, and then to a default icon or a
 * transparent square. The fixture writes the store keys, and RecordingIconService serves canned
 * images and logs each call as text, so every test checks both the pixels returned and the exact
 * order of calls. The last tests put CachingIconService in front of the recording service and
 * count the calls that get through.
 */
#include "platform/recording/RecordingIconService.h"
#include "store/BaseFile.h"
#include "store/IniFile.h"
#include "store/images/CachingIconService.h"
#include "store/images/ItemImages.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <optional>

namespace orv {
namespace {

// ARGB32 keeps an alpha channel, so tests can tell a transparent pixel from a filled one.
QImage Filled(QSize size, QColor colour)
{
    QImage image(size, QImage::Format_ARGB32);
    image.fill(colour);
    return image;
}

// 32×32 is larger than the 16×16 images ShortcutImage returns at ratio 1, so these icons are
// scaled down.
QImage Filled(QColor colour)
{
    return Filled({32, 32}, colour);
}

class ItemImages : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        // Only program and link are created on disk below; target and defaultIcon exist only as
        // entries in the recording service.
        program = dir.filePath(QStringLiteral("editor.exe"));
        link = dir.filePath(QStringLiteral("editor.desktop"));
        target = dir.filePath(QStringLiteral("bin/editor"));
        for (const QString& path : {program, link}) {
            QFile file(path);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        }
        // The folder backs the case where the icon file names a directory.
        QDir(dir.path()).mkdir(QStringLiteral("folder"));
        defaultIcon = dir.filePath(QStringLiteral("icons/default.ico"));
        // With the default registered, a fallback to it yields grey pixels rather than nothing.
        icons.setIcon(defaultIcon, 0, Filled(Qt::gray));
    }

    // ICONNUMBER is written only when an index is given, so a number from an earlier write stays
    // in the store unless the caller clears it.
    void setShortcutIcon(const QString& file, std::optional<int> index)
    {
        WriteShortcutString(base, 2, 3, QStringLiteral("ICON"), file);
        if (index)
            WriteShortcutInteger(base, 2, 3, QStringLiteral("ICONNUMBER"), *index);
    }

    QTemporaryDir dir;
    QString program, link, target, defaultIcon;
    // Members are built in declaration order, so dir already exists when base takes a path inside
    // it.
    IniFile base{dir.filePath(QStringLiteral("orv_base_test.dat"))};
    // Shared by the single-scenario tests; the table test builds its own service per case so that
    // calls() holds only that case's requests.
    platform::RecordingIconService icons;
};

QRgb CentreOf(const QImage& image)
{
    return image.pixel(image.width() / 2, image.height() / 2);
}

TEST_F(ItemImages, FollowTheFallBackChain)
{
    struct Case {
        const char* name;
        QString file;
        std::optional<int> index;
        std::function<void(platform::RecordingIconService&)> table;
        QStringList calls;
        QRgb colour;
    };
    // Transparent black: the centre of a "plain square" has alpha 0.
    const QRgb none = qRgba(0, 0, 0, 0);
    const QString folder = dir.filePath(QStringLiteral("folder"));
    const QString missing = dir.filePath(QStringLiteral("gone.exe"));
    // The single request expected whenever the chain is skipped and only the default icon is asked
    // for.
    const auto dflt = QStringLiteral("ExtractIcon %1 0").arg(defaultIcon);
    const Case cases[] = {
        {"the file's icon by its number", program, 2,
         [&](auto& s) { s.setIcon(program, 2, Filled(Qt::red)); },
         {QStringLiteral("ExtractIcon %1 2").arg(program)}, QColor(Qt::red).rgb()},
        {"no number reads as 0", program, std::nullopt,
         [&](auto& s) { s.setIcon(program, 0, Filled(Qt::red)); },
         {QStringLiteral("ExtractIcon %1 0").arg(program)}, QColor(Qt::red).rgb()},
        {"a negative number goes to the service as it is", program, -7,
         [&](auto& s) { s.setIcon(program, -7, Filled(Qt::red)); },
         {QStringLiteral("ExtractIcon %1 -7").arg(program)}, QColor(Qt::red).rgb()},
        {"no icon of that number: the associated icon", program, 4,
         [&](auto& s) { s.setAssociatedIcon(program, Filled(Qt::green), 0); },
         {QStringLiteral("ExtractIcon %1 4").arg(program),
          QStringLiteral("ExtractAssociatedIcon %1 0").arg(program)},
         QColor(Qt::green).rgb()},
        {"nor that: the link target's icon at the associated index", link, 1,
         [&](auto& s) {
             // The link's target is known only to the service; the fourth step asks for the
             // target's icon at the index the associated-icon step reported (0 here).
             s.setLinkTarget(link, target);
             s.setIcon(target, 0, Filled(Qt::blue));
         },
         {QStringLiteral("ExtractIcon %1 1").arg(link),
          QStringLiteral("ExtractAssociatedIcon %1 0").arg(link),
          QStringLiteral("ResolveLinkTarget %1").arg(link),
          QStringLiteral("ExtractIcon %1 0").arg(target)},
         QColor(Qt::blue).rgb()},
        {"an existing file with no icon at all: a plain square, not the default", program, 0,
         [](auto&) {},
         {QStringLiteral("ExtractIcon %1 0").arg(program),
          QStringLiteral("ExtractAssociatedIcon %1 0").arg(program),
          QStringLiteral("ResolveLinkTarget %1").arg(program)},
         none},
        {"no file named: the default icon", QString(), std::nullopt, [](auto&) {}, {dflt},
         QColor(Qt::gray).rgb()},
        {"a missing file: the default icon even when the service knows one", missing, 0,
         [&](auto& s) { s.setIcon(missing, 0, Filled(Qt::red)); }, {dflt},
         QColor(Qt::gray).rgb()},
        {"a folder: the default icon", folder, 0,
         [&](auto& s) { s.setAssociatedIcon(folder, Filled(Qt::red), 0); }, {dflt},
         QColor(Qt::gray).rgb()},
        {"an address: the default icon", QStringLiteral("https://example.org/"), 0, [](auto&) {},
         {dflt}, QColor(Qt::gray).rgb()},
        {"a Windows path: the default icon", QStringLiteral("C:\\Tools\\editor.exe"), 0,
         [](auto&) {}, {dflt}, QColor(Qt::gray).rgb()},
    };
    for (const Case& c : cases) {
        // A fresh service per case, with the default re-registered, keeps earlier cases' icons and
        // calls out of this one.
        platform::RecordingIconService service;
        service.setIcon(defaultIcon, 0, Filled(Qt::gray));
        c.table(service);
        setShortcutIcon(c.file, c.index);
        // base persists across iterations, so an ICONNUMBER left by the previous case is cleared
        // here to make the number truly absent.
        if (!c.index)
            WriteShortcutString(base, 2, 3, QStringLiteral("ICONNUMBER"), QString());
        // No ratio is passed, so the result is expected at 16×16 device pixels for every case.
        const QImage image = ShortcutImage(base, service, defaultIcon, 2, 3);
        EXPECT_EQ(image.size(), QSize(16, 16)) << c.name;
        EXPECT_EQ(CentreOf(image), c.colour) << c.name;
        EXPECT_EQ(service.calls(), c.calls) << c.name;
    }
}

TEST_F(ItemImages, DefaultIconMissingTooGivesATransparentSquare)
{
    platform::RecordingIconService empty;
    // The service knows not even the default icon, so every pixel of the result must be fully
    // transparent.
    const QImage image = ShortcutImage(base, empty, defaultIcon, 1, 1);
    EXPECT_EQ(image.size(), QSize(16, 16));
    for (int y = 0; y < 16; ++y) {
        for (int x = 0; x < 16; ++x)
            ASSERT_EQ(qAlpha(image.pixel(x, y)), 0) << x << "," << y;
    }
}

TEST_F(ItemImages, GroupsReadTheirOwnKeys)
{
    WriteGroupString(base, 4, QStringLiteral("GROUPICON"), program);
    WriteGroupString(base, 4, QStringLiteral("GROUPICONNUMBER"), QStringLiteral("3"));
    // Shortcut keys of the group must not be taken for the group's.
    WriteGroupString(base, 4, QStringLiteral("SHORTCUT1ICON"), defaultIcon);
    icons.setIcon(program, 3, Filled(Qt::red));
    EXPECT_EQ(CentreOf(GroupImage(base, icons, defaultIcon, 4)), QColor(Qt::red).rgb());
    // The last request shows the group number 3 was used, read from the string "3".
    EXPECT_EQ(icons.calls().last(), QStringLiteral("ExtractIcon %1 3").arg(program));
}

TEST_F(ItemImages, ShapeAndSharpness)
{
    setShortcutIcon(program, 0);
    // A wide icon keeps its proportions, centred.
    icons.setIcon(program, 0, Filled({32, 16}, Qt::red));
    // A 32×16 icon scaled into 16×16 becomes 16×8, centred on rows 4 to 11, so rows 2 and 13 stay
    // transparent and row 8 is red.
    const QImage wide = ShortcutImage(base, icons, defaultIcon, 2, 3);
    EXPECT_EQ(qAlpha(wide.pixel(8, 2)), 0);
    EXPECT_EQ(wide.pixel(8, 8), QColor(Qt::red).rgb());
    EXPECT_EQ(qAlpha(wide.pixel(8, 13)), 0);
    // On a screen of twice the density the icon is asked for and drawn at
    // 32 device pixels, and the image says so.
    const QImage sharp = ShortcutImage(base, icons, defaultIcon, 2, 3, 2.0);
    EXPECT_EQ(icons.lastPixelSize(), 32);
    EXPECT_EQ(sharp.size(), QSize(32, 32));
    EXPECT_EQ(sharp.devicePixelRatio(), 2.0);
    EXPECT_EQ(sharp.deviceIndependentSize(), QSizeF(16, 16));
}

TEST_F(ItemImages, CacheDecodesEachFileOnceUntilItChanges)
{
    icons.setIcon(program, 0, Filled(Qt::red));
    icons.setIcon(program, 1, Filled(Qt::green));
    // Wraps the fixture's recording service; each request that reaches icons is a cache miss.
    CachingIconService cache(icons);
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(CentreOf(cache.ExtractIcon(program, 0, 16)), QColor(Qt::red).rgb());
    EXPECT_EQ(CentreOf(cache.ExtractIcon(program, 1, 16)), QColor(Qt::green).rgb());
    cache.ExtractIcon(program, 1, 32);
    // Five identical requests cost one call; index 1 costs another, and the same file at 32 pixels
    // a third, so size is part of what is cached.
    EXPECT_EQ(icons.calls().size(), 3);

    QFile file(program);
    ASSERT_TRUE(file.open(QIODevice::Append));
    file.write("changed");
    file.close();
    // Appending to program changes the file, so its cached entry no longer holds and the request
    // reaches the service again.
    cache.ExtractIcon(program, 0, 16);
    EXPECT_EQ(icons.calls().size(), 4);

    icons.setAssociatedIcon(link, Filled(Qt::blue), 6);
    for (int i = 0; i < 2; ++i) {
        int index = 0;
        // The second pass is a hit, yet it must still report the associated index 6 through the
        // out parameter.
        EXPECT_FALSE(cache.ExtractAssociatedIcon(link, index, 16).isNull());
        EXPECT_EQ(index, 6);
    }
    icons.setLinkTarget(link, target);
    EXPECT_EQ(cache.ResolveLinkTarget(link), target);
    EXPECT_EQ(cache.ResolveLinkTarget(link), target);
    // Two associated-icon requests and two link resolutions add one miss each: 4 + 1 + 1 = 6,
    // matching the service's 6 calls.
    EXPECT_EQ(cache.misses(), 6);
    EXPECT_EQ(icons.calls().size(), 6);
}

TEST_F(ItemImages, ABarBuildThroughTheCacheAsksOncePerDistinctIcon)
{
    icons.setIcon(program, 0, Filled(Qt::red));
    // Odd positions name program and even ones name no file, so 20 items use program's icon and 20
    // fall back to the default.
    for (int m = 1; m <= 40; ++m) {
        WriteShortcutString(base, 1, OrvNumber(m), QStringLiteral("ICON"),
                            m % 2 ? program : QString());
    }
    CachingIconService cache(icons);
    for (int m = 1; m <= 40; ++m)
        ShortcutImage(base, cache, defaultIcon, 1, OrvNumber(m));
    // Forty builds through one cache reach the service only twice, once per distinct icon, in the
    // order first met.
    EXPECT_EQ(icons.calls(),
              QStringList({QStringLiteral("ExtractIcon %1 0").arg(program),
                           QStringLiteral("ExtractIcon %1 0").arg(defaultIcon)}));
}

}  // namespace
}  // namespace orv
