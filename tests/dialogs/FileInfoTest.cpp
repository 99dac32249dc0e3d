/*
 * Tests the file-information helpers. PeProductName picks a product name out of a program's
 * version resource, DesktopEntryName picks a localised Name from a desktop entry, and FolderPart
 * cuts a path down to its folder. NativeFileInfo combines these for real files and lists optical
 * drives under given device and sysfs folders. Programs are built by PeWithVersion from the string
 * tables and translation list that each case supplies.
 */
#include "VersionFixtures.h"

#include "platform/DesktopEntryName.h"
#include "platform/FileInfo.h"
#include "platform/PeVersionReader.h"
#include "platform/x11/NativeFileInfo.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

inline void PrintTo(const QString& text, std::ostream* out) { *out << '"' << text.toStdString() << '"'; }

namespace orv::platform {
namespace {

using test::PeWithVersion;
using test::VersionResource;
using test::VersionStrings;

TEST(PeProductName, ChoosesTheTranslation)
{
    // Each table pairs two codes with a name, and translations lists code pairs in their order.
    struct Case {
        const char* what;
        QList<VersionStrings> tables;
        QList<QPair<quint16, quint16>> translations;
        QString expected;
    };
    // The US English table wins wherever it is listed. Without it, the last listed translation
    // wins, and with none listed, the first table. A listed pair with no table, or no tables at
    // all, gives an empty name. Blanks around the name are trimmed.
    const QList<Case> cases{
        {"US English only", {{1033, 1200, "Editor Pro"}}, {{1033, 1200}}, "Editor Pro"},
        {"US English listed first of two",
         {{1049, 1251, "Редактор"}, {1033, 1200, "Editor Pro"}},
         {{1033, 1200}, {1049, 1251}},
         "Editor Pro"},
        {"no US English: the last listed",
         {{1031, 1252, "Editor DE"}, {1049, 1251, "Редактор"}},
         {{1031, 1252}, {1049, 1251}},
         "Редактор"},
        {"nothing listed: the first table", {{1031, 1252, "Editor DE"}}, {}, "Editor DE"},
        {"listed translation without a table", {{1033, 1200, "Editor Pro"}}, {{1031, 1252}}, ""},
        {"no string tables", {}, {{1033, 1200}}, ""},
        {"blanks around the name", {{1033, 1200, "  Tool  "}}, {{1033, 1200}}, "Tool"},
    };
    for (const Case& c : cases) {
        const QByteArray pe = PeWithVersion(VersionResource(c.tables, c.translations));
        EXPECT_EQ(PeProductName(pe), c.expected) << c.what;
    }
}

TEST(PeProductName, DamagedAndHostileFilesGiveNothingAndStayInBounds)
{
    const QByteArray good =
        PeWithVersion(VersionResource({{1033, 1200, "Editor Pro"}}, {{1033, 1200}}));
    ASSERT_EQ(PeProductName(good), "Editor Pro");
    // Cut at every length: each prefix is read within its bounds (the
    // sanitizer build checks) and a cut inside the name never yields more
    // than the name.
    for (qsizetype length = 0; length < good.size(); ++length) {
        // Every prefix, from zero bytes up to one byte short of the whole file.
        const QByteArray cut = good.left(length);
        const QString name = PeProductName(cut);
        EXPECT_TRUE(name.isEmpty() || QStringLiteral("Editor Pro").startsWith(name)) << length;
    }
    // Every byte set to 0xFF in turn: lengths, offsets and counts at their
    // largest.
    for (qsizetype at = 0; at < good.size(); ++at) {
        QByteArray hostile = good;
        hostile[at] = char(0xFF);
        // The result is not checked; the call only has to finish without reading outside the
        // buffer.
        PeProductName(hostile);
    }
    // A bare MZ marker and plain text are not programs, so both give an empty name.
    EXPECT_EQ(PeProductName(QByteArray("MZ")), QString());
    EXPECT_EQ(PeProductName(QByteArray("plain text, not a program")), QString());
}

TEST(DesktopEntryName, TakesTheUsersLanguage)
{
    const QByteArray entry = "# comment\n"
                             "[Desktop Entry]\n"
                             "Type=Application\n"
                             "Name=Text Editor\n"
                             "Name[ru]=Текстовый редактор\n"
                             "Name[de_DE]=Texteditor\n"
                             "Name[sr@latin]=Uređivač\\steksta\n"
                             "Exec=editor %f\n"
                             "[Desktop Action new]\n"
                             "Name[fr]=Nouvelle fenêtre\n";
    // ru_RU.UTF-8 falls back to Name[ru]. de_DE matches exactly, but de_AT finds no de key.
    // sr_RS@latin drops the country, keeps the modifier and turns \s into a space. fr_FR ignores
    // the Name[fr] in the later action group. C and an empty locale give the plain Name.
    const QList<QPair<QString, QString>> cases{
        {"ru_RU.UTF-8", "Текстовый редактор"}, {"de_DE.UTF-8", "Texteditor"},
        {"de_AT", "Text Editor"},              {"sr_RS@latin", "Uređivač teksta"},
        {"fr_FR", "Text Editor"},              {"C", "Text Editor"},
        {"", "Text Editor"},
    };
    for (const auto& [locale, expected] : cases)
        EXPECT_EQ(DesktopEntryName(entry, locale), expected) << locale.toStdString();
    EXPECT_EQ(DesktopEntryName("[Other]\nName=x\n", "C"), QString());
    EXPECT_EQ(DesktopEntryName("[Desktop Entry]\nName=\n", "C"), QString());
    // The explicit length keeps the leading NUL and the rest of the literal, so the garbled header
    // reaches the parser.
    EXPECT_EQ(DesktopEntryName(QByteArray("\0\xff[Desktop Entry\n=", 19), "C"), QString());
}

TEST(FolderPart, IsWhatStandsBeforeTheLastSlash)
{
    // A path without a slash gives an empty folder, the root stays "/", and a trailing slash is
    // only cut off.
    const QList<QPair<QString, QString>> cases{
        {"/opt/tools/app", "/opt/tools"}, {"/app", "/"}, {"/", "/"},
        {"app", ""},                      {"", ""},      {"/home/u/dir/", "/home/u/dir"},
    };
    for (const auto& [path, folder] : cases)
        EXPECT_EQ(FolderPart(path), folder) << path.toStdString();
}

class NativeFileInfoTest : public ::testing::Test {
protected:
    // Creates any missing folders, so names like dev/sr0 work; it uses EXPECT instead of ASSERT
    // because the helper returns a value.
    QString Put(const QString& name, const QByteArray& bytes)
    {
        const QString path = dir.filePath(name);
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return path;
    }
    QTemporaryDir dir;
};

TEST_F(NativeFileInfoTest, NamesProgramsAndDesktopEntries)
{
    // A Russian locale makes the desktop entry answer with its Name[ru], and LC_ALL is removed
    // again before the remaining cases.
    qputenv("LC_ALL", "ru_RU.UTF-8");
    NativeFileInfo info;
    const QByteArray pe =
        PeWithVersion(VersionResource({{1033, 1200, "Editor Pro"}}, {{1033, 1200}}));
    EXPECT_EQ(info.ProductName(Put("editor.exe", pe)), "Editor Pro");
    EXPECT_EQ(info.ProductName(Put("editor.desktop",
                                   "[Desktop Entry]\nName=Editor\nName[ru]=Редактор\n")),
              "Редактор");
    qunsetenv("LC_ALL");
    // Files without a name of their own.
    EXPECT_EQ(info.ProductName(Put("cut.exe", pe.left(pe.size() / 2))), kNoVersionInformation);
    EXPECT_EQ(info.ProductName(Put("notes.txt", "hello")), kNoVersionInformation);
    EXPECT_EQ(info.ProductName(Put("empty.exe", {})), kNoVersionInformation);
    // A folder named like a program must also give no name.
    QDir(dir.path()).mkdir("x.exe");
    EXPECT_EQ(info.ProductName(dir.filePath("x.exe")), kNoVersionInformation);
    EXPECT_EQ(info.ProductName(dir.filePath("missing.exe")), kNoVersionInformation);
    EXPECT_EQ(info.ProductName(QString()), kNoVersionInformation);
}

TEST_F(NativeFileInfoTest, ListsOpticalDrivesWithTheirModels)
{
    // sr1 is created before sr0, yet sr0 gets D and sr1 gets E, and sda must not be listed.
    Put("dev/sr1", {});
    Put("dev/sr0", {});
    Put("dev/sda", {});
    // The model's trailing blanks and newline are trimmed, while sr1 has no model file and gets an
    // empty model.
    Put("sys/sr0/device/model", "QEMU DVD-ROM    \n");
    NativeFileInfo info(dir.filePath("dev"), dir.filePath("sys"));
    const QList<OpticalDrive> expected{
        {"D", dir.filePath("dev/sr0"), "QEMU DVD-ROM"},
        {"E", dir.filePath("dev/sr1"), ""},
    };
    EXPECT_EQ(info.OpticalDrives(), expected);
    // A device folder that does not exist gives no drives.
    EXPECT_TRUE(NativeFileInfo(dir.filePath("none"), dir.filePath("sys")).OpticalDrives().isEmpty());
}

}  // namespace
}  // namespace orv::platform
