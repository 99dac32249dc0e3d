/*
 * Drives the app bar's shortcut menu. A right press on a button picks its shortcut, Edit Shortcut
 * then opens the modal settings dialog, and Remove Shortcut deletes the shortcut from the base
 * file. The tests check the base file, the buttons and the hot keys registered afterwards. One
 * test also checks the dialog's caption in both languages.
 */
#include "../app/BarFixture.h"
#include "../app/LanguageScope.h"

#include "app/BarToolBar.h"
#include "dialogs/TfrmShortCutSettings.h"
#include "shell/THotKeyEdit.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <functional>

namespace orv::test {
namespace {

class BarEditingTest : public BarFixture {
protected:
    // Runs act on the modal shortcut dialog once it is up, then lets it go.
    static void WhenDialogOpens(std::function<void(TfrmShortCutSettings&)> act)
    {
        // The zero-delay timer fires only once trigger() has started the dialog's modal loop, so
        // the dialog is then the active modal widget. Closing it ends that loop and lets trigger()
        // return. A failed ASSERT here leaves only this lambda.
        QTimer::singleShot(0, [act = std::move(act)] {
            auto* dialog = qobject_cast<TfrmShortCutSettings*>(QApplication::activeModalWidget());
            ASSERT_NE(dialog, nullptr);
            act(*dialog);
            if (dialog->isVisible())
                dialog->close();
        });
    }
    // Finds the button by its Tag, which is the shortcut's number, not its place on the bar.
    static BarButton* ButtonOf(TfrmAppBar& bar, int shortcut) { return ButtonWithTag(*bar.tbShortCuts, shortcut); }
};

TEST_F(BarEditingTest, EditShortcutEditsTheButtonsShortcutAndItsHotKeyWorksAtOnce)
{
    WriteBase("[GROUPS]\nGROUPSVALUE=1\nGROUP1SHORTCUTS=3\n[GROUP1]\n"
              "SHORTCUT1NAME=One\nSHORTCUT2NAME=Two\nSHORTCUT3NAME=Three\n");
    TfrmAppBar& bar = BuiltBar();
    EXPECT_TRUE(hotKeys.Registrations().isEmpty());
    // The right press makes shortcut 2 current, and mnuES then acts on that shortcut.
    bar.ToolButton1MouseDown(ButtonOf(bar, 2), Qt::RightButton);
    QString seen;
    WhenDialogOpens([&](TfrmShortCutSettings& dialog) {
        seen = dialog.edtSName->text();
        dialog.edtSName->setText("Second");
        QTest::keyClick(dialog.jhkHotKey, Qt::Key_K, Qt::ControlModifier | Qt::AltModifier);
        dialog.bbOK->click();
    });
    // Blocks until the lambda above has closed the dialog, so the checks that follow see its
    // result.
    bar.ShortcutButton.mnuES->trigger();
    EXPECT_EQ(seen, "Two");
    EXPECT_EQ(bar.CurrentShortcut, 2);
    EXPECT_EQ(IniFile(files.base()).readString("GROUP1", "SHORTCUT2NAME", {}), "Second");
    EXPECT_TRUE(ButtonOf(bar, 2)->Hint().startsWith("Second"));
    // Registered again by the preference pass: the new key launches.
    ASSERT_EQ(hotKeys.Registrations().size(), 1);
    EXPECT_EQ(hotKeys.Registrations().first().virtualKey, unsigned('K'));
    EXPECT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
}

TEST_F(BarEditingTest, DialogsTakeTheBarsLanguage)
{
    WriteBase("[GROUPS]\nGROUPSVALUE=1\nGROUP1SHORTCUTS=1\n[GROUP1]\nSHORTCUT1NAME=One\n");
    // Resets the program to English when the test ends, whichever language the last pass left
    // active.
    const LanguageScope language;
    for (const auto& [keys, caption] : {std::pair{"ELng=0\nRLng=1\n", "Настройки ярлыка"},
                                        std::pair{"ELng=1\nRLng=0\n", "Shortcut settings"}}) {
        // The preferences are written before BuiltBar is called, so the bar used in this pass
        // reads the language just written.
        WritePreferences(keys);
        TfrmAppBar& bar = BuiltBar();
        bar.ToolButton1MouseDown(ButtonOf(bar, 1), Qt::RightButton);
        QString seen;
        WhenDialogOpens([&](TfrmShortCutSettings& dialog) { seen = dialog.windowTitle(); });
        bar.ShortcutButton.mnuES->trigger();
        EXPECT_EQ(seen, caption);
    }
}

TEST_F(BarEditingTest, RemoveShortcutRemovesTheNumberedShortcutWhateverItsPlace)
{
    // In launch-count order shortcut 2 stands first on the bar.
    WritePreferences("Mode2=1\n");
    // Only shortcut 2 has a launch count, so Mode2 ranks it first. Shortcut 4 carries the only hot
    // key, which must follow it down to number 3.
    WriteBase("[GROUPS]\nGROUPSVALUE=1\nGROUP1SHORTCUTS=4\n[GROUP1]\n"
              "SHORTCUT1NAME=One\nSHORTCUT2NAME=Two\nSHORTCUT2LAUNCHED=9\n"
              "SHORTCUT3NAME=Three\nSHORTCUT4NAME=Four\nSHORTCUT4HOTKEY=49227\n");
    TfrmAppBar& bar = BuiltBar();
    ASSERT_EQ(bar.tbShortCuts->Buttons().first()->Tag(), 2);
    bar.ToolButton1MouseDown(bar.tbShortCuts->Buttons().first(), Qt::RightButton);
    bar.ShortcutButton.mnuRS->trigger();
    const IniFile base(files.base());
    // Removing number 2 shifts 3 and 4 down to 2 and 3, and the count drops from 4 to 3.
    EXPECT_EQ(base.readString("GROUPS", "GROUP1SHORTCUTS", {}), "3");
    EXPECT_EQ(base.readString("GROUP1", "SHORTCUT2NAME", {}), "Three");
    EXPECT_EQ(base.readString("GROUP1", "SHORTCUT3NAME", {}), "Four");
    EXPECT_EQ(bar.tbShortCuts->Buttons().size(), 3);
    // The hot key moved down with its shortcut and is registered again.
    ASSERT_EQ(hotKeys.Registrations().size(), 1);
    const auto registration = hotKeys.Registrations().first();
    EXPECT_EQ(registration.virtualKey, unsigned('K'));
    // Pressing the registered combination must be accepted, showing the moved key was registered
    // again and not just rewritten in the file.
    EXPECT_TRUE(hotKeys.Press(registration.modifiers, registration.virtualKey));
    EXPECT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
}

}  // namespace
}  // namespace orv::test
