/*
 * Checks how an autostart entry is judged to start this program, and how the main preferences page
 * reflects that. The lookup runs under a scratch home, so the entry path resolves inside it. The
 * table test writes entry variants and asks AutostartStartsProgram about each one. The dialog test
 * edits the entry between page visits.
 */
#include "PreferencesFixture.h"

#include "dialogs/preferences/AutostartEntry.h"
#include "dialogs/preferences/PageMain.h"
#include "tests/support/ScratchHome.h"

#include <QCheckBox>
#include <QDir>

namespace orv::test {
namespace {

// A temporary home: the autostart folder is looked up through it.
class AutostartTest : public PreferencesFixture {
protected:
    void SetUp() override
    {
        // The tests write the entry into this folder, so the folder is created first.
        ASSERT_TRUE(QDir(home.path()).mkpath(".config/autostart"));
        // An empty file at the program path gives the Exec lines an existing file to name.
        Put(program, "");
    }
    QString Entry() const { return home.filePath(".config/autostart/orvane.desktop"); }

    ScratchHome home;
    QString program = path("orvane");
};

TEST_F(AutostartTest, TheEntryCountsWhenItStartsThisVeryProgram)
{
    EXPECT_EQ(AutostartEntryPath(), Entry());
    struct Case {
        QByteArray lines;
        bool starts;
    };
    const QByteArray exec = program.toUtf8();
    // A quoted path with arguments and an env prefix still count, while Hidden=true cancels the
    // entry. A bare name, another program or a missing Exec line do not count.
    for (const Case& c : std::initializer_list<Case>{
             {"Exec=" + exec + "\n", true},
             {"Exec=\"" + exec + "\" --quiet\n", true},
             {"Exec=env QT_SCALE_FACTOR=2 " + exec + "\n", true},
             {"Exec=" + exec + "\nHidden=true\n", false},
             {"Exec=" + exec + "\nHidden=false\n", true},
             {"Exec=orvane\n", false},  // a name on the PATH may be another copy
             {"Exec=/usr/bin/true\n", false},
             {"Name=Orvane\n", false}}) {
        Put(Entry(), "[Desktop Entry]\nType=Application\n" + c.lines);
        EXPECT_EQ(AutostartStartsProgram(Entry(), program), c.starts) << c.lines.toStdString();
    }
    // A missing entry and a directory standing at the entry path both read as not starting the
    // program.
    QFile::remove(Entry());
    EXPECT_FALSE(AutostartStartsProgram(Entry(), program));
    ASSERT_TRUE(QDir().mkpath(Entry()));
    EXPECT_FALSE(AutostartStartsProgram(Entry(), program));
}

TEST_F(AutostartTest, TheHiddenBoxMirrorsTheEntryEachTimeTheMainPageShows)
{
    // As scripts/install-desktop-entry.sh --autostart writes it.
    Put(Entry(), "[Desktop Entry]\nType=Application\nName=Orvane\nExec=" + program.toUtf8() + "\n");
    TfrmPreferences& dialog = Dialog();
    ShowNode(4);
    EXPECT_TRUE(dialog.tsMain->cbAutoRun->isChecked());
    EXPECT_FALSE(dialog.tsMain->cbAutoRun->isVisibleTo(&dialog));
    QFile::remove(Entry());
    // Leaving for node 5 and coming back shows that the box is read again on each visit, not only
    // when the dialog opens.
    ShowNode(5);
    ShowNode(4);
    EXPECT_FALSE(dialog.tsMain->cbAutoRun->isChecked());
}

}  // namespace
}  // namespace orv::test
