/*
 * Drives the run dialog with real key and mouse events against a recording launch platform, then
 * checks what the platform was asked to start. Each test builds a dialog on the fixture's shell,
 * types into its command edit, confirms or cancels, and compares the recorded calls and the dialog
 * result.
 */
#include "dialogs/TfrmRunDialog.h"
#include "platform/recording/RecordingLaunchPlatform.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

namespace orv {
namespace {

// Returns the first child push button whose text matches exactly, or null when none does.
QPushButton* Button(QDialog& dialog, const QString& text)
{
    for (auto* button : dialog.findChildren<QPushButton*>())
        if (button->text() == text)
            return button;
    return nullptr;
}

class RunDialog : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        // Static because QApplication keeps referring to argc and argv for as long as it lives.
        static int argc = 1;
        static char name[] = "launch_run_dialog_test";
        static char* argv[] = {name, nullptr};
        app = new QApplication(argc, argv);
    }
    static inline QApplication* app = nullptr;
    platform::RecordingLaunchPlatform platform;
};

TEST_F(RunDialog, StartsTheTypedCommandLineAndCloses)
{
    TfrmRunDialog dialog("Orvane - Launcher", platform.shell());
    EXPECT_EQ(dialog.windowTitle(), "Orvane - Launcher");
    dialog.show();
    QPushButton* ok = Button(dialog, "OK");
    ASSERT_NE(ok, nullptr);
    EXPECT_FALSE(ok->isEnabled()) << "nothing typed yet";
    // A quoted path containing a space, plus a quoted argument: the recorded call shows the quotes
    // removed and the inner spaces kept, giving three arguments.
    QTest::keyClicks(dialog.commandEdit(), R"("/opt/My Tool/run" --open "a b")");
    EXPECT_TRUE(ok->isEnabled());
    QTest::keyClick(dialog.commandEdit(), Qt::Key_Return);
    EXPECT_EQ(platform.calls(), QStringList{"StartCommandLine(/opt/My Tool/run, --open, a b)"});
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
}

TEST_F(RunDialog, CancelStartsNothing)
{
    TfrmRunDialog dialog("Orvane - Launcher", platform.shell());
    dialog.show();
    QTest::keyClicks(dialog.commandEdit(), "xterm");
    QTest::mouseClick(Button(dialog, "Cancel"), Qt::LeftButton);
    EXPECT_TRUE(platform.calls().isEmpty());
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
}

}  // namespace
}  // namespace orv
