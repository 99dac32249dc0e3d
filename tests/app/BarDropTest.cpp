/*
 * Tests the drop path of the bar: shortcut naming, text/uri-list parsing, checks on which paths
 * the base file can hold, desktop-entry name lookup, and whole drops through jddAppBarDrop and
 * real drag events. Accepted paths are appended to group 1 after its existing shortcuts, and each
 * one gets only FILE, ICON, TYPE and NAME. A refused drop reports one error and leaves the base
 * file byte-for-byte unchanged. The limits tested are 128 paths per drop, 127 shortcuts per group
 * and paths of at most 2047 bytes.
 */
#include "BarFixture.h"

#include "app/BarDrop.h"
#include "app/BarDropTarget.h"
#include "app/BarToolBar.h"
#include "platform/DesktopEntry.h"
#include "platform/ProductName.h"
#include "store/IniFile.h"

#include <QDir>
#include <QDropEvent>
#include <QMenu>
#include <QMimeData>
#include <QTest>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace orv::test {
namespace {

// A drop's data as a file manager sends it: one URI per line, CR LF.
std::unique_ptr<QMimeData> UriList(const QList<QByteArray>& uris)
{
    auto data = std::make_unique<QMimeData>();
    // URIs are joined with CR LF and one more CR LF is added at the end.
    data->setData(QStringLiteral("text/uri-list"), uris.join("\r\n") + "\r\n");
    return data;
}

// Percent-encodes every byte except unreserved characters and '/', so spaces, '%', CR, LF and
// invalid UTF-8 bytes all reach the parser encoded.
QByteArray FileUri(const QByteArray& path) { return "file://" + path.toPercentEncoding("/"); }

QByteArray ReadAll(const QString& path)
{
    QFile file(path);
    // Returns an empty array when the file is missing or cannot be opened, so "before" and "after"
    // can be compared even when no base exists.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

struct NameCase {
    const char* path;
    bool folder;
    const char* product;
    const char* name;
};

// Only the last extension is removed ("archive.tar.gz" becomes "archive.tar"), and folders keep
// their dots ("release.2024"). A trailing slash or a trailing dot is removed, a leading-dot name
// such as ".profile" is kept whole, and "/" stays "/". A real product name takes the place of the
// file name, while "No Version Information available" still yields "notes".
TEST(DroppedShortcutNameTest, ProductNameElseTheLastPartWithoutItsLastExtension)
{
    const QString none = platform::kNoVersionInformation;
    const NameCase cases[] = {
        {"/home/u/archive.tar.gz", false, "", "archive.tar"},
        {"/home/u/notes.txt", false, "No Version Information available", "notes"},
        {"/opt/editor.exe", false, "Editor Pro", "Editor Pro"},
        {"/usr/bin/editor", false, "", "editor"},
        {"/home/u/Photos 2004", true, "", "Photos 2004"},
        {"/home/u/release.2024", true, "", "release.2024"},
        {"/home/u/Photos 2004/", true, "", "Photos 2004"},
        {"/home/u/.profile", false, "", ".profile"},
        {"/home/u/-rf.sh", false, "", "-rf"},
        {"/home/u/say \"hi\".txt", false, "", "say \"hi\""},
        {"/home/u/trailing.", false, "", "trailing"},
        {"/", true, "", "/"},
    };
    for (const NameCase& c : cases) {
        const QString product = QString::fromUtf8(c.product);
        // An empty product in the table is passed as platform::kNoVersionInformation.
        EXPECT_EQ(DroppedShortcutName(QString::fromUtf8(c.path), c.folder,
                                      product.isEmpty() ? none : product),
                  QString::fromUtf8(c.name))
            << c.path;
    }
}

TEST(DroppedLocalPathsTest, LocalFilesInTheirOrderOtherUrisLeftOut)
{
    auto data = UriList({
        "# a comment line",
        "file:///home/u/a%20b.txt",
        "https://example.org/page.html",
        "file://localhost/home/u/c",
        "file://elsewhere.example/home/u/remote",
        "trash:///gone.txt",
        "mailto:someone@example.org",
        "file:///home/u/100%25%20sure",
        "file:///home/u/raw%FF%FEbytes",
        "file:/home/u/short",
        "file:///home/u/q.txt?query",
    });
    // The result keeps only file URIs with an empty host or "localhost", plus the one-slash form
    // "file:/home/u/short", in their original order. Comment lines, other schemes, remote hosts
    // and a URI with a query are skipped. Decoding gives raw bytes, so "%25" becomes '%' and
    // "%FF%FE" stays as two non-UTF-8 bytes. Plain text with no uri-list yields nothing.
    EXPECT_EQ(DroppedLocalPaths(*data),
              (QList<QByteArray>{"/home/u/a b.txt", "/home/u/c", "/home/u/100% sure",
                                 "/home/u/raw\xFF\xFE" "bytes", "/home/u/short"}));

    QMimeData plain;
    plain.setText(QStringLiteral("/home/u/a.txt"));
    EXPECT_TRUE(DroppedLocalPaths(plain).isEmpty());
}

TEST(UnstorablePathReasonTest, OnlyPathsTheBaseFileCannotHoldAsTheyAreAreRefused)
{
    QString decoded;
    // When a path is accepted, its UTF-8 text is written to decoded, and nullptr is allowed where
    // the text is not wanted.
    EXPECT_TRUE(UnstorablePathReason("/home/u/-x \"q\" 'y' ü.txt", &decoded).isEmpty());
    EXPECT_EQ(decoded, QString::fromUtf8("/home/u/-x \"q\" 'y' ü.txt"));
    // "/" followed by 2046 bytes is 2047 bytes in all and is accepted, while one more byte is
    // refused, as are invalid UTF-8, CR and LF.
    EXPECT_TRUE(UnstorablePathReason("/" + QByteArray(2046, 'a'), nullptr).isEmpty());

    EXPECT_FALSE(UnstorablePathReason("/home/u/\xFF.txt", nullptr).isEmpty());
    EXPECT_FALSE(UnstorablePathReason("/home/u/two\nlines", nullptr).isEmpty());
    EXPECT_FALSE(UnstorablePathReason("/home/u/two\rlines", nullptr).isEmpty());
    EXPECT_FALSE(UnstorablePathReason("/" + QByteArray(2047, 'a'), nullptr).isEmpty());
    EXPECT_FALSE(UnstorablePathReason("/" + QByteArray(3999, 'a'), nullptr).isEmpty());
}

TEST(DesktopEntryNameTest, NameInTheUsersLanguage)
{
    // Only the [Desktop Entry] group counts, so de_DE gets the plain Name even though the Action
    // section has Name[de]. The ".UTF-8" suffix is ignored, pt_PT falls back to Name because only
    // pt_BR is given, sr_RS@latin matches sr@latin, and C gets the untranslated value.
    const QByteArray entry = "[Desktop Entry]\nType=Application\nName=Text Editor\n"
                             "Name[ru]=Редактор\nName[pt_BR]=Editor de texto\nName[sr@latin]=Uređivač\n"
                             "[Desktop Action New]\nName[de]=Neues Fenster\n";
    const struct {
        const char* locale;
        const char* name;
    } cases[] = {
        {"ru_RU.UTF-8", "Редактор"}, {"pt_BR.UTF-8", "Editor de texto"}, {"pt_PT", "Text Editor"},
        {"sr_RS@latin", "Uređivač"}, {"de_DE", "Text Editor"},            {"C", "Text Editor"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(platform::LocalizedDesktopEntryValue(entry, u"Name", QString::fromUtf8(c.locale)),
                  QString::fromUtf8(c.name))
            << c.locale;
}

class BarDropTest : public BarFixture {
protected:
    QString Path(const QString& name) const { return dir.filePath(name); }
    void MakeFile(const QString& name, const QByteArray& content = "x")
    {
        QFile file(Path(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content);
    }
    QString Value(int shortcut, const char* word) const
    {
        // The default "<absent>" tells a missing key apart from a key with an empty value.
        return ReadShortcutString(barWindow->Base(), 1, static_cast<OrvNumber>(shortcut),
                                  QString::fromLatin1(word), QStringLiteral("<absent>"));
    }
    int Count() const { return ShortcutCount(barWindow->Base(), 1); }
    // A group of count shortcuts.
    void WriteGroupOf(int count)
    {
        // A count of 0 still writes group 1, with GROUP1SHORTCUTS=0.
        QString text = QStringLiteral("[GROUPS]\nGROUPSVALUE=1\nGROUP1SHORTCUTS=%1\n[GROUP1]\nGROUPNAME=One\n")
                           .arg(count);
        for (int i = 1; i <= count; ++i)
            text += QStringLiteral("SHORTCUT%1NAME=old %1\nSHORTCUT%1FILE=/old/%1\n").arg(i);
        WriteBase(text);
    }
};

TEST_F(BarDropTest, DroppedFilesBecomeTheGroupsNextShortcutsAndShowAtOnce)
{
    // Clearing LC_ALL and LC_MESSAGES leaves LANG=ru to decide which desktop-entry name is read.
    // LANG is unset only at the end, so a failing ASSERT leaves it set.
    qputenv("LANG", "ru_RU.UTF-8");
    qunsetenv("LC_ALL");
    qunsetenv("LC_MESSAGES");
    WriteGroupOf(2);
    MakeFile("archive.tar.gz");
    ASSERT_TRUE(QDir(dir.path()).mkdir("Photos 2004"));
    MakeFile("editor.desktop", "[Desktop Entry]\nType=Application\nName=Editor\nName[ru]=Редактор\n"
                               "Icon=accessories-text-editor\nExec=editor %F\n");
    MakeFile("-rf \"quoted\" 'x'.txt");
    MakeFile("100% sure.txt");
    ASSERT_EQ(::symlink("/nonexistent/target", qPrintable(Path("dead.link"))), 0);
    ASSERT_EQ(::mkfifo(qPrintable(Path("pipe.fifo")), 0600), 0);
    ASSERT_EQ(::mkfifo(qPrintable(Path("fifo.desktop")), 0600), 0);
    TfrmAppBar& bar = BuiltBar();

    const QStringList names{"archive.tar.gz", "Photos 2004", "editor.desktop", "-rf \"quoted\" 'x'.txt",
                            "100% sure.txt", "dead.link", "pipe.fifo", "fifo.desktop"};
    QList<QByteArray> uris;
    for (const QString& name : names)
        uris << FileUri(Path(name).toUtf8());
    // The https URI inserted among the eight local files is skipped without any error, so the
    // count grows by exactly 8.
    uris.insert(2, "https://example.org/not-a-file");
    bar.jddAppBarDrop(*UriList(uris));

    EXPECT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
    // Two existing shortcuts plus 8 new ones gives 10, and the new ones are numbered 3 through 10
    // in drop order.
    ASSERT_EQ(Count(), 2 + names.size());
    // editor.desktop is named by its localized Name entry, while the broken link and both fifos,
    // fifo.desktop included, are named after their file name without its extension.
    const QStringList expected{"archive.tar", "Photos 2004", "Редактор", "-rf \"quoted\" 'x'",
                               "100% sure", "dead", "pipe", "fifo"};
    for (int i = 0; i < names.size(); ++i) {
        const int shortcut = 3 + i;
        EXPECT_EQ(Value(shortcut, "FILE"), Path(names[i]));
        EXPECT_EQ(Value(shortcut, "ICON"), Path(names[i]));
        EXPECT_EQ(Value(shortcut, "TYPE"), "FILE");
        EXPECT_EQ(Value(shortcut, "NAME"), expected[i]);
        // Everything else reads as its default.
        EXPECT_EQ(Value(shortcut, "LAUNCHED"), "<absent>");
        EXPECT_EQ(Value(shortcut, "HOTKEY"), "<absent>");
    }
    EXPECT_EQ(Value(1, "NAME"), "old 1");
    EXPECT_EQ(bar.tbShortCuts->VisibleTags(), (QList<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
    int menuItems = 0;
    // Each group entry of pmShrts has a submenu, and its items are only counted after the submenu
    // has been popped up once.
    for (QAction* group : bar.pmShrts->actions())
        if (QMenu* shortcuts = group->menu()) {
            // A group's items are made as its submenu opens.
            shortcuts->popup(QPoint(0, 0));
            shortcuts->hide();
            menuItems += shortcuts->actions().size();
        }
    EXPECT_EQ(menuItems, 10);
    qunsetenv("LANG");
}

// Of six URIs, only first.txt and last.txt are added, as shortcuts 2 and 3. The other four are
// refused: invalid UTF-8, an LF, a CR LF that tries to inject a key line, and a path of 8 + 3992 =
// 4000 bytes.
TEST_F(BarDropTest, NamesTheFileCannotHoldAreLeftOutAndNamedTheRestAdded)
{
    WriteGroupOf(1);
    TfrmAppBar& bar = BuiltBar();
    const QByteArray longPath = "/home/u/" + QByteArray(3992, 'l');
    bar.jddAppBarDrop(*UriList({
        FileUri("/home/u/first.txt"),
        FileUri("/home/u/bad\xFF\xFE.txt"),
        FileUri("/home/u/two\nlines.txt"),
        FileUri("/home/u/three\r\nSHORTCUT1FILE=/bin/evil"),
        FileUri(longPath),
        FileUri("/home/u/last.txt"),
    }));

    ASSERT_EQ(errors.size(), 1);
    const QString message = errors.first();
    EXPECT_TRUE(message.contains("bad")) << message.toStdString();
    // The refused LF is shown as '?' in the message text.
    EXPECT_TRUE(message.contains("two?lines")) << message.toStdString();
    EXPECT_TRUE(message.contains("longer than 2047")) << message.toStdString();
    EXPECT_EQ(message.count('\n'), 4) << "one line per path left out";
    EXPECT_EQ(Count(), 3);
    EXPECT_EQ(Value(2, "FILE"), "/home/u/first.txt");
    EXPECT_EQ(Value(3, "FILE"), "/home/u/last.txt");
    EXPECT_EQ(Value(1, "FILE"), "/old/1");
    // No line of the file came from a dropped name.
    EXPECT_FALSE(ReadAll(files.base()).contains("evil"));

    // A long list stays readable: ten named, the rest counted.
    errors.clear();
    // With 25 refused paths the message has 11 line breaks: ten paths are named on their own lines
    // and the remaining 15 are counted on a last line.
    QList<QByteArray> many;
    for (int i = 0; i < 25; ++i)
        many << FileUri("/home/u/bad" + QByteArray::number(i) + "\xFF");
    bar.jddAppBarDrop(*UriList(many));
    ASSERT_EQ(errors.size(), 1);
    EXPECT_EQ(errors.first().count('\n'), 11);
    EXPECT_TRUE(errors.first().endsWith("and 15 more.")) << errors.first().toStdString();
    EXPECT_EQ(Count(), 3);
}

TEST_F(BarDropTest, RefusedDropsWriteNothing)
{
    struct Case {
        const char* what;
        int groupSize;
        int dropped;
        const char* message;
    };
    // The cases are 129 paths against a limit of 128; 126 existing shortcuts plus 3 against a
    // limit of 127, leaving room for 1; and a full group of 127, leaving room for 0.
    const Case cases[] = {
        {"more than 128 paths", 0, 129, "129 files were dropped; at most 128"},
        {"past 127 shortcuts", 126, 3, "room for 1 more, the drop holds 3"},
        {"onto a full group", 127, 1, "room for 0 more, the drop holds 1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        errors.clear();
        // Drops the window from the previous case, so that each case gets a bar built on its own
        // freshly written base.
        barWindow.reset();
        WriteGroupOf(c.groupSize);
        const QByteArray before = ReadAll(files.base());
        TfrmAppBar& bar = BuiltBar();
        QList<QByteArray> uris;
        for (int i = 0; i < c.dropped; ++i)
            uris << FileUri("/home/u/file" + QByteArray::number(i) + ".txt");
        bar.jddAppBarDrop(*UriList(uris));
        ASSERT_EQ(errors.size(), 1);
        EXPECT_TRUE(errors.first().contains(QString::fromUtf8(c.message))) << errors.first().toStdString();
        EXPECT_EQ(ReadAll(files.base()), before);
    }
}

TEST_F(BarDropTest, ADropThatJustFitsFillsTheGroupTo127)
{
    // 126 existing shortcuts plus 1 dropped file reaches exactly 127, which is accepted.
    WriteGroupOf(126);
    TfrmAppBar& bar = BuiltBar();
    bar.jddAppBarDrop(*UriList({FileUri("/home/u/last one.txt")}));
    EXPECT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
    EXPECT_EQ(Count(), 127);
    EXPECT_EQ(Value(127, "NAME"), "last one");
}

TEST_F(BarDropTest, ADropWithNoGroupToTakeItIsRefused)
{
    // No base is written, so there is no group to take the drop, and the base file is never
    // created.
    TfrmAppBar& bar = BuiltBar();
    bar.jddAppBarDrop(*UriList({FileUri("/home/u/a.txt")}));
    ASSERT_EQ(errors.size(), 1);
    EXPECT_TRUE(errors.first().contains("no group")) << errors.first().toStdString();
    EXPECT_FALSE(QFile::exists(files.base()));
}

TEST_F(BarDropTest, TheBarTakesFileDragsLightsUpAndComesOutOfHiding)
{
    WriteGroupOf(1);
    WritePreferences("Hide=1\n");
    TfrmAppBar& bar = BuiltBar();
    bar.show();
    bar.acAppBar->HideBar();
    ASSERT_TRUE(bar.acAppBar->IsHidden());

    QMimeData text;
    text.setText(QStringLiteral("just words"));
    // A drag with only plain text is refused. It neither highlights the bar nor brings it out of
    // hiding.
    QDragEnterEvent refused(QPoint(5, 5), Qt::CopyAction | Qt::MoveAction, &text, Qt::LeftButton, {});
    QCoreApplication::sendEvent(&bar, &refused);
    EXPECT_FALSE(refused.isAccepted());
    EXPECT_FALSE(bar.jddAppBar->Highlighted());
    EXPECT_TRUE(bar.acAppBar->IsHidden());

    MakeFile("dropped.txt");
    const auto dragged = UriList({FileUri(Path("dropped.txt").toUtf8())});
    QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction | Qt::MoveAction, dragged.get(), Qt::LeftButton, {});
    QCoreApplication::sendEvent(&bar, &enter);
    EXPECT_TRUE(enter.isAccepted());
    // Copy and move are both offered, and the bar picks copy.
    EXPECT_EQ(enter.dropAction(), Qt::CopyAction);
    EXPECT_TRUE(bar.jddAppBar->Highlighted());
    EXPECT_FALSE(bar.acAppBar->IsHidden());

    // A source that has let go of its data by the time it drops: the files
    // it showed on entering are taken.
    QMimeData spent;
    QDropEvent drop(QPointF(5, 5), Qt::CopyAction | Qt::MoveAction, &spent, Qt::LeftButton, {});
    QCoreApplication::sendEvent(&bar, &drop);
    EXPECT_TRUE(drop.isAccepted());
    EXPECT_FALSE(bar.jddAppBar->Highlighted());
    // Handled once the drag is over.
    EXPECT_EQ(Count(), 1);
    // The entered files are added later, not inside the drop event, so QTRY_COMPARE keeps running
    // the event loop until shortcut 2 appears.
    QTRY_COMPARE(Count(), 2);
    EXPECT_EQ(Value(2, "NAME"), "dropped");
    EXPECT_EQ(bar.tbShortCuts->VisibleTags(), (QList<int>{1, 2}));
}

}  // namespace
}  // namespace orv::test
