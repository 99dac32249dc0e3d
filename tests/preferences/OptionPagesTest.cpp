/*
 * Tests the preferences dialog's option pages through PreferencesFixture. Each test may first seed
 * the per-user files, then create and show the dialog with Dialog() and switch pages with
 * ShowNode. It drives controls by click, keystroke or setter, and then reads back the preferences,
 * info-block, activation and log files, along with the recorded errors, messages and launch calls.
 * Order matters in several tests: some keys are written only once their page has been shown, and
 * others only when Close() destroys the dialog.
 */
#include "PreferencesFixture.h"

#include "dialogs/preferences/PageAutoShutdown.h"
#include "dialogs/preferences/PageClock.h"
#include "dialogs/preferences/PageFloatingWindow.h"
#include "dialogs/preferences/PageInfoBlocks.h"
#include "dialogs/preferences/PageLog.h"
#include "dialogs/preferences/PageMain.h"
#include "dialogs/preferences/PageMainPanel.h"
#include "shell/THotKeyEdit.h"
#include "store/controls/StoreCheckbox.h"
#include "store/controls/StoreCombobox.h"
#include "store/controls/StoreEdit.h"
#include "tests/dialogs/VersionFixtures.h"

#include <QApplication>
#include <QButtonGroup>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QTest>

#include <sys/stat.h>

namespace orv::test {
namespace {

using OptionPagesTest = PreferencesFixture;

// What an empty set of files holds after the dialog was opened and closed:
// each bound control's design value, the opacities' defaults, the language.
TEST_F(OptionPagesTest, OpenAndCloseWithEmptyFilesStoresTheDesignValues)
{
    Dialog();
    ShowNode(4);  // Main: the language is set as by a click
    // Close() destroys the dialog, so the rows below include keys that are written only while it
    // closes, not just those written by the controls.
    Close();
    struct Expected {
        bool infoBlock;
        const char* key;
        const char* value;
    };
    // "<absent>" is the fallback of Pref and InfoPref, so it means the key is missing from the
    // file, while "" means the key was written with an empty value. Menu_HK, FW_Size and
    // ClockStyle are not written by merely opening and closing the dialog.
    for (const Expected& e : std::initializer_list<Expected>{
             {false, "Logs", "1"},         {false, "TrayIcon", "1"},    {false, "MainPanel", "1"},
             {false, "Hide", "0"},         {false, "AOT", "1"},         {false, "Hints", "1"},
             {false, "ShowG_S", "1"},      {false, "BottomAlign", "0"}, {false, "Sliding", "1"},
             {false, "SlideTime", "200"},  {false, "AB", "255"},        {false, "FWAB", "255"},
             {false, "Floating window", "0"}, {false, "FWAOT", "1"},    {false, "Mode2", "0"},
             {false, "UsableRight", "0"},  {false, "ShortCutExec", "1"}, {false, "Windows", "0"},
             {false, "ORV_Tech", "0"},     {false, "ELng", "1"},        {false, "RLng", "0"},
             {false, "Menu_HK", "<absent>"}, {false, "FW_Size", "<absent>"},
             {true, "CalcWidth", ""},      {true, "CalcRound", "1"},    {true, "CalcRoundValue", ""},
             {true, "CLWidth", ""},        {true, "CLHistory", ""},     {true, "CLappend", "1"},
             {true, "CLdropdown", "1"},    {true, "KSWidth", ""},       {true, "KSNL", "1"},
             {true, "KSCL", "1"},          {true, "KSSL", "1"},         {true, "ClockWidth", "100"},
             {true, "UPWidth", "100"},     {true, "UPText", "Uptime:"}, {true, "HNWidth", "100"},
             {true, "HNHost", "1"},        {true, "HNUser", "1"},       {true, "HNIP", "1"},
             {true, "ClockStyle", "<absent>"}}) {
        // The flag picks which of the two stores the row is read from, and streaming the key names
        // the failing row.
        EXPECT_EQ(e.infoBlock ? InfoPref(e.key) : Pref(e.key), e.value) << e.key;
    }
    EXPECT_TRUE(errors.isEmpty());
}

TEST_F(OptionPagesTest, BoundControlsWriteEveryChange)
{
    struct Case {
        const char* control;
        bool infoBlock;
        const char* key;
    };
    TfrmPreferences& dialog = Dialog();
    for (const Case& c : std::initializer_list<Case>{
             {"scbTray", false, "TrayIcon"}, {"scbAppBar", false, "MainPanel"}, {"scbHide", false, "Hide"},
             {"scbAOT", false, "AOT"}, {"scbHints", false, "Hints"}, {"ascShowGRSH", false, "ShowG_S"},
             {"ascBottom", false, "BottomAlign"}, {"scbSliding", false, "Sliding"},
             {"scbFW", false, "Floating window"}, {"cbFWAOT", false, "FWAOT"}, {"ascLog", false, "Logs"},
             {"scbMode2", false, "Mode2"}, {"ascUsableRight", false, "UsableRight"},
             {"ascDecimal", true, "CalcRound"}, {"ascAutoAppend", true, "CLappend"},
             {"ascDropDown", true, "CLdropdown"}, {"ascSComp", true, "HNHost"}, {"ascSUser", true, "HNUser"},
             {"ascShowIP", true, "HNIP"}}) {
        auto* box = dialog.findChild<TAHMStoreCheckbox*>(c.control);
        ASSERT_NE(box, nullptr) << c.control;
        box->click();
        // The expected value comes from the state after the click, so the check holds whichever
        // way the box started; it proves the click itself wrote the key.
        const QString expected = box->isChecked() ? "1" : "0";
        EXPECT_EQ(c.infoBlock ? InfoPref(c.key) : Pref(c.key), expected) << c.control;
    }
    for (auto [control, infoBlock, key] :
         {std::tuple{"sedtSlideTime", false, "SlideTime"}, std::tuple{"aseCalcWidth", true, "CalcWidth"},
          std::tuple{"aseDecimal", true, "CalcRoundValue"}, std::tuple{"aseCMdWidth", true, "CLWidth"},
          std::tuple{"aseHistory", true, "CLHistory"}, std::tuple{"aseKSWidth", true, "KSWidth"},
          std::tuple{"aseWidth", true, "ClockWidth"}, std::tuple{"aseUPWidth", true, "UPWidth"},
          std::tuple{"aseUPText", true, "UPText"}, std::tuple{"aseHNWidth", true, "HNWidth"}}) {
        auto* edit = dialog.findChild<TAHMStoreEdit*>(control);
        ASSERT_NE(edit, nullptr) << control;
        // The edit is cleared and "12" is typed one key at a time, so the stored "12" shows that
        // the key follows each change and ends with the full text.
        edit->clear();
        QTest::keyClicks(edit, "12");
        EXPECT_EQ(infoBlock ? InfoPref(key) : Pref(key), "12") << control;
    }
    auto* style = dialog.findChild<TAHMStoreCombobox*>("ascClockStyle");
    // The combobox stores the item's text, not its index.
    style->setCurrentIndex(style->findText("Revolving Drum"));
    EXPECT_EQ(InfoPref("ClockStyle"), "Revolving Drum");
}

TEST_F(OptionPagesTest, GarbageValuesShowTheDesignStateAndCloseWithUsableOnes)
{
    // Every value here has the wrong form or lies out of range, so the dialog must fall back on
    // what it can show.
    PutPreferences("TrayIcon=yes\nSlideTime=abc\nAB=999\nFWAB=12\nFW_Size=7\n");
    PutInfoBlocks("ClockStyle=analog\nClockWidth=wide\n");
    TfrmPreferences& dialog = Dialog();
    // "yes" is not a number, yet the box still shows checked, which is its design state.
    EXPECT_TRUE(dialog.tsMain->scbTray->isChecked());
    EXPECT_EQ(dialog.tsMainPanel->sedtSlideTime->text(), "abc");
    // 999 is above the slider's range, so it shows 255, the same value an empty file gives AB.
    EXPECT_EQ(dialog.tsMainPanel->tbAB->value(), 255);
    // 12 is below the range: the slider shows 125, just as setting 20 on tbAB yields 125 in
    // TrackBarsAndSizeWriteTheirPositions.
    EXPECT_EQ(dialog.tsFW->tbFWAB->value(), 125);
    ShowNode(6);
    EXPECT_EQ(dialog.tsFW->rgSizeItems->checkedId(), 1);  // "Normal", the design item
    // "analog" in the file selects the item "Analog", even though the case differs.
    EXPECT_EQ(dialog.findChild<TAHMStoreCombobox*>("ascClockStyle")->currentText(), "Analog");
    EXPECT_TRUE(errors.isEmpty());
    Close();
    // Closing writes back the state the controls showed, so "yes" becomes "1".
    EXPECT_EQ(Pref("TrayIcon"), "1");
    EXPECT_EQ(Pref("AB"), "255");
    EXPECT_EQ(Pref("FWAB"), "125");
    EXPECT_EQ(Pref("FW_Size"), "7");  // written only by a click
    EXPECT_EQ(InfoPref("ClockWidth"), "wide");  // edit fields take any text
}

TEST_F(OptionPagesTest, HotKeyFieldWritesTheCombination)
{
    TfrmPreferences& dialog = Dialog();
    ShowNode(4);
    // Ctrl+Alt+K is pressed while the hotkey field has focus.
    QTest::keyClick(dialog.tsMain->jhkHotKey, Qt::Key_K, Qt::ControlModifier | Qt::AltModifier);
    // The expected number is the bitwise OR of 0x4000, 0x8000 and 'K' (75), which is 49227.
    EXPECT_EQ(Pref("Menu_HK"), QString::number(0x4000 | 0x8000 | 'K'));
    // Backspace clears the combination and stores 0, not an empty value.
    QTest::keyClick(dialog.tsMain->jhkHotKey, Qt::Key_Backspace);
    EXPECT_EQ(Pref("Menu_HK"), "0");
}

TEST_F(OptionPagesTest, LanguageButtonsWriteBothKeysWhenShownAndClicked)
{
    PutPreferences("ELng=1\nRLng=1\n");
    TfrmPreferences& dialog = Dialog();
    EXPECT_EQ(Pref("ELng"), "1");  // nothing until the page shows
    ShowNode(4);
    // With both keys set to 1, the Russian button is the one shown checked, and showing the page
    // writes that choice to both keys.
    EXPECT_TRUE(dialog.tsMain->arbRus->isChecked());
    EXPECT_EQ(Pref("ELng"), "0");
    EXPECT_EQ(Pref("RLng"), "1");
    dialog.tsMain->arbEng->click();
    EXPECT_EQ(Pref("RLng"), "0");
    EXPECT_EQ(Pref("ELng"), "1");
    // isVisibleTo checks the box's visibility relative to the dialog, so the check does not depend
    // on whether the dialog is on screen.
    EXPECT_FALSE(dialog.tsMain->cbAutoRun->isVisibleTo(&dialog));
}

TEST_F(OptionPagesTest, TrackBarsAndSizeWriteTheirPositions)
{
    TfrmPreferences& dialog = Dialog();
    dialog.tsMainPanel->tbAB->setValue(130);
    EXPECT_EQ(Pref("AB"), "130");
    dialog.tsMainPanel->tbAB->setValue(20);
    // QSlider clamps a value below its minimum, so 20 is stored as the lowest position, 125.
    EXPECT_EQ(Pref("AB"), "125");
    dialog.tsFW->tbFWAB->setValue(200);
    EXPECT_EQ(Pref("FWAB"), "200");

    ShowNode(6);
    // The size group gets its checked button only when its page is shown; button 1 is the design
    // item.
    EXPECT_EQ(dialog.tsFW->rgSizeItems->checkedId(), 1);
    dialog.tsFW->rgSizeItems->button(2)->click();
    EXPECT_EQ(Pref("FW_Size"), "2");
    // The Main page sets the size too, from the file.
    PutPreferences("FW_Size=0\n");
    // Showing the Main page re-reads FW_Size and updates the Floating Window page's group to
    // match.
    ShowNode(4);
    EXPECT_EQ(dialog.tsFW->rgSizeItems->checkedId(), 0);
}

TEST_F(OptionPagesTest, SlideTimeOutOfRangeIsReportedAndTakesTheFocusBack)
{
    TfrmPreferences& dialog = Dialog();
    // Focus moves only inside the active window, so the focus steps below depend on this call.
    QApplication::setActiveWindow(&dialog);
    ShowNode(5);
    TAHMStoreEdit* field = dialog.tsMainPanel->sedtSlideTime;
    struct Case {
        const char* text;
        bool reported;
    };
    // Only numbers outside 1 to 2000 are reported; text that is not a number, and an empty field,
    // pass without a message.
    for (const Case& c : std::initializer_list<Case>{
             {"0", true}, {"2001", true}, {"-5", true}, {"abc", false}, {"", false}, {"1", false},
             {"2000", false}}) {
        // Messages are cleared for each case, so the count below covers only this text.
        messages.clear();
        field->setFocus();
        // Focus changes arrive as events, so QTRY_VERIFY polls until the field really has focus.
        QTRY_VERIFY(field->hasFocus());
        field->setText(c.text);
        // Moving the focus away is what triggers the range check on the field.
        dialog.tsMainPanel->tbAB->setFocus();
        // The wait lets the focus-out, the message and any return of focus be processed before the
        // checks.
        QTest::qWait(20);
        EXPECT_EQ(messages.size(), c.reported ? 1 : 0) << c.text;
        if (c.reported) {
            EXPECT_EQ(messages.value(0), "You should enter correct number from 1 to 2000.");
            // After a reported value, the field takes the focus back from the slider.
            EXPECT_TRUE(field->hasFocus()) << c.text;
        }
        EXPECT_EQ(Pref("SlideTime"), c.text);  // stored whatever the check finds
    }
}

TEST_F(OptionPagesTest, InfoBlockRowsFollowTheActivationFile)
{
    // Items 2 and 4 are active, and rows are numbered from 0, so rows 1 and 3 should be checked.
    Put(path("orv_ib_u.dat"), "[Main]\nItem2Active=1\nItem4Active=1\n");
    TfrmPreferences& dialog = Dialog();
    ShowNode(11);
    QListWidget* rows = dialog.tsInfoBlocks->clbInfo;
    ASSERT_EQ(rows->count(), 6);
    EXPECT_EQ(rows->item(5)->text(), "Username/IP");
    for (int row = 0; row < 6; ++row)
        EXPECT_EQ(rows->item(row)->checkState() == Qt::Checked, row == 1 || row == 3) << row;
    // Changing a row's check state writes ItemNActive with N equal to the row plus 1, so row 5
    // writes Item6Active and row 1 writes Item2Active.
    rows->item(5)->setCheckState(Qt::Checked);
    rows->item(1)->setCheckState(Qt::Unchecked);
    EXPECT_EQ(activation.readString("Main", "Item6Active", "-"), "1");
    EXPECT_EQ(activation.readString("Main", "Item2Active", "-"), "0");
    EXPECT_TRUE(errors.isEmpty());
}

TEST_F(OptionPagesTest, AnActivationFileThatIsAFolderShowsNothingOnAndReportsAWrite)
{
    // A folder takes the activation file's name, so it can be neither read nor written as a file.
    ASSERT_TRUE(QDir(dir.path()).mkdir("orv_ib_u.dat"));
    TfrmPreferences& dialog = Dialog();
    ShowNode(11);
    for (int row = 0; row < 6; ++row)
        EXPECT_EQ(dialog.tsInfoBlocks->clbInfo->item(row)->checkState(), Qt::Unchecked);
    // The folder is refused on reading and again on writing, by name.
    const QString folder = path("orv_ib_u.dat");
    // The single error comes from reading while the page was shown.
    ASSERT_EQ(errors.size(), 1);
    EXPECT_TRUE(errors[0].contains(folder)) << errors[0].toStdString();
    // Checking a row tries to write, which records a second error naming the folder.
    dialog.tsInfoBlocks->clbInfo->item(0)->setCheckState(Qt::Checked);
    ASSERT_EQ(errors.size(), 2);
    EXPECT_TRUE(errors[1].contains(folder)) << errors[1].toStdString();
}

TEST_F(OptionPagesTest, RemoveEmptiesTheLaunchLogOrSaysWhyNot)
{
    TfrmPreferences& dialog = Dialog();
    Put(path("orv.log"), "entry\r\n");
    // The log's contents are dropped, but the file itself stays.
    dialog.tsLog->btnRemove->click();
    EXPECT_TRUE(QFileInfo::exists(path("orv.log")));
    EXPECT_EQ(Contents(path("orv.log")), "");
    QFile::remove(path("orv.log"));
    // With no log present, Remove creates an empty file and reports nothing.
    dialog.tsLog->btnRemove->click();
    EXPECT_TRUE(QFileInfo(path("orv.log")).isFile());
    EXPECT_TRUE(errors.isEmpty());

    // A log that cannot be opened for writing stays as it was.
    QFile::remove(path("orv.log"));
    // The log path becomes a folder with an entry inside it, so it cannot be opened for writing.
    ASSERT_TRUE(QDir(dir.path()).mkpath("orv.log/kept"));
    dialog.tsLog->btnRemove->click();
    ASSERT_EQ(errors.size(), 1);
    EXPECT_FALSE(errors[0].isEmpty());
    EXPECT_TRUE(QFileInfo(path("orv.log/kept")).isDir());
}

// Emptying goes where launches write and never through a link or into a
// pipe, which would hold the dialog until some reader came.
TEST_F(OptionPagesTest, RemoveNeverFollowsALinkNorWaitsOnAPipe)
{
    TfrmPreferences& dialog = Dialog();
    Put(path("elsewhere.txt"), "keep\r\n");
    // The log path is a link to another file, and that file's contents must survive the click.
    ASSERT_TRUE(QFile::link(path("elsewhere.txt"), path("orv.log")));
    dialog.tsLog->btnRemove->click();
    ASSERT_EQ(errors.size(), 1);
    EXPECT_TRUE(errors[0].contains(path("orv.log"))) << errors[0].toStdString();
    EXPECT_EQ(Contents(path("elsewhere.txt")), "keep\r\n");

    QFile::remove(path("orv.log"));
    // A named pipe at the log path; the click must return, and must report the path instead of
    // waiting for a reader.
    ASSERT_EQ(::mkfifo(QFile::encodeName(path("orv.log")).constData(), 0600), 0);
    dialog.tsLog->btnRemove->click();
    ASSERT_EQ(errors.size(), 2);
    EXPECT_TRUE(errors[1].contains(path("orv.log"))) << errors[1].toStdString();
}

TEST_F(OptionPagesTest, AutoShutdownOffersTheLinkUntilTheAlarmProgramIsInstalled)
{
    TfrmPreferences& dialog = Dialog();
    // Node 8 is the automatic shutdown page; with nothing installed, it offers the link instead of
    // the detection panel.
    ShowNode(8);
    PageAutoShutdown& page = *dialog.tsAutoS;
    EXPECT_TRUE(page.eulWWW->isVisibleTo(&dialog));
    EXPECT_FALSE(page.pnlDetect->isVisibleTo(&dialog));
    EXPECT_EQ(page.eulWWW->text(), "Get Tollwick NOW");  // no address known: no link

    const QString folder = path("Tollwick");
    ASSERT_TRUE(QDir().mkpath(folder));
    // The desktop entry's X-AppVersion is where the version comes from when no Windows program is
    // present.
    Put(folder + "/tollwick.desktop", "[Desktop Entry]\nType=Application\nX-AppVersion=3.1.4\n");
    Put(folder + "/tollwick", "#!/bin/sh\n");
    // The registry key's InstallPath points at the folder, and the page uses that to detect the
    // installation.
    ASSERT_TRUE(registry.writeString("Software\\Tollwick", "InstallPath", folder));
    // Switching away and back makes the page detect the installation again.
    ShowNode(7);
    ShowNode(8);
    EXPECT_FALSE(page.eulWWW->isVisibleTo(&dialog));
    EXPECT_TRUE(page.pnlDetect->isVisibleTo(&dialog));
    EXPECT_EQ(page.lblTWKVersion->text(), "3.1.4");
    page.btnLaunchTWK->click();
    // The recorded launch names the program file inside the folder and gives the folder as its
    // directory.
    EXPECT_EQ(launch.calls(), QStringList{QStringLiteral("ShellExecute(Application, , %1/tollwick, %1, , 1)").arg(folder)});

    // The Windows program's own version resource comes first.
    Put(folder + "/tollwick.exe", PeWithVersion(VersionResource({{1033, 1200, "Tollwick"}}, {{1033, 1200}}, "2.7.0.1")));
    ShowNode(7);
    ShowNode(8);
    EXPECT_EQ(page.lblTWKVersion->text(), "2.7.0.1");

    // Installed without a version to show: the design text.
    QFile::remove(folder + "/tollwick.exe");
    QFile::remove(folder + "/tollwick.desktop");
    ShowNode(7);
    ShowNode(8);
    EXPECT_EQ(page.lblTWKVersion->text(), "x.x");
}

}  // namespace
}  // namespace orv::test
