/*
 * Checks FreedesktopIconService against files written in SetUp into a temporary directory: ICO and
 * PE files built by the IconFixtures helpers, pictures in several formats, desktop entries, links,
 * and a tiny icon theme of its own registered with QIcon. Nothing therefore depends on the
 * machine's themes. Tests call ExtractIcon, IconCount, ExtractAssociatedIcon and ResolveLinkTarget
 * and compare sizes and the centre pixel's colour. Further tests cover damaged files and files
 * rewritten during reads, ShortcutImage over a real base file, and choosing the desktop's theme.
 */
#include "IconFixtures.h"

#include "platform/x11/FreedesktopIconService.h"
#include "platform/x11/IconTheme.h"
#include "platform/x11/NativeIconService.h"
#include "store/IniFile.h"
#include "store/images/ItemImages.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QIcon>
#include <QImage>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include <fcntl.h>
#include <unistd.h>

namespace orv::platform {
namespace {

using test::BitmapPicture;
using test::IcoFile;
using test::PeFile;

QRgb CentreOf(const QImage& image)
{
    // Alpha is forced to opaque, matching QColor::rgb(), which also gives alpha 0xFF; colours are
    // then compared regardless of transparency.
    return image.pixel(image.width() / 2, image.height() / 2) | 0xFF000000u;
}

bool Write(const QString& path, const QByteArray& bytes)
{
    // Parent directories are created first. The result is true only if the file opened and every
    // byte was written.
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

QByteArray Png(QColor colour, int edge = 16)
{
    return test::PngPicture(edge, colour);
}

// A small icon theme of our own, so no answer depends on the machine's.
void WriteTheme(const QString& root, const QString& name, const QStringList& icons)
{
    // One fixed 16-pixel directory. Each icon in the list gets a colour one lighter(110) step past
    // the previous, so orvapp is darkRed, folder one step lighter, text-plain two steps and
    // image-x-generic three; AssociatedIcons checks these colours.
    QByteArray index = "[Icon Theme]\nName=" + name.toUtf8() + "\nDirectories=16x16/all\n"
                       "[16x16/all]\nSize=16\nType=Fixed\n";
    Write(root + u'/' + name + QStringLiteral("/index.theme"), index);
    QColor colour = Qt::darkRed;
    for (const QString& icon : icons) {
        Write(root + u'/' + name + QStringLiteral("/16x16/all/") + icon + QStringLiteral(".png"),
              Png(colour));
        colour = colour.lighter(110);
    }
}

class FreedesktopIcons : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        // argc is static because QGuiApplication keeps a reference to it. The application, made
        // once per suite, lives until the program ends.
        static int argc = 1;
        static char name[] = "images_service_test";
        static char* argv[] = {name, nullptr};
        static QGuiApplication app(argc, argv);
    }

    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        WriteTheme(path(QStringLiteral("icons")), QStringLiteral("orvtest"),
                   {QStringLiteral("orvapp"), QStringLiteral("folder"),
                    QStringLiteral("text-plain"), QStringLiteral("image-x-generic")});
        // Only the directory's own theme and pixmap paths are searched.
        QIcon::setThemeSearchPaths({path(QStringLiteral("icons"))});
        QIcon::setThemeName(QStringLiteral("orvtest"));
        QIcon::setFallbackSearchPaths({path(QStringLiteral("pixmaps"))});
        ASSERT_TRUE(Write(path(QStringLiteral("pixmaps/orvpix.png")), Png(Qt::cyan)));
        // IconCount reports 2 for these four images, taken as two icons: index 0 at 16 px gives
        // red, index 1 at 32 px gives yellow, and index 2 gives nothing.
        ASSERT_TRUE(Write(path(QStringLiteral("two.ico")),
                          IcoFile({BitmapPicture(16, Qt::red), BitmapPicture(32, Qt::green),
                                   BitmapPicture(16, Qt::blue), BitmapPicture(32, Qt::yellow)})));
        // Two icon resources with ids 1 and 7: index 1 picks the second resource (yellow at 32
        // px), and index -7 picks resource id 7 by its id (blue at 16 px).
        const QByteArray program = PeFile({{1, {BitmapPicture(16, Qt::red)}},
                                           {7, {BitmapPicture(16, Qt::blue),
                                                BitmapPicture(32, Qt::yellow)}}});
        ASSERT_TRUE(Write(path(QStringLiteral("tool.exe")), program));
        // The same bytes without an extension must still be read as a program.
        ASSERT_TRUE(Write(path(QStringLiteral("library-without-extension")), program));
        ASSERT_TRUE(Write(path(QStringLiteral("picture.png")), Png(Qt::magenta)));
        // Only the signature is valid, so the file must yield no image.
        ASSERT_TRUE(Write(path(QStringLiteral("broken.png")), "\x89PNG not really"));
        ASSERT_TRUE(Write(path(QStringLiteral("empty.ico")), ""));
        ASSERT_TRUE(Write(path(QStringLiteral("notes.txt")), "some words\n"));
        ASSERT_TRUE(Write(path(QStringLiteral("vector.svg")),
                          "<svg xmlns='http://www.w3.org/2000/svg' width='16' height='16'>"
                          "<rect width='16' height='16' fill='#0000ff'/></svg>"));
        ASSERT_TRUE(Write(path(QStringLiteral("sign.xpm")),
                          "/* XPM */\nstatic char *sign[] = {\n\"2 2 1 1\",\n\"a c #00FF00\",\n"
                          "\"aa\",\n\"aa\"};\n"));
        QImage bitmap(8, 8, QImage::Format_RGB32);
        bitmap.fill(Qt::red);
        ASSERT_TRUE(bitmap.save(path(QStringLiteral("plain.bmp")), "BMP"));
        QImage photo(12, 12, QImage::Format_RGB32);
        photo.fill(Qt::red);
        ASSERT_TRUE(photo.save(path(QStringLiteral("photo.jpg")), "JPEG"));
        // Decoders are chosen by the file's first bytes, not by its name.
        ASSERT_TRUE(photo.save(path(QStringLiteral("photo-named.png")), "JPEG"));
        // BMP data under an .ico.png name; it must still decode to the red 8×8 picture.
        ASSERT_TRUE(bitmap.save(path(QStringLiteral("bitmap-named.ico.png")), "BMP"));
        // The explicit length 35 is needed because the bytes contain zeros that would end a C
        // string.
        ASSERT_TRUE(Write(path(QStringLiteral("dot.gif")),
                          QByteArray("GIF89a\x01\x00\x01\x00\x80\x00\x00\xff\x00\x00\x00\x00\x00"
                                     ",\x00\x00\x00\x00\x01\x00\x01\x00\x00\x02\x02\x44\x01\x00;",
                                     35)));
        QDir(dir.path()).mkdir(QStringLiteral("folder"));
    }

    QString path(const QString& name) const { return dir.filePath(name); }

    void desktopEntry(const QString& name, const QByteArray& body)
    {
        // The group header is prepended, so a case supplies only its key lines.
        ASSERT_TRUE(Write(path(name), "[Desktop Entry]\n" + body));
    }

    QTemporaryDir dir;
    FreedesktopIconService service;
};

TEST_F(FreedesktopIcons, IconsOutOfFiles)
{
    struct Case {
        const char* file;
        int index;
        int pixelSize;
        QSize size;  // invalid: no icon
        QColor colour;  // invalid: a lossy picture, its colour not checked
    } const cases[] = {
        {"two.ico", 0, 16, {16, 16}, Qt::red},
        {"two.ico", 1, 32, {32, 32}, Qt::yellow},
        {"two.ico", 2, 16, {}, {}},
        {"tool.exe", 0, 16, {16, 16}, Qt::red},
        {"tool.exe", 1, 32, {32, 32}, Qt::yellow},
        {"tool.exe", -7, 16, {16, 16}, Qt::blue},
        {"tool.exe", 2, 16, {}, {}},
        {"library-without-extension", 1, 16, {16, 16}, Qt::blue},
        {"picture.png", 0, 16, {16, 16}, Qt::magenta},
        {"picture.png", 1, 16, {}, {}},
        {"vector.svg", 0, 48, {48, 48}, Qt::blue},
        {"sign.xpm", 0, 16, {2, 2}, Qt::green},
        {"plain.bmp", 0, 16, {8, 8}, Qt::red},
        {"photo.jpg", 0, 16, {12, 12}, {}},
        {"photo-named.png", 0, 16, {12, 12}, {}},
        {"bitmap-named.ico.png", 0, 16, {8, 8}, Qt::red},
        {"dot.gif", 0, 16, {1, 1}, Qt::red},
        {"broken.png", 0, 16, {}, {}},
        {"empty.ico", 0, 16, {}, {}},
        {"notes.txt", 0, 16, {}, {}},
        {"folder", 0, 16, {}, {}},
        {"missing.ico", 0, 16, {}, {}},
    };
    for (const Case& c : cases) {
        // A null image means no icon; each failure names the file and index.
        const QImage image = service.ExtractIcon(path(QLatin1String(c.file)), c.index, c.pixelSize);
        EXPECT_EQ(image.isNull(), !c.size.isValid()) << c.file << " " << c.index;
        if (c.size.isValid()) {
            EXPECT_EQ(image.size(), c.size) << c.file << " " << c.index;
            if (c.colour.isValid()) {
                EXPECT_EQ(CentreOf(image), c.colour.rgb()) << c.file << " " << c.index;
            }
        }
    }
}

TEST_F(FreedesktopIcons, ADamagedPngFileIsNoIconAndNoWordOnStandardError)
{
    QByteArray damaged = Png(Qt::red);
    // indexOf gives the position of the four-byte chunk type, so +6 lands on the third byte of the
    // chunk's data, and flipping one bit there breaks the chunk's CRC.
    const qsizetype data = damaged.indexOf("IDAT") + 6;
    damaged[data] = char(damaged[data] ^ 0x01);
    ASSERT_TRUE(Write(path(QStringLiteral("damaged.png")), damaged));
    // Decoding must fail quietly: nothing may appear on standard error.
    test::StandardErrorCapture errors;
    EXPECT_TRUE(service.ExtractIcon(path(QStringLiteral("damaged.png")), 0, 16).isNull());
    // A good file still decodes after the damaged one.
    EXPECT_FALSE(service.ExtractIcon(path(QStringLiteral("picture.png")), 0, 16).isNull());
    EXPECT_EQ(errors.Text(), QByteArray());
}

TEST_F(FreedesktopIcons, IconCounts)
{
    EXPECT_EQ(service.IconCount(path(QStringLiteral("two.ico"))), 2);
    EXPECT_EQ(service.IconCount(path(QStringLiteral("tool.exe"))), 2);
    EXPECT_EQ(service.IconCount(path(QStringLiteral("picture.png"))), 1);
    // Files with no pictures, or that do not exist, count as 0 rather than as an error.
    EXPECT_EQ(service.IconCount(path(QStringLiteral("notes.txt"))), 0);
    EXPECT_EQ(service.IconCount(path(QStringLiteral("missing"))), 0);
}

TEST_F(FreedesktopIcons, DesktopEntryIcons)
{
    // Absolute Icon paths are used as they stand.
    const QByteArray absolute = "Icon=" + path(QStringLiteral("picture.png")).toUtf8() + "\n";
    struct Case {
        const char* body;
        QColor colour;  // invalid: no icon
    } const cases[] = {
        {absolute.constData(), Qt::magenta},
        {"Icon=orvapp\n", Qt::darkRed},
        {"Icon=orvapp.png\n", Qt::darkRed},
        {"Icon=orvpix\n", Qt::cyan},
        {"Icon=orvpix.png\n", Qt::cyan},
        {"Icon[de]=orvapp\n", {}},
        {"Icon=no-such-icon\n", {}},
        {"Icon=relative/orvapp.png\n", {}},
        {"Name=No icon\n", {}},
    };
    for (const Case& c : cases) {
        desktopEntry(QStringLiteral("entry.desktop"), c.body);
        const QImage image = service.ExtractIcon(path(QStringLiteral("entry.desktop")), 0, 16);
        EXPECT_EQ(image.isNull(), !c.colour.isValid()) << c.body;
        if (c.colour.isValid()) {
            EXPECT_EQ(CentreOf(image), c.colour.rgb()) << c.body;
        }
    }
    desktopEntry(QStringLiteral("entry.desktop"), "Icon=orvapp\n");
    // A desktop entry has a single icon: index 1 is empty and the count is 1.
    EXPECT_TRUE(service.ExtractIcon(path(QStringLiteral("entry.desktop")), 1, 16).isNull());
    EXPECT_EQ(service.IconCount(path(QStringLiteral("entry.desktop"))), 1);
}

TEST_F(FreedesktopIcons, AssociatedIcons)
{
    struct Case {
        const char* file;
        int startIndex;
        // index is in and out: files without icons of their own take a theme icon by type and come
        // back with 0; two.ico keeps its own icon at index 1, and a missing file gives nothing and
        // keeps the index.
        QColor colour;  // invalid: none
        int index;
    } const cases[] = {
        {"folder", 3, QColor(Qt::darkRed).lighter(110), 0},
        {"notes.txt", 5, QColor(Qt::darkRed).lighter(110).lighter(110), 0},
        {"two.ico", 1, Qt::blue, 1},
        {"broken.png", 0, QColor(Qt::darkRed).lighter(110).lighter(110).lighter(110), 0},
        {"missing.txt", 2, {}, 2},
    };
    for (const Case& c : cases) {
        int index = c.startIndex;
        const QImage image = service.ExtractAssociatedIcon(path(QLatin1String(c.file)), index, 16);
        EXPECT_EQ(image.isNull(), !c.colour.isValid()) << c.file;
        if (c.colour.isValid()) {
            EXPECT_EQ(CentreOf(image), c.colour.rgb()) << c.file;
        }
        EXPECT_EQ(index, c.index) << c.file;
    }
}

TEST_F(FreedesktopIcons, LinkTargets)
{
    const QString target = path(QStringLiteral("notes.txt"));
    ASSERT_TRUE(QFile::link(target, path(QStringLiteral("hop1"))));
    ASSERT_TRUE(QFile::link(path(QStringLiteral("hop1")), path(QStringLiteral("hop2"))));
    ASSERT_TRUE(QFile::link(path(QStringLiteral("gone")), path(QStringLiteral("dangling"))));
    const QString program = path(QStringLiteral("bin/orv-test-program"));
    ASSERT_TRUE(Write(program, "#!/bin/sh\n"));
    // The owner-execute bit lets the PATH search accept these scripts.
    QFile(program).setPermissions(QFile::ReadOwner | QFile::ExeOwner);
    const QString spaced = path(QStringLiteral("my programs/run me"));
    ASSERT_TRUE(Write(spaced, "#!/bin/sh\n"));
    QFile(spaced).setPermissions(QFile::ReadOwner | QFile::ExeOwner);
    const QByteArray oldPath = qgetenv("PATH");
    // bin goes first on PATH; the old value is restored after the loop.
    qputenv("PATH", path(QStringLiteral("bin")).toUtf8() + ":" + oldPath);

    struct Case {
        const char* name;
        QByteArray desktopBody;  // empty: the file itself
        QString file;
        QString expected;
    } const cases[] = {
        {"a symbolic link", {}, QStringLiteral("hop1"), target},
        {"a chain of links: the final target", {}, QStringLiteral("hop2"), target},
        {"a dangling link", {}, QStringLiteral("dangling"), {}},
        {"no link", {}, QStringLiteral("notes.txt"), {}},
        {"a program through PATH", "Type=Application\nExec=orv-test-program --new %U\n",
         QStringLiteral("a.desktop"), program},
        {"env and its settings come first",
         "Type=Application\nExec=env LANG=C A=1 orv-test-program\n",
         QStringLiteral("a.desktop"), program},
        {"a quoted absolute path",
         "Type=Application\nExec=\"" + spaced.toUtf8() + "\" %f\n", QStringLiteral("a.desktop"),
         spaced},
        {"an unknown program", "Type=Application\nExec=orv-no-such-program\n",
         QStringLiteral("a.desktop"), {}},
        {"TryExec when Exec leads nowhere",
         "Type=Application\nExec=orv-no-such-program\nTryExec=orv-test-program\n",
         QStringLiteral("a.desktop"), program},
        {"a link to a file", "Type=Link\nURL=file://" + target.toUtf8() + "\n",
         QStringLiteral("a.desktop"), target},
        {"a link to an address", "Type=Link\nURL=https://example.org/\n",
         QStringLiteral("a.desktop"), {}},
        {"a directory entry", "Type=Directory\nIcon=folder\n", QStringLiteral("a.directory"), {}},
    };
    for (const Case& c : cases) {
        // An empty body means the file itself is resolved as a link, not written as an entry.
        if (!c.desktopBody.isEmpty())
            desktopEntry(c.file, c.desktopBody);
        EXPECT_EQ(service.ResolveLinkTarget(path(c.file)), c.expected) << c.name;
    }
    qputenv("PATH", oldPath);
}

// Another process may cut a file short or rewrite it while its icon is being
// read (a program being updated, say): the reader sees fewer bytes, never a
// signal that would take the bar down.
TEST_F(FreedesktopIcons, FilesCutShortWhileTheyAreReadAreNoCrash)
{
    struct Case {
        const char* file;
        QByteArray bytes;
    } const cases[] = {
        {"big.exe", PeFile({{1, {BitmapPicture(16, Qt::red), BitmapPicture(256, Qt::green),
                                 BitmapPicture(256, Qt::blue, 32, false)}}})},
        {"big.ico", IcoFile({BitmapPicture(16, Qt::red), BitmapPicture(256, Qt::green),
                             BitmapPicture(256, Qt::blue, 32, false)})},
    };
    for (const Case& c : cases) {
        const QString file = path(QLatin1String(c.file));
        ASSERT_TRUE(Write(file, c.bytes));
        // The first read of the intact file must succeed, or the loop below would prove nothing.
        ASSERT_FALSE(service.ExtractIcon(file, 0, 256).isNull()) << c.file;
        // A separate descriptor opened without truncation, so the rewriter can cut and restore the
        // file while the service reads it.
        const int fd = ::open(QFile::encodeName(file).constData(), O_WRONLY | O_CLOEXEC);
        ASSERT_GE(fd, 0);
        std::atomic<bool> done = false;
        // Each pass cuts the file to 512 bytes, then writes it back whole; the thread stops on the
        // first error or when done is set.
        std::thread rewriter([&] {
            while (!done) {
                if (::ftruncate(fd, 512) != 0
                    || ::pwrite(fd, c.bytes.constData(), std::size_t(c.bytes.size()), 0)
                           != c.bytes.size())
                    return;
            }
        });
        for (int i = 0; i < 3000; ++i) {
            const QImage image = service.ExtractIcon(file, 0, 256);
            // Any read may see part of the file; the result must be null or no wider than
            // requested.
            EXPECT_TRUE(image.isNull() || image.width() <= 256) << c.file;
            // The count is ignored: the call only has to return without a crash.
            service.IconCount(file);
        }
        done = true;
        rewriter.join();
        ::close(fd);
    }
}

TEST_F(FreedesktopIcons, ImagesOfARealBaseFile)
{
    IniFile base(path(QStringLiteral("orv_base_test.dat")));
    base.writeString(QStringLiteral("GROUP1"), QStringLiteral("SHORTCUT1ICON"),
                     path(QStringLiteral("tool.exe")));
    base.writeString(QStringLiteral("GROUP1"), QStringLiteral("SHORTCUT1ICONNUMBER"),
                     QStringLiteral("1"));
    base.writeString(QStringLiteral("GROUP1"), QStringLiteral("SHORTCUT2ICON"),
                     path(QStringLiteral("missing.exe")));
    // ORV_SOURCE_DIR is read from the environment; the default icon is the one shipped in the
    // sources.
    const QString shippedDefault =
        qEnvironmentVariable("ORV_SOURCE_DIR") + QStringLiteral("/data/icons/default.ico");
    const QImage own = ShortcutImage(base, service, shippedDefault, 1, 1);
    EXPECT_EQ(CentreOf(own), QColor(Qt::blue).rgb());
    // Shortcut 2 names a missing file, so the shipped default icon is used instead.
    const QImage fallback = ShortcutImage(base, service, shippedDefault, 1, 2);
    EXPECT_EQ(fallback.size(), QSize(16, 16));
    EXPECT_EQ(fallback.pixel(8, 8) >> 24, 0xFFu) << "the default icon is opaque there";
    EXPECT_EQ(service.IconCount(shippedDefault), 1);
    // The single default icon must come at each of the three sizes.
    for (const int pixels : {16, 32, 48})
        EXPECT_EQ(service.ExtractIcon(shippedDefault, 0, pixels).width(), pixels);
}

TEST_F(FreedesktopIcons, TheDesktopThemeIsFoundWithoutASession)
{
    const QString share = path(QStringLiteral("share"));
    WriteTheme(share + QStringLiteral("/icons"), QStringLiteral("orvsystem"),
               {QStringLiteral("folder")});
    // The "default" theme only inherits; the first theme it names is expected to become the chosen
    // one.
    ASSERT_TRUE(Write(share + QStringLiteral("/icons/default/index.theme"),
                      "[Icon Theme]\nInherits=orvsystem,hicolor\n"));
    qputenv("XDG_DATA_DIRS", share.toUtf8());
    // XDG_CONFIG_HOME points at an empty directory, so no user setting overrides the data
    // directories.
    qputenv("XDG_CONFIG_HOME", path(QStringLiteral("config")).toUtf8());
    // Clearing the theme name and both search paths makes QIcon look like a process with no
    // session theme.
    QIcon::setThemeName(QString());
    QIcon::setThemeSearchPaths({});
    QIcon::setFallbackSearchPaths({});
    UseDesktopIconTheme();
    EXPECT_EQ(QIcon::themeName(), QStringLiteral("orvsystem"));
    EXPECT_TRUE(QIcon::themeSearchPaths().contains(share + QStringLiteral("/icons")));
    EXPECT_FALSE(ThemeIcon(QStringLiteral("folder"), 16).isNull());

    // A theme the session chose stays.
    QIcon::setThemeName(QStringLiteral("orvtest"));
    // With a theme name already set, UseDesktopIconTheme leaves it unchanged.
    UseDesktopIconTheme();
    EXPECT_EQ(QIcon::themeName(), QStringLiteral("orvtest"));
}

}  // namespace
}  // namespace orv::platform
