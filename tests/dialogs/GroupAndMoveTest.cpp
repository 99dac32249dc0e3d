/*
 * Drives the group settings dialog and the destination-group chooser against a base file that is
 * written fresh for each case. The checks cover which key each control writes, that opening and
 * accepting with no edits leaves the file byte-identical, how the icon chooser's answer is stored
 * and drawn, and which texts follow the interface language. GroupDialogTest keeps the open dialog
 * in a member, so a case can destroy it before the next case rewrites the base. MoveDialogTest
 * instead runs the chooser modally and acts on it from a zero-delay timer, because Execute does
 * not return until the dialog closes.
 */
#include "DialogFixture.h"
#include "tests/app/LanguageScope.h"

#include "dialogs/TfrmGroupSettings.h"
#include "dialogs/TfrmShortCutMove.h"

#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <functional>

namespace orv::test {
namespace {

class GroupDialogTest : public DialogFixture {
protected:
    // Builds the settings dialog for group 1 and shows it; assigning to the member destroys any
    // dialog held before, and the returned reference stays valid until dialog is reset.
    TfrmGroupSettings& Open()
    {
        dialog = std::make_unique<TfrmGroupSettings>(Context(), 1);
        dialog->show();
        return *dialog;
    }
    std::unique_ptr<TfrmGroupSettings> dialog;
};

TEST_F(GroupDialogTest, EachHandlerWritesItsKey)
{
    struct Case {
        const char* key;
        std::function<void(TfrmGroupSettings&)> act;
        QString value;
    };
    const QList<Case> cases{
        {"GROUPNAME", [](auto& d) {
             // Pressing End before typing puts the s after the loaded Tools, which gives Toolss.
             QTest::keyClick(d.edtGName, Qt::Key_End);
             QTest::keyClicks(d.edtGName, "s");
         }, "Toolss"},
        {"GROUPNAME", [](auto& d) { d.edtGName->clear(); }, ""},
        {"GROUPVISIBLE", [](auto& d) { d.cbVisible->click(); }, "0"},
        {"GROUPTYPE", [](auto& d) { d.rbSep->click(); }, "SEPARATOR"},
        {"GROUPTYPE", [](auto& d) { d.rbNotSep->click(); }, "NORMAL"},
    };
    for (const Case& c : cases) {
        // Every case starts from the same base, so one case's writes cannot leak into the next;
        // the GROUP1SHORTCUTS check shows that a handler leaves the other keys alone.
        WriteBase("[GROUPS]\nGROUPSVALUE=1\n[GROUP1]\nGROUPNAME=Tools\nGROUP1SHORTCUTS=0\n");
        TfrmGroupSettings& d = Open();
        c.act(d);
        // The value is read back after OK, so the check covers what the dialog has written by the
        // time it is accepted.
        d.bbOK->click();
        EXPECT_EQ(Stored("GROUP1", c.key), c.value) << c.key;
        EXPECT_EQ(Stored("GROUP1", "GROUP1SHORTCUTS"), "0");
        // The dialog is destroyed before the next case rewrites the base.
        dialog.reset();
    }
}

TEST_F(GroupDialogTest, LoadsWithoutWriting)
{
    struct Case {
        QByteArray stored;
        bool visible, separator;
    };
    // The cases are a hidden group, an exact SEPARATOR, a lower-case spelling that must not count,
    // an out-of-range number with a missing icon file and an unreadable visible flag, and an empty
    // section. The last three all fall back to a visible normal group.
    const QList<Case> cases{
        {"GROUPVISIBLE=0\n", false, false},
        {"GROUPTYPE=SEPARATOR\n", true, true},
        {"GROUPTYPE=separator\n", true, false},  // exact word only
        {"GROUPICONNUMBER=99999999\nGROUPICON=/gone.ico\nGROUPVISIBLE=x\n", true, false},
        {"", true, false},
    };
    for (const Case& c : cases) {
        WriteBase("[GROUP1]\n" + c.stored);
        // Raw bytes are kept so that comparing them after OK proves loading and accepting wrote
        // nothing, not even a reformatted copy.
        const QByteArray before = BaseBytes();
        TfrmGroupSettings& d = Open();
        EXPECT_EQ(d.cbVisible->isChecked(), c.visible) << c.stored.constData();
        EXPECT_EQ(d.rbSep->isChecked(), c.separator) << c.stored.constData();
        EXPECT_EQ(d.rbNotSep->isChecked(), !c.separator) << c.stored.constData();
        d.bbOK->click();
        EXPECT_EQ(BaseBytes(), before) << c.stored.constData();
        dialog.reset();
    }
}

TEST_F(GroupDialogTest, IconChoiceWritesFileThenNumberAndDraws)
{
    const QString ico = Path("set.ico");
    WriteText(ico, "x");
    // The icon source holds a solid red picture at index 4 of the file, so one pixel is enough to
    // tell whether it was drawn.
    icons.setIcon(ico, 4, Picture(qRgb(255, 0, 0)));
    WriteBase("[GROUP1]\n");
    // The icon chooser answers with this file and index; iconStarts records where each chooser
    // call began.
    choosers.icon = IconChoice{ico, 4};
    TfrmGroupSettings& d = Open();
    d.imgGIcon->click();
    // Writes are flushed before the keys are read back.
    d.FlushWrites();
    // A group with no stored icon starts the chooser at index 0 of the bundled icons file.
    EXPECT_EQ(choosers.iconStarts.value(0), (IconChoice{Path("icons/orvane-icons.ico"), 0}));
    EXPECT_EQ(Stored("GROUP1", "GROUPICON"), ico);
    EXPECT_EQ(Stored("GROUP1", "GROUPICONNUMBER"), "4");
    // Sampling the centre pixel of a 32x32 rendering checks that the red picture was drawn, not
    // only stored.
    EXPECT_EQ(d.imgGIcon->icon().pixmap(32, 32).toImage().pixel(16, 16), qRgb(255, 0, 0));
    // Drawn again when the dialog opens on a group that has it.
    dialog.reset();
    EXPECT_EQ(Open().imgGIcon->icon().pixmap(32, 32).toImage().pixel(16, 16), qRgb(255, 0, 0));
}

TEST_F(GroupDialogTest, OnlyTheCaptionFollowsTheLanguage)
{
    using Text = TranslatedText<TfrmGroupSettings>;
    // Each row names a text, how to read it, and its English and Russian forms; rows whose two
    // forms are equal prove that the text stays unchanged when the language switches.
    const std::vector<Text> rows{
        {"caption", [](auto& d) { return d.windowTitle(); }, "Group settings", "Настройки группы"},
        {"gbTitle", [](auto& d) { return d.gbTitle->title(); }, "&Title", "&Title"},
        {"rbSep", [](auto& d) { return d.rbSep->text(); }, "&Separator", "&Separator"},
        {"bbHelp", [](auto& d) { return d.bbHelp->text(); }, "He&lp", "He&lp"},
    };
    WriteBase("[GROUP1]\n");
    LanguageScope language;
    ExpectTexts(Open(), rows, Language::English);
    language.Switch(Language::Russian);
    // The same open dialog is checked again after the switch, so retranslation has to happen while
    // it is open, not only when it is built.
    ExpectTexts(*dialog, rows, Language::Russian);
    dialog.reset();
    // A dialog opened while Russian is active must come up in Russian.
    ExpectTexts(Open(), rows, Language::Russian);
    language.Switch(Language::English);
    ExpectTexts(*dialog, rows, Language::English);
}

class MoveDialogTest : public DialogFixture {
protected:
    // Runs the dialog modally; then, with the event loop running, does act.
    std::optional<OrvNumber> Run(const std::function<void(TfrmShortCutMove&)>& act)
    {
        // The dialog lives in this stack frame, and the timer is parented to it, so the callback
        // cannot run after the dialog is gone.
        TfrmShortCutMove move(Context());
        // A zero timeout fires once the modal loop inside Execute is running, so act sees a shown
        // dialog.
        QTimer::singleShot(0, &move, [&] {
            act(move);
            // If act left the dialog open, it is closed here so that Execute returns and the test
            // cannot hang.
            if (move.isVisible())
                move.close();
        });
        return move.Execute();
    }
};

TEST_F(MoveDialogTest, ResultWithAndWithoutOk)
{
    // Three groups are stored: a named one, a hidden one and a separator. The list is still
    // expected to hold all three.
    WriteBase("[GROUPS]\nGROUPSVALUE=3\n[GROUP1]\nGROUPNAME=First\n"
              "[GROUP2]\nGROUPNAME=Hidden\nGROUPVISIBLE=0\n[GROUP3]\nGROUPTYPE=SEPARATOR\n");
    const QByteArray before = BaseBytes();
    struct Case {
        const char* what;
        std::function<void(TfrmShortCutMove&)> act;
        std::optional<OrvNumber> result;
    };
    // OK and Return give the 1-based number of the current row; closing or Escape gives no number.
    const QList<Case> cases{
        {"OK on the first entry", [](auto& d) { d.btnOK->click(); }, OrvNumber(1)},
        {"Enter on the third",
         [](auto& d) {
             // Row 2 is the third group, so the expected result is OrvNumber(3).
             d.lbGroups->setCurrentRow(2);
             QTest::keyClick(&d, Qt::Key_Return);
         },
         OrvNumber(3)},
        {"closed", [](auto& d) { d.close(); }, std::nullopt},
        {"Escape", [](auto& d) { QTest::keyClick(&d, Qt::Key_Escape); }, std::nullopt},
    };
    for (const Case& c : cases) {
        std::optional<OrvNumber> result = Run([&](TfrmShortCutMove& d) {
            EXPECT_EQ(d.lbGroups->count(), 3);
            EXPECT_EQ(d.lbGroups->item(0)->text(), "First");
            // Every run starts on the first row.
            EXPECT_EQ(d.lbGroups->currentRow(), 0);
            c.act(d);
        });
        EXPECT_EQ(result, c.result) << c.what;
    }
    // None of the four runs changes the base file; choosing a group only returns its number.
    EXPECT_EQ(BaseBytes(), before);
}

TEST_F(MoveDialogTest, NoGroupsChoosesNothing)
{
    // A count of zero leaves the list empty, so OK returns no group.
    WriteBase("[GROUPS]\nGROUPSVALUE=0\n");
    EXPECT_EQ(Run([](auto& d) { d.btnOK->click(); }), std::nullopt);
    // A negative count is treated like zero.
    WriteBase("[GROUPS]\nGROUPSVALUE=-5\n");
    EXPECT_EQ(Run([](auto& d) { d.btnOK->click(); }), std::nullopt);
}

TEST_F(MoveDialogTest, CaptionAndOkHintFollowTheLanguage)
{
    using Text = TranslatedText<TfrmShortCutMove>;
    // Only the caption and the OK button's tooltip are translated; the OK and Help labels stay the
    // same in both languages.
    const std::vector<Text> rows{
        {"caption", [](auto& d) { return d.windowTitle(); }, "Select Destination Group",
         "Выберите группу для действия"},
        {"btnOK hint", [](auto& d) { return d.btnOK->toolTip(); }, "Close window", "Закрыть окно"},
        {"btnOK", [](auto& d) { return d.btnOK->text(); }, "OK", "OK"},
        {"bbHelp", [](auto& d) { return d.bbHelp->text(); }, "Help", "Help"},
    };
    WriteBase("[GROUPS]\nGROUPSVALUE=1\n[GROUP1]\nGROUPNAME=First\n");
    LanguageScope language;
    {
        // This dialog is only shown, not run, and it is destroyed at the end of the block, before
        // the modal run.
        TfrmShortCutMove move(Context());
        move.show();
        ExpectTexts(move, rows, Language::English);
        language.Switch(Language::Russian);
        ExpectTexts(move, rows, Language::Russian);
    }
    // The modal run opens while Russian is active, so the new dialog must start in Russian and
    // then switch back while open. act never clicks OK, so Run closes the dialog and the result is
    // empty.
    const auto opened = Run([&](TfrmShortCutMove& move) {
        ExpectTexts(move, rows, Language::Russian);
        language.Switch(Language::English);
        ExpectTexts(move, rows, Language::English);
    });
    EXPECT_EQ(opened, std::nullopt);
}

}  // namespace
}  // namespace orv::test
