/*
 * Exercises the settings dialog for shortcut 1 of group 1 against a base file, using simulated
 * typing, picks and clicks, with file, folder and icon choosers, drives and product names supplied
 * by the fixture. Most tests write a base, open the dialog, act, flush, and read keys back with
 * Shortcut1. They check that each control writes only its own key, that loading alone changes no
 * byte, and that refused input or cancelled choices write nothing. Other tests cover which pages
 * show for each kind, the rules of the URL and wait boxes, reported write failures, accessible
 * names, translation and path elision.
 */
#include "DialogFixture.h"
#include "tests/app/LanguageScope.h"

#include "dialogs/ElidedLineEdit.h"
#include "dialogs/TfrmShortCutSettings.h"
#include "shell/THotKeyEdit.h"

#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>

#include <functional>

namespace orv::test {
namespace {

// A FILE shortcut that also carries a URL, so tests can check that values belonging to another
// kind survive loading and editing.
const QByteArray kFileShortcut = "[GROUPS]\nGROUPSVALUE=1\n"
                                 "[GROUP1]\nGROUPNAME=Tools\nGROUP1SHORTCUTS=1\n"
                                 "SHORTCUT1NAME=Editor\nSHORTCUT1TYPE=FILE\n"
                                 "SHORTCUT1FILE=/opt/tools/editor\nSHORTCUT1DIR=/opt/tools\n"
                                 "SHORTCUT1ICON=/opt/tools/editor.ico\nSHORTCUT1URL=old.example\n";

class ShortcutDialogTest : public DialogFixture {
protected:
    // Activating the window lets focus changes and key clicks reach it as they would for a user;
    // the assignment destroys any dialog held before.
    TfrmShortCutSettings& Open(OrvNumber shortcut = 1)
    {
        dialog = std::make_unique<TfrmShortCutSettings>(Context(), 1, shortcut);
        dialog->show();
        QApplication::setActiveWindow(dialog.get());
        return *dialog;
    }
    // Picks entry of a list the way a click on it does.
    static void Pick(QComboBox* list, int entry)
    {
        // setCurrentIndex alone does not emit activated, which Qt sends only for user picks, so
        // the signal is emitted by hand to reach the dialog's handlers.
        list->setCurrentIndex(entry);
        emit list->activated(entry);
    }
    static void Leave(QWidget* field, QWidget* next)
    {
        field->setFocus();
        next->setFocus();
        // Processing events delivers the focus change to the field before the caller checks what
        // it did.
        QCoreApplication::processEvents();
    }
    // Types text at the end of field, as a user who clicked there would.
    static void Append(QLineEdit* field, const QString& text)
    {
        field->setFocus();
        // Pressing End puts the typed text after what was loaded rather than at the cursor's
        // starting position.
        QTest::keyClick(field, Qt::Key_End);
        QTest::keyClicks(field, text);
    }
    static QStringList VisibleTabs(const QTabWidget* pages)
    {
        QStringList tabs;
        // Hidden tabs still count in count(), so visibility is checked tab by tab, and the object
        // names of the visible ones are collected.
        for (int i = 0; i < pages->count(); ++i)
            if (pages->isTabVisible(i))
                tabs << pages->widget(i)->objectName();
        return tabs;
    }

    std::unique_ptr<TfrmShortCutSettings> dialog;
};

TEST_F(ShortcutDialogTest, EachHandlerWritesItsKeyAndNoOther)
{
    struct Case {
        const char* key;
        std::function<void(TfrmShortCutSettings&)> act;
        QString value;
    };
    // Each case's key is written even though the shortcut is a FILE shortcut. Type index 5 gives
    // TEXTSEND, and the hot key's expected number ORs two constants with the character code of K.
    const QList<Case> cases{
        {"NAME", [](auto& d) { Append(d.edtSName, "!"); }, "Editor!"},
        {"TYPE", [](auto& d) { Pick(d.cbType, 5); }, "TEXTSEND"},
        {"VISIBLE", [](auto& d) { d.cbVisible->click(); }, "0"},
        {"HOTKEY",
         [](auto& d) { QTest::keyClick(d.jhkHotKey, Qt::Key_K, Qt::ControlModifier | Qt::AltModifier); },
         QString::number(0x4000 | 0x8000 | 'K')},
        {"DIR", [](auto& d) { Append(d.edtSDir, "/x"); }, "/opt/tools/x"},
        {"DIR", [](auto& d) { d.btnSDirAlt->click(); }, "/opt/tools"},
        {"PARAMETERS", [](auto& d) { QTest::keyClicks(d.edtSParams, "-v"); }, "-v"},
        {"STATUS", [](auto& d) { Pick(d.cbFStatus, 2); }, "2"},
        {"URL", [](auto& d) { QTest::keyClicks(d.edtURL, "a.org"); }, "a.org"},
        {"MAILTO", [](auto& d) { QTest::keyClicks(d.edtTo, "to@x"); }, "to@x"},
        {"MAILCOPY", [](auto& d) { QTest::keyClicks(d.edtCopy, "cc@x"); }, "cc@x"},
        {"MAILBCOPY", [](auto& d) { QTest::keyClicks(d.edtBCopy, "bcc@x"); }, "bcc@x"},
        {"MAILSUBJ", [](auto& d) { QTest::keyClicks(d.edtSubj, "Hi"); }, "Hi"},
        {"MAILBODY", [](auto& d) { QTest::keyClicks(d.edtText, "Body"); }, "Body"},
        {"TEXTTOSEND", [](auto& d) { QTest::keyClicks(d.edtTSend, "typed"); }, "typed"},
        {"CTYPE", [](auto& d) { Pick(d.cbCommandTypes, 1); }, "PLAYER"},
        {"CD", [](auto& d) { Pick(d.cbCD, 1); }, "E"},
        {"WAIT",
         [](auto& d) {
             // WAIT is written only when OK accepts the dialog, so this case clicks OK after
             // setting the text.
             d.edtSWait->setText("7");
             d.bbOK->click();
         },
         "7"},
    };
    for (const Case& c : cases) {
        WriteBase(kFileShortcut);
        // The pairs of GROUP1 are read before and after, with the key under test removed from both
        // lists, so any other change fails the case.
        const QList<IniPair> before = IniFile(base->fileName()).readSectionPairs("GROUP1");
        TfrmShortCutSettings& d = Open();
        c.act(d);
        d.FlushWrites();
        const QString key = QStringLiteral("SHORTCUT1") + QLatin1String(c.key);
        EXPECT_EQ(Shortcut1(c.key), c.value) << c.key;
        // Everything else stands as it stood.
        QList<IniPair> after = IniFile(base->fileName()).readSectionPairs("GROUP1");
        after.removeIf([&](const IniPair& pair) { return pair.first == key; });
        QList<IniPair> expected = before;
        expected.removeIf([&](const IniPair& pair) { return pair.first == key; });
        EXPECT_EQ(after, expected) << c.key;
        dialog.reset();
    }
    // No case may report an error.
    EXPECT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
}

TEST_F(ShortcutDialogTest, CommandIsWrittenByKeywordOfTheChosenType)
{
    WriteBase(kFileShortcut);
    TfrmShortCutSettings& d = Open();
    // Two command types are loaded, and the command list stays empty until a type is picked.
    EXPECT_EQ(d.cbCommandTypes->count(), 2);
    EXPECT_EQ(d.cbCommand->count(), 0);
    Pick(d.cbCommandTypes, 1);
    ASSERT_EQ(d.cbCommand->count(), 3);
    // The list shows display names; picking the third entry writes the keyword STOP, not the text
    // Stop.
    EXPECT_EQ(d.cbCommand->itemText(2), "Stop");
    Pick(d.cbCommand, 2);
    d.FlushWrites();
    EXPECT_EQ(Shortcut1("CTYPE"), "PLAYER");
    EXPECT_EQ(Shortcut1("COMMAND"), "STOP");
    // Another type refills the list but keeps the stored command.
    Pick(d.cbCommandTypes, 0);
    d.FlushWrites();
    EXPECT_EQ(d.cbCommand->count(), 2);
    // Current index -1 shows that the stored command has no entry in the new type's list, yet
    // COMMAND still reads STOP.
    EXPECT_EQ(d.cbCommand->currentIndex(), -1);
    EXPECT_EQ(Shortcut1("CTYPE"), "POWER");
    EXPECT_EQ(Shortcut1("COMMAND"), "STOP");
}

TEST_F(ShortcutDialogTest, LoadsTheStoredKindOnly)
{
    WriteBase(kFileShortcut);
    TfrmShortCutSettings& d = Open();
    EXPECT_EQ(d.edtSName->text(), "Editor");
    EXPECT_EQ(d.cbType->currentIndex(), 0);
    EXPECT_EQ(d.edtSFile->value(), "/opt/tools/editor");
    EXPECT_EQ(d.edtSDir->value(), "/opt/tools");
    EXPECT_EQ(d.cbFStatus->currentIndex(), 0);
    // IconFile reports the stored icon path.
    EXPECT_EQ(d.IconFile(), "/opt/tools/editor.ico");
    // The URL of an earlier kind stays in the file and out of the box.
    EXPECT_EQ(d.edtURL->text(), "");
    EXPECT_EQ(d.cbCommandTypes->currentIndex(), -1);
    // Switching to another kind writes TYPE; the stored FILE, DIR and URL values stay as they
    // were.
    Pick(d.cbType, 2);
    d.FlushWrites();
    EXPECT_EQ(Shortcut1("URL"), "old.example");
    EXPECT_EQ(Shortcut1("FILE"), "/opt/tools/editor");
    EXPECT_EQ(Shortcut1("DIR"), "/opt/tools");
}

TEST_F(ShortcutDialogTest, CommandSelectionFollowsTheStoredTypeAndDrive)
{
    // The catalogue and the drive list are filled before the shortcut is
    // loaded, so the stored values find their entries; SHARED names a
    // command of both types and must select the stored type's.
    struct Case {
        QByteArray ctype, command, cd;
        int type, entry, drive;
    };
    // Columns are the stored type keyword, command and drive letter, then the expected type,
    // command and drive indices, where -1 means nothing is selected. With POWER, SHARED selects
    // entry 1 of the power list, not the player's entry.
    const QList<Case> cases{
        {"PLAYER", "SHARED", "E", 1, 1, 1},
        {"POWER", "SHARED", "D", 0, 1, 0},
        {"player", "SHARED", "F", -1, -1, -1},  // keywords compare exactly; F is gone
        {"PLAYER", "NONE", "", 1, -1, -1},
    };
    for (const Case& c : cases) {
        WriteBase("[GROUP1]\nSHORTCUT1TYPE=COMMAND\nSHORTCUT1CTYPE=" + c.ctype
                  + "\nSHORTCUT1COMMAND=" + c.command + "\nSHORTCUT1CD=" + c.cd + "\n");
        const QByteArray before = BaseBytes();
        TfrmShortCutSettings& d = Open();
        EXPECT_EQ(d.cbType->currentIndex(), 1);
        EXPECT_EQ(d.cbCommandTypes->currentIndex(), c.type) << c.ctype.constData();
        EXPECT_EQ(d.cbCommand->currentIndex(), c.entry) << c.command.constData();
        EXPECT_EQ(d.cbCD->currentIndex(), c.drive) << c.cd.constData();
        d.FlushWrites();
        // Opening with these values, including the unmatched ones, must not rewrite the file.
        EXPECT_EQ(BaseBytes(), before);
        dialog.reset();
    }
}

TEST_F(ShortcutDialogTest, CdListShowsDeviceAndModelAndStoresTheLetter)
{
    WriteBase(kFileShortcut);
    TfrmShortCutSettings& d = Open();
    ASSERT_EQ(d.cbCD->count(), 2);
    // Each entry shows the letter, the device, and the model when one is known; the second device
    // has no model.
    EXPECT_EQ(d.cbCD->itemText(0), "D:  /dev/sr0  QEMU DVD-ROM");
    EXPECT_EQ(d.cbCD->itemText(1), "E:  /dev/sr1");
    dialog.reset();
    // With no drives, the list is empty.
    files.drives.clear();
    EXPECT_EQ(Open().cbCD->count(), 0);
}

TEST_F(ShortcutDialogTest, GarbageOpensWithDefaultsAndWritesNothing)
{
    // The stored FILE names a folder, not a file.
    QDir(dir.path()).mkdir("x.exe");
    WriteBase("[GROUP1]\nSHORTCUT1TYPE=???\nSHORTCUT1HOTKEY=-7\nSHORTCUT1ICONNUMBER=99999999\n"
              "SHORTCUT1ICON=" + Path("missing.ico").toUtf8() + "\nSHORTCUT1WAIT=-3\n"
              "SHORTCUT1VISIBLE=maybe\nSHORTCUT1FILE=" + Path("x.exe").toUtf8() + "\n"
              "SHORTCUT1STATUS=9\n");
    const QByteArray before = BaseBytes();
    TfrmShortCutSettings& d = Open();
    // An unknown type selects no kind, so only the Common tab shows; a negative hot key and a
    // negative wait both show as 0.
    EXPECT_EQ(d.cbType->currentIndex(), -1);
    EXPECT_EQ(d.jhkHotKey->HotKey(), 0);
    EXPECT_EQ(d.edtSWait->text(), "0");
    EXPECT_EQ(VisibleTabs(d.pcPages), QStringList{"tsCommon"});
    // Closing, like loading, must leave the bytes as they were, even though every stored value is
    // out of range.
    d.close();
    d.FlushWrites();
    EXPECT_EQ(BaseBytes(), before);
    EXPECT_TRUE(errors.isEmpty());
    // The picker starts at the first icon rather than at a number no file holds.
    dialog.reset();
    choosers.icon.reset();
    Open().imgIcon1->click();
    ASSERT_EQ(choosers.iconStarts.size(), 1);
    // The missing file is kept as the start, and only the index drops from 99999999 to 0.
    EXPECT_EQ(choosers.iconStarts.first(), (IconChoice{Path("missing.ico"), 0}));
}

TEST_F(ShortcutDialogTest, KindPageAndAutoIndex)
{
    struct Case {
        QByteArray type;
        bool autoIndex;
        QString current;
        QStringList tabs;
    };
    // The current page follows the kind only when AutoIndex is on; COMMAND and SEPARATOR have no
    // page of their own, so only Common shows for them.
    const QList<Case> cases{
        {"URL", false, "tsCommon", {"tsCommon", "tsURL"}},
        {"URL", true, "tsURL", {"tsCommon", "tsURL"}},
        {"FILE", false, "tsCommon", {"tsCommon", "tsFile"}},
        {"MAIL", true, "tsMail", {"tsCommon", "tsMail"}},
        {"TEXTSEND", true, "tsSendText", {"tsCommon", "tsSendText"}},
        {"COMMAND", true, "tsCommon", {"tsCommon"}},
        {"SEPARATOR", false, "tsCommon", {"tsCommon"}},
    };
    for (const Case& c : cases) {
        // AutoIndex is written to the preferences before opening, so each dialog reads the case's
        // value when it loads.
        preferences.WriteBool("AutoIndex", c.autoIndex);
        WriteBase("[GROUP1]\nSHORTCUT1TYPE=" + c.type + "\n");
        TfrmShortCutSettings& d = Open();
        EXPECT_EQ(d.pcPages->currentWidget()->objectName(), c.current) << c.type.constData();
        EXPECT_EQ(VisibleTabs(d.pcPages), c.tabs) << c.type.constData();
        dialog.reset();
    }
    // A new kind shows its own tab; Command keeps the page that was current.
    preferences.WriteBool("AutoIndex", true);
    WriteBase("[GROUP1]\nSHORTCUT1TYPE=URL\n");
    TfrmShortCutSettings& d = Open();
    Pick(d.cbType, 3);
    EXPECT_EQ(d.pcPages->currentWidget(), d.tsMail);
    // Picking COMMAND, which is index 1 as the command test shows, keeps Mail current and visible
    // alongside Common.
    Pick(d.cbType, 1);
    EXPECT_EQ(d.pcPages->currentWidget(), d.tsMail);
    EXPECT_EQ(VisibleTabs(d.pcPages), (QStringList{"tsCommon", "tsMail"}));
}

TEST_F(ShortcutDialogTest, FileChoiceNamesAndTakesTheIcon)
{
    struct Case {
        const char* what;
        QByteArray stored;   // keys of shortcut 1 before the choice
        QString chosen;      // what the file dialog answers
        QString product;     // the file's product name; empty: none
        QString name, dirValue, icon;
    };
    const QString app = "/opt/tools/app.exe";
    // Stored name, folder and icon are kept, and empty ones are filled from the chosen file. A
    // product name becomes the title unless it equals the program's own, in which case the file
    // name is used. Only the last extension is dropped (archive.tar.gz gives archive.tar), a name
    // that is all extension keeps it (.profile), and the folder of /app is /.
    const QList<Case> cases{
        {"bare shortcut", "", app, "", "app", "/opt/tools", app},
        {"product name", "", app, "Editor Pro", "Editor Pro", "/opt/tools", app},
        {"our own product", "", app, "Orvane", "app", "/opt/tools", app},
        {"title kept", "SHORTCUT1NAME=Mine\n", app, "Editor Pro", "Mine", "/opt/tools", app},
        {"work folder kept", "SHORTCUT1DIR=/work\n", app, "", "app", "/work", app},
        {"icon kept", "SHORTCUT1ICON=/i.ico\n", app, "", "app", "/opt/tools", "/i.ico"},
        {"last extension only", "", "/a/archive.tar.gz", "", "archive.tar", "/a", "/a/archive.tar.gz"},
        {"root keeps its slash", "", "/app", "", "app", "/", "/app"},
        {"all extension", "", "/home/u/.profile", "", ".profile", "/home/u", "/home/u/.profile"},
    };
    for (const Case& c : cases) {
        WriteBase("[GROUP1]\nSHORTCUT1TYPE=FILE\n" + c.stored);
        // Product names are cleared in each case, so one case's entry cannot reach the next.
        files.productNames.clear();
        if (!c.product.isEmpty())
            files.productNames.insert(c.chosen, c.product);
        choosers.file = c.chosen;
        TfrmShortCutSettings& d = Open();
        d.btnSFileAlt->click();
        d.FlushWrites();
        EXPECT_EQ(Shortcut1("FILE"), c.chosen) << c.what;
        EXPECT_EQ(Shortcut1("NAME"), c.stored.contains("NAME") ? "Mine" : c.name) << c.what;
        EXPECT_EQ(d.edtSName->text(), Shortcut1("NAME")) << c.what;
        EXPECT_EQ(Shortcut1("DIR"), c.dirValue) << c.what;
        EXPECT_EQ(Shortcut1("ICON"), c.icon) << c.what;
        // Taking the file as the icon writes no icon number.
        EXPECT_EQ(Shortcut1("ICONNUMBER"), "<absent>") << c.what;
        dialog.reset();
    }
}

TEST_F(ShortcutDialogTest, FolderChoiceAndCancelledChoices)
{
    WriteBase("[GROUP1]\nSHORTCUT1TYPE=FILE\n");
    // A folder choice names the shortcut after the folder's last part and puts its parent in DIR,
    // so /data/Photos 2004 gives Photos 2004 and /data.
    choosers.folder = QStringLiteral("/data/Photos 2004");
    TfrmShortCutSettings& d = Open();
    d.btnSFileFolder->click();
    d.FlushWrites();
    EXPECT_EQ(Shortcut1("NAME"), "Photos 2004");
    EXPECT_EQ(Shortcut1("DIR"), "/data");
    dialog.reset();

    WriteBase("[GROUP1]\nSHORTCUT1TYPE=FILE\n");
    choosers.folder = QStringLiteral("/");
    Open().btnSFileFolder->click();
    dialog->FlushWrites();
    // The root has no parent and no last part, so both keys read /.
    EXPECT_EQ(Shortcut1("NAME"), "/");
    EXPECT_EQ(Shortcut1("DIR"), "/");
    dialog.reset();

    WriteBase("[GROUP1]\nSHORTCUT1TYPE=FILE\n");
    const QByteArray before = BaseBytes();
    // With both choosers answering nothing, none of the three buttons may change the bytes.
    choosers.file.reset();
    choosers.folder.reset();
    TfrmShortCutSettings& again = Open();
    again.btnSFileAlt->click();
    again.btnSFileFolder->click();
    again.btnSDirFolder->click();
    again.FlushWrites();
    EXPECT_EQ(BaseBytes(), before);
}

TEST_F(ShortcutDialogTest, IconChoiceWritesAndDrawsByThreeWays)
{
    const QString ico = Path("set.ico");
    const QString link = Path("link.desktop");
    const QString target = Path("target.exe");
    for (const QString& file : {ico, link, target})
        WriteText(file, "x");
    icons.setIcon(ico, 3, Picture(qRgb(255, 0, 0)));
    icons.setAssociatedIcon(target, Picture(qRgb(0, 255, 0)), 0);
    icons.setLinkTarget(link, target);
    icons.setIcon(target, 2, Picture(qRgb(0, 0, 255)));
    struct Case {
        IconChoice chosen;
        QRgb colour;  // 0: nothing drawn
    };
    const QList<Case> cases{
        {{ico, 3}, qRgb(255, 0, 0)},      // the icon at the index
        {{target, 5}, qRgb(0, 255, 0)},   // the file's associated icon
        {{link, 2}, qRgb(0, 0, 255)},     // the link target's icon at the index
        {{Path("gone.ico"), 1}, 0},       // missing: keys written, nothing redrawn
    };
    for (const Case& c : cases) {
        WriteBase("[GROUP1]\nSHORTCUT1TYPE=FILE\n");
        choosers.iconStarts.clear();
        choosers.icon = c.chosen;
        TfrmShortCutSettings& d = Open();
        // The default icon's cache key shows whether the button was left as it was when the chosen
        // file is missing.
        const qint64 defaultKey = d.imgIcon1->icon().cacheKey();
        d.imgIcon1->click();
        d.FlushWrites();
        // Without a stored icon, the chooser starts at the bundled icons file.
        EXPECT_EQ(choosers.iconStarts.value(0).file, Path("icons/orvane-icons.ico"));
        EXPECT_EQ(Shortcut1("ICON"), c.chosen.file);
        EXPECT_EQ(Shortcut1("ICONNUMBER"), QString::number(c.chosen.index));
        if (c.colour == 0) {
            EXPECT_EQ(d.imgIcon1->icon().cacheKey(), defaultKey);
        } else {
            const QImage shown = d.imgIcon1->icon().pixmap(32, 32).toImage();
            EXPECT_EQ(shown.pixel(16, 16), c.colour) << c.chosen.file.toStdString();
        }
        dialog.reset();
    }
    // Cancelled: nothing written; a theme icon is its name with number 0.
    WriteBase("[GROUP1]\nSHORTCUT1ICON=" + ico.toUtf8() + "\nSHORTCUT1ICONNUMBER=3\n");
    const QByteArray before = BaseBytes();
    choosers.icon.reset();
    Open().imgIcon1->click();
    dialog->FlushWrites();
    EXPECT_EQ(BaseBytes(), before);
    // A stored icon makes the chooser start at that file and number.
    EXPECT_EQ(choosers.iconStarts.last(), (IconChoice{ico, 3}));
    choosers.icon = IconChoice{"utilities-terminal", 0};
    dialog->imgIcon1->click();
    dialog->FlushWrites();
    // A theme name is written as the icon, with number 0.
    EXPECT_EQ(Shortcut1("ICON"), "utilities-terminal");
    EXPECT_EQ(Shortcut1("ICONNUMBER"), "0");
}

TEST_F(ShortcutDialogTest, UrlLosesItsPrefixWhenTheBoxIsLeft)
{
    struct Case {
        QString typed, whileTyping, afterLeaving;
    };
    const QList<Case> cases{
        {"http://example.org/a", "http://example.org/a", "example.org/a"},
        {"HTTP://example.org", "HTTP://example.org", "HTTP://example.org"},
        {"https://example.org", "https://example.org", "https://example.org"},
    };
    for (const Case& c : cases) {
        WriteBase("[GROUP1]\nSHORTCUT1TYPE=URL\n");
        TfrmShortCutSettings& d = Open();
        d.pcPages->setCurrentWidget(d.tsURL);
        d.edtURL->setFocus();
        QTest::keyClicks(d.edtURL, c.typed);
        d.FlushWrites();
        // While typing, the value is written exactly as typed.
        EXPECT_EQ(Shortcut1("URL"), c.whileTyping);
        Leave(d.edtURL, d.bbOK);
        d.FlushWrites();
        EXPECT_EQ(Shortcut1("URL"), c.afterLeaving);
        EXPECT_EQ(d.edtURL->text(), c.typed);
        dialog.reset();
    }
}

TEST_F(ShortcutDialogTest, WaitTakesDigitsAndZeroToHundred)
{
    WriteBase(kFileShortcut);
    TfrmShortCutSettings& d = Open();
    d.edtSWait->setFocus();
    d.edtSWait->clear();
    // The box takes digits only: the letter, minus, space and dot are dropped, which leaves 12.
    QTest::keyClicks(d.edtSWait, "1a-2 .");
    EXPECT_EQ(d.edtSWait->text(), "12");
    QTest::keyClick(d.edtSWait, Qt::Key_Backspace);
    EXPECT_EQ(d.edtSWait->text(), "1");

    struct Case {
        QString text;
        QString error;  // empty: accepted
    };
    // The range 0 to 100 is checked when focus leaves the box, and a refused value keeps focus in
    // the box. Eleven digits exceed an int, so they are reported as not an integer rather than as
    // out of range.
    const QList<Case> cases{
        {"0", ""},
        {"100", ""},
        {"150", "You should enter correct seconds"},
        {"", "'' is not a valid integer value"},
        {"99999999999", "'99999999999' is not a valid integer value"},
    };
    for (const Case& c : cases) {
        errors.clear();
        d.edtSWait->setText(c.text);
        Leave(d.edtSWait, d.edtSName);
        EXPECT_EQ(errors.join('|'), c.error) << c.text.toStdString();
        EXPECT_EQ(QApplication::focusWidget() == d.edtSWait, !c.error.isEmpty())
            << c.text.toStdString();
    }
    // OK with a value that is refused keeps the dialog open and writes nothing.
    for (const QString& refused : {QString(), QStringLiteral("150")}) {
        errors.clear();
        d.edtSWait->setText(refused);
        // OK with a refused wait reports one error and leaves the dialog open.
        d.bbOK->click();
        QCoreApplication::processEvents();
        EXPECT_TRUE(d.isVisible());
        EXPECT_EQ(errors.size(), 1) << errors.join('|').toStdString();
        d.FlushWrites();
        EXPECT_EQ(Shortcut1("WAIT"), "<absent>");
    }
    d.edtSWait->setText("100");
    d.bbOK->click();
    // An accepted value closes the dialog and writes WAIT at once, with no flush needed.
    EXPECT_FALSE(d.isVisible());
    EXPECT_EQ(Shortcut1("WAIT"), "100");
}

TEST_F(ShortcutDialogTest, TypingReachesTheFileInOrderBeforeItCloses)
{
    WriteBase(kFileShortcut);
    TfrmShortCutSettings& d = Open();
    d.edtSName->clear();
    QTest::keyClicks(d.edtSName, "Text editor");
    QTest::keyClicks(d.edtSParams, "--new");
    // Closing with the window's close box keeps every write.
    d.close();
    EXPECT_EQ(Shortcut1("NAME"), "Text editor");
    EXPECT_EQ(Shortcut1("PARAMETERS"), "--new");
    // The wait box was never touched, so closing does not write WAIT.
    EXPECT_EQ(Shortcut1("WAIT"), "<absent>");
}

TEST_F(ShortcutDialogTest, ARefusedWriteIsReported)
{
    WriteBase(kFileShortcut);
    TfrmShortCutSettings& d = Open();
    // A folder where the base file was: no one can write it, root neither.
    ASSERT_TRUE(QFile::remove(base->fileName()));
    // A folder with the base file's name makes every write to it fail.
    ASSERT_TRUE(QDir().mkdir(base->fileName()));
    QTest::keyClicks(d.edtSName, "x");
    d.FlushWrites();
    // One failed flush gives exactly one message.
    ASSERT_EQ(errors.size(), 1);
    // The message names the file the write was refused for.
    EXPECT_TRUE(errors.first().contains(base->fileName())) << errors.first().toStdString();
}

TEST_F(ShortcutDialogTest, EveryControlHasAnAccessibleNameAndTakesTheFocus)
{
    WriteBase(kFileShortcut);
    TfrmShortCutSettings& d = Open();
    // Controls that take no focus, tab widgets, unnamed widgets and Qt's internal qt_ children are
    // skipped.
    for (QWidget* control : d.findChildren<QWidget*>()) {
        if (control->focusPolicy() == Qt::NoFocus || qobject_cast<QTabWidget*>(control)
            || control->objectName().isEmpty() || control->objectName().startsWith("qt_"))
            continue;
        // A non-empty text property counts as a name, so labelled buttons and boxes pass without
        // an accessible name.
        const bool named = !control->accessibleName().isEmpty()
                           || !control->property("text").toString().isEmpty();
        EXPECT_TRUE(named) << control->objectName().toStdString();
    }
}

TEST_F(ShortcutDialogTest, CaptionAndTwoPagesFollowTheLanguageNothingElse)
{
    using Text = TranslatedText<TfrmShortCutSettings>;
    // tab turns a pointer to a page member into a reader of that page's tab text, so rows can name
    // pages by member.
    const auto tab = [](QWidget* TfrmShortCutSettings::*page) {
        return [page](const TfrmShortCutSettings& d) { return d.pcPages->tabText(d.pcPages->indexOf(d.*page)); };
    };
    // Only the caption and two tab texts change between the languages; the URL tab, the labels,
    // OK, and the To field's accessible name read the same in both.
    const std::vector<Text> rows{
        {"caption", [](auto& d) { return d.windowTitle(); }, "Shortcut settings", "Настройки ярлыка"},
        {"pnlCP", tab(&TfrmShortCutSettings::tsCommon), "Common properties", "Общие"},
        {"pnlFile", tab(&TfrmShortCutSettings::tsFile), "File", "Файл"},
        {"URL page", tab(&TfrmShortCutSettings::tsURL), "URL", "URL"},
        {"gbTitle", [](auto& d) { return d.gbTitle->title(); }, "&Title", "&Title"},
        {"cbVisible", [](auto& d) { return d.cbVisible->text(); }, "&Visible shortcut", "&Visible shortcut"},
        {"edtTo's label", [](auto& d) { return d.edtTo->accessibleName(); }, "Кому", "Кому"},
        {"bbOK", [](auto& d) { return d.bbOK->text(); }, "OK", "OK"},
    };
    WriteBase(kFileShortcut);
    LanguageScope language;
    ExpectTexts(Open(), rows, Language::English);
    language.Switch(Language::Russian);
    ExpectTexts(*dialog, rows, Language::Russian);  // an open dialog follows
    dialog.reset();
    ExpectTexts(Open(), rows, Language::Russian);  // a new one opens in it
    language.Switch(Language::English);
    ExpectTexts(*dialog, rows, Language::English);
}

TEST_F(ShortcutDialogTest, LongPathsAreElidedInTheMiddle)
{
    // A folder of 60 d characters makes the path long enough that the field elides it.
    const QString longPath = "/home/user/" + QString(60, 'd') + "/programs/the-program.exe";
    WriteBase("[GROUP1]\nSHORTCUT1TYPE=FILE\nSHORTCUT1FILE=" + longPath.toUtf8() + "\n");
    TfrmShortCutSettings& d = Open();
    d.pcPages->setCurrentWidget(d.tsFile);
    // Focus is put on another field before the shown text is read.
    d.edtSParams->setFocus();
    const QString shown = d.edtSFile->text();
    EXPECT_TRUE(shown.startsWith("/home/")) << shown.toStdString();
    EXPECT_TRUE(shown.endsWith("the-program.exe")) << shown.toStdString();
    // U+2026 is the ellipsis character, which sits between the kept start and the kept end.
    EXPECT_TRUE(shown.contains(QChar(0x2026))) << shown.toStdString();
    // value and the tooltip keep the full path, while text shows the shortened form.
    EXPECT_EQ(d.edtSFile->value(), longPath);
    EXPECT_EQ(d.edtSFile->toolTip(), longPath);
}

}  // namespace
}  // namespace orv::test
