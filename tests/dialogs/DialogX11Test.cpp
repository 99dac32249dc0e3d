// The shortcut dialog on a real X server, driven by real key presses
// (xdotool, through XTest): typing, mnemonics, the hot-key field, the
// digits-only Wait box and Enter for OK.
#include "DialogFixture.h"

#include "dialogs/TfrmShortCutSettings.h"
#include "shell/THotKeyEdit.h"
#include "tests/support/XSession.h"

#include <QApplication>
#include <QLineEdit>

namespace orv::test {
namespace {

using DialogX11Test = DialogFixture;

void Keys(const QStringList& arguments) { Run(QStringLiteral("xdotool"), arguments); }

TEST_F(DialogX11Test, RealKeysReachTheFileBeforeTheDialogCloses)
{
    WriteBase("[GROUPS]\nGROUPSVALUE=1\nGROUP1SHORTCUTS=1\n[GROUP1]\n"
              "SHORTCUT1NAME=Old\nSHORTCUT1TYPE=FILE\n");
    TfrmShortCutSettings dialog(Context(), 1, 1);
    dialog.show();
    ASSERT_TRUE(WaitFor([&] { return dialog.isActiveWindow() && dialog.edtSName->hasFocus(); }));

    Keys({"key", "--clearmodifiers", "ctrl+a"});
    Keys({"type", "--delay", "20", "Typed title"});
    ASSERT_TRUE(WaitFor([&] { return dialog.edtSName->text() == "Typed title"; }));

    Keys({"key", "alt+w"});
    ASSERT_TRUE(WaitFor([&] { return dialog.edtSWait->hasFocus(); }));
    Keys({"key", "ctrl+a", "BackSpace"});
    Keys({"type", "--delay", "20", "1x5"});
    ASSERT_TRUE(WaitFor([&] { return dialog.edtSWait->text() == "15"; }))
        << dialog.edtSWait->text().toStdString();

    Keys({"key", "alt+h"});
    ASSERT_TRUE(WaitFor([&] { return dialog.jhkHotKey->hasFocus(); }));
    // The field takes every combination, Alt+letters too; Enter alone
    // still presses OK.
    Keys({"key", "ctrl+alt+k"});
    ASSERT_TRUE(WaitFor([&] { return dialog.jhkHotKey->HotKey() == (0x4000 | 0x8000 | 'K'); }));

    Keys({"key", "Return"});
    ASSERT_TRUE(WaitFor([&] { return !dialog.isVisible(); }));
    EXPECT_EQ(Shortcut1("NAME"), "Typed title");
    EXPECT_EQ(Shortcut1("HOTKEY"), QString::number(0x4000 | 0x8000 | 'K'));
    EXPECT_EQ(Shortcut1("WAIT"), "15");
    EXPECT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
}

}  // namespace
}  // namespace orv::test
