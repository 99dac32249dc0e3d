// The info-block strip on Qt's offscreen platform: layout with blocks on and
// off, the timers, the lights and texts, the command line with its history
// and autoappend, the clock styles, the calculator field and pop-up, and the
// keyboard lent to the bar and given back.
#include "infoblocks/InfoBlockStrip.h"
#include "platform/TimeFormat.h"
#include "platform/recording/RecordingKeyboardPlatform.h"
#include "platform/recording/RecordingLaunchPlatform.h"
#include "store/ControlStore.h"
#include "tests/app/LanguageScope.h"

#include <QApplication>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QSemaphore>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

#include <atomic>

// Lets gtest print QStrings as quoted text in failure messages.
inline void PrintTo(const QString& text, std::ostream* out) { *out << '"' << text.toStdString() << '"'; }

namespace orv {
namespace {

// One application for the whole run, never destroyed: Qt's test input
// devices do not survive its destruction at exit.
QApplication& App()
{
    // QApplication keeps references to argc and argv, so both must outlive it; statics do.
    static int argc = 1;
    static char name[] = "infoblocks_strip_test";
    static char* argv[] = {name, nullptr};
    static auto* app = new QApplication(argc, argv);
    return *app;
}

// Only the width is set; every other setting keeps InfoBlockSettings' defaults.
InfoBlockSettings Width(int width)
{
    InfoBlockSettings s;
    s.width = width;
    return s;
}

InfoBlockSettings CommandLine(int rows, bool append, bool dropDown)
{
    // The command line is 200 wide; rows is the history size, append turns on autoappend and
    // dropDown the automatic list.
    InfoBlockSettings s = Width(200);
    s.historyRows = rows;
    s.append = append;
    s.dropDown = dropDown;
    return s;
}

InfoBlockSettings Calculator(bool round, int places)
{
    InfoBlockSettings s = Width(200);
    s.round = round;
    s.roundValue = places;
    return s;
}

InfoBlockSettings Clock(const QString& style)
{
    InfoBlockSettings s = Width(66);
    s.clockStyle = style;
    return s;
}

// qWait processes events while polling every 10 ms, so timers and queued signals run; the final
// check decides the result even after the time runs out.
bool WaitFor(const std::function<bool()>& done, int ms = 3000)
{
    QElapsedTimer clock;
    clock.start();
    while (!done() && clock.elapsed() < ms)
        QTest::qWait(10);
    return done();
}

class Strip : public ::testing::Test {
protected:
    void SetUp() override
    {
        App();
        // The strip reads its settings from this file, which the tests write through Put.
        store.DataStore.Inifile.IniFilename = dir.filePath("orv_ib_cfg_ann.dat");
        strip = std::make_unique<InfoBlockStrip>(InfoBlockStrip::Context{
            &store, &keyboard, &launch.shell(), "ann", history,
            [this](const QString& text) { errors << text; },
            [this](const QString& host) {
                // Counts lookups, then blocks on the gate; with all permits taken, a lookup stalls
                // until the test releases them.
                ++lookups;
                lookupGate.acquire();
                return QStringLiteral("192.0.2.9/") + host;
            },
            [this] { return bootMs; }, [] { return QStringLiteral("vm"); }});
        strip->show();
    }
    // Releases the gate so a lookup still blocked can return before the strip is destroyed.
    void TearDown() override { lookupGate.release(100); }

    void Put(const QString& name, const QByteArray& bytes)
    {
        QFile f(dir.filePath(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(bytes);
    }
    QByteArray History() const
    {
        QFile f(history);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
    }
    void ShowAll(int width = 60)
    {
        // Every block is shown with the same width and command-line settings, so each control
        // exists for tests that look them up by name.
        for (int b = 1; b <= kInfoBlockCount; ++b)
        {
            InfoBlockSettings s = CommandLine(10, true, true);
            s.width = width;
            strip->Configure(InfoBlock(b), true, s);
        }
        strip->Layout();
    }

    QTemporaryDir dir;
    QString history = dir.filePath("orv_elist_ann.dat");
    TAHMControlStore store;
    platform::RecordingKeyboardPlatform keyboard;
    platform::RecordingLaunchPlatform launch;
    QStringList errors;
    std::atomic<int> lookups{0};
    // 100 permits: lookups pass freely unless a test drains them first.
    QSemaphore lookupGate{100};
    qint64 bootMs = 0;
    std::unique_ptr<InfoBlockStrip> strip;
};

TEST_F(Strip, HiddenBlocksTakeNoRoomAndShownOnesStandInOrder)
{
    // Blocks are made on first show, so a fresh strip holds none.
    for (int b = 1; b <= kInfoBlockCount; ++b)
        EXPECT_EQ(strip->Block(InfoBlock(b)), nullptr) << "a block never shown is not made";
    const int empty = strip->sizeHint().width();

    // Made in any order, they stand in the order of the blocks.
    const int widths[] = {200, 150, 131, 66, 100, 120};
    // Shown out of order; each block's width is widths[b - 1].
    for (int b : {4, 2, 6, 1, 5, 3})
        strip->Configure(InfoBlock(b), true, Width(widths[b - 1]));
    QWidget* blocks[] = {strip->jceCalculator, strip->acbCL, strip->pnlKeyState,
                         strip->dxfClock, strip->pnlUptime, strip->pnlHostname};
    strip->Layout();
    strip->resize(strip->sizeHint());
    // Lets the pending layout run before positions are read.
    QTest::qWait(0);
    int x = -1;
    for (int i = 0; i < kInfoBlockCount; ++i) {
        EXPECT_FALSE(blocks[i]->isHidden()) << i;
        EXPECT_EQ(blocks[i]->width(), widths[i]) << i;
        // Each block's x must exceed the previous one's, so blocks stand left to right in block
        // order.
        EXPECT_GT(blocks[i]->x(), x) << "block " << i + 1 << " out of order";
        x = blocks[i]->x();
    }
    const int all = strip->sizeHint().width();
    // The gain over the empty strip covers at least the six widths; anything beyond that is
    // spacing.
    EXPECT_GE(all - empty, 200 + 150 + 131 + 66 + 100 + 120);

    // Calculator and clock off: the strip narrows by their widths and
    // their spacing, nothing more.
    strip->Configure(InfoBlock::Calculator, false, {});
    strip->Configure(InfoBlock::Clock, false, {});
    strip->Layout();
    // spacing is all the space between six blocks, five gaps in all.
    const int spacing = all - empty - (200 + 150 + 131 + 66 + 100 + 120);
    // Removing two blocks removes two gaps: with a spacing of 30, each gap is 6, and the strip
    // narrows by 200 + 66 + 12.
    EXPECT_EQ(strip->sizeHint().width(), all - 200 - 66 - 2 * spacing / 5);
    EXPECT_TRUE(strip->jceCalculator->isHidden());
    EXPECT_TRUE(strip->dxfClock->isHidden());
}

TEST_F(Strip, TimersRunOnlyForShownBlocks)
{
    EXPECT_FALSE(strip->InfoBlocksTicking());
    EXPECT_FALSE(strip->tmrHostName.isActive());
    strip->Configure(InfoBlock::Uptime, true, Width(100));
    EXPECT_TRUE(strip->InfoBlocksTicking());
    // The block timer may start after a delay, so the test waits for it.
    EXPECT_TRUE(WaitFor([&] { return strip->tmrInfoBlocks.isActive(); }, 1500));
    EXPECT_EQ(strip->tmrInfoBlocks.interval(), 500);
    strip->Configure(InfoBlock::HostName, true, Width(100));
    EXPECT_TRUE(strip->tmrHostName.isActive());
    // The host-name timer runs every 10 s, apart from the 500 ms timer shared by the other blocks.
    EXPECT_EQ(strip->tmrHostName.interval(), 10000);
    strip->Configure(InfoBlock::Uptime, false, {});
    strip->Configure(InfoBlock::HostName, false, {});
    EXPECT_FALSE(strip->InfoBlocksTicking());
    EXPECT_FALSE(strip->tmrHostName.isActive());
}

TEST_F(Strip, LightsFollowTheLockKeys)
{
    strip->Configure(InfoBlock::KeyState, true, Width(131));
    LockLight* lights[] = {strip->pnlKeyState->shpNL, strip->pnlKeyState->shpCL,
                           strip->pnlKeyState->shpSL};
    // The third state is all off, through value-initialisation.
    const platform::LockKeyState states[] = {{true, false, false}, {false, true, true}, {}};
    // The strip must have installed its handler on the keyboard platform before any state is sent.
    ASSERT_TRUE(keyboard.locksChanged);
    for (const auto& state : states) {
        keyboard.locks = state;
        keyboard.locksChanged();  // what the keyboard's own event does
        const bool on[] = {state.numLock, state.capsLock, state.scrollLock};
        for (int i = 0; i < 3; ++i) {
            // A lit light is green and an unlit one white, and its description says so for
            // assistive tools.
            EXPECT_EQ(lights[i]->Colour(), on[i] ? QColor(0x00FF00) : QColor(0xFFFFFF));
            EXPECT_EQ(lights[i]->accessibleDescription(), on[i] ? "on" : "off");
        }
    }
    EXPECT_EQ(lights[0]->accessibleName(), "Num Lock");
}

TEST_F(Strip, NamesAndHintsFollowTheLanguage)
{
    using Text = test::TranslatedText<InfoBlockStrip>;
    // Each helper returns a reader that finds a child by object name and takes one of its texts.
    const auto part = [](const char* name) {
        return [name](const InfoBlockStrip& s) { return s.findChild<QWidget*>(QLatin1String(name)); };
    };
    const auto name = [&](const char* control) {
        return [find = part(control)](const InfoBlockStrip& s) { return find(s)->accessibleName(); };
    };
    const auto tip = [&](const char* control) {
        return [find = part(control)](const InfoBlockStrip& s) { return find(s)->toolTip(); };
    };
    const auto state = [&](const char* control) {
        return [find = part(control)](const InfoBlockStrip& s) { return find(s)->accessibleDescription(); };
    };
    const std::vector<Text> rows{
        {"calculator", name("jceCalculator"), "Calculator", "Калькулятор"},
        {"calculator field", tip("edtCalculator"),
         "Calculator: type a number, or open the calculator with the button",
         "Калькулятор: введите число или откройте калькулятор кнопкой"},
        {"calculator button", name("btnCalculator"), "Open the calculator", "Открыть калькулятор"},
        {"calculator display", name("calculatorDisplay"), "Calculator display", "Дисплей калькулятора"},
        {"clock", tip("dxfClock"), "Clock", "Часы"},
        {"command line", name("acbCL"), "Command line", "Командная строка"},
        {"command history", name("acbCLSuggestions"), "Command history", "История команд"},
        {"uptime", name("lblUptime"), "Uptime", "Время работы"},
        {"host name", tip("pnlHostname"), "Computer name, user name and IP address",
         "Имя компьютера, имя пользователя и IP-адрес"},
        {"lock keys", name("pnlKeyState"), "Lock keys", "Клавиши-переключатели"},
        {"Caps Lock light on", state("shpCL"), "on", "включён"},
        {"Num Lock light off", state("shpNL"), "off", "выключен"},
        // Key names stay as they are.
        {"Num Lock light", name("shpNL"), "Num Lock", "Num Lock"},
    };
    test::LanguageScope language;
    language.Switch(Language::Russian);
    // Every control is made while Russian is active; the later switches show that texts follow the
    // language after the controls exist.
    ShowAll();  // the blocks are made now, in Russian
    // So are their pop-ups, when they first open.
    strip->jceCalculator->Popup();
    strip->acbCL->Suggestions();
    keyboard.locks = {false, true, false};
    // Caps Lock on and Num Lock off give the states the rows expect.
    keyboard.locksChanged();
    test::ExpectTexts(*strip, rows, Language::Russian);
    language.Switch(Language::English);
    test::ExpectTexts(*strip, rows, Language::English);
    language.Switch(Language::Russian);
    test::ExpectTexts(*strip, rows, Language::Russian);
}

TEST_F(Strip, UptimeShowsTheTextBeforeTheTimeWithinTheDay)
{
    Put("orv_ib_cfg_ann.dat", "[ORV]\r\nUPText=Up:\r\n");
    // 1000 ms past 2^32 ms shows 17:02:48 within the day.
    bootMs = 4294967296LL + 1000;  // past the 32-bit wrap
    strip->Configure(InfoBlock::Uptime, true, Width(100));
    auto* label = strip->pnlUptime->findChild<QLabel*>("lblUptime");
    ASSERT_NE(label, nullptr);
    // The expected time uses the current locale's long format, so the test holds under any system
    // locale.
    EXPECT_EQ(label->text(), "Up: " + QLocale().toString(QTime(17, 2, 48), platform::LongTimeFormatWithoutZone(QLocale())));
    EXPECT_EQ(strip->pnlUptime->accessibleDescription(), label->text());
}

TEST_F(Strip, HostNameIsLookedUpOffTheInterfaceThreadOneAtATime)
{
    Put("orv_ib_cfg_ann.dat", "[ORV]\r\nHNHost=1\r\nHNUser=1\r\nHNIP=1\r\n");
    // Takes every permit, so the first lookup blocks inside the service.
    lookupGate.acquire(100);  // lookups wait until released
    strip->Configure(InfoBlock::HostName, true, Width(100));
    auto* label = strip->pnlHostname->findChild<QLabel*>("lblHostname");
    // The label shows its placeholder while the lookup waits, so showing the block did not block
    // on it.
    EXPECT_EQ(label->text(), "Compname") << "the bar did not wait for the name service";
    EXPECT_TRUE(WaitFor([&] { return lookups == 1; }));
    // Two timer ticks while one lookup is pending must not start another.
    strip->tmrHostNameTimer();
    strip->tmrHostNameTimer();
    QTest::qWait(50);
    EXPECT_EQ(lookups, 1) << "a second lookup while one is in flight";
    lookupGate.release(100);
    // Once released, the result arrives as user@host with the looked-up address in brackets.
    EXPECT_TRUE(WaitFor([&] { return label->text() == "ann@vm [192.0.2.9/vm]"; }))
        << label->text().toStdString();
    EXPECT_FALSE(strip->LookupInFlight());

    // Without the address nothing is looked up.
    Put("orv_ib_cfg_ann.dat", "[ORV]\r\nHNUser=1\r\n");
    // With only the user switch on, the text changes at once and no lookup starts.
    strip->tmrHostNameTimer();
    EXPECT_EQ(label->text(), "ann");
    EXPECT_EQ(lookups, 1);
}

TEST_F(Strip, EnterStartsTheCommandAndAddsItToTheHistory)
{
    Put("orv_ib_cfg_ann.dat", "[ORV]\r\nCLHistory=3\r\n");
    Put("orv_elist_ann.dat", "a\r\nb\r\nc\r\n");
    // CLHistory=3 in the settings file limits what loading keeps.
    strip->Configure(InfoBlock::CommandLine, true, CommandLine(3, true, false));
    strip->LoadCommandHistory();
    EXPECT_EQ(strip->acbCL->count(), 3);
    // Loading fills the list with the three entries but leaves the edit text empty.
    EXPECT_EQ(strip->acbCL->currentText(), "") << "loading must not fill the field";

    strip->acbCL->setEditText("gedit '/tmp/my notes.txt' ~/x");
    QTest::keyClick(strip->acbCL, Qt::Key_Return);
    // The line is split into words as a shell would: the quotes are removed and ~ becomes the home
    // directory.
    EXPECT_EQ(launch.calls(), QStringList{"StartCommandLine(gedit, /tmp/my notes.txt, " +
                                          QDir::homePath() + "/x)"});
    // The history keeps three entries, so a is dropped and the command is stored as typed, quotes
    // and tilde included.
    EXPECT_EQ(History(), "b\r\nc\r\ngedit '/tmp/my notes.txt' ~/x\r\n");
    EXPECT_EQ(strip->acbCL->currentText(), "");
    EXPECT_EQ(strip->acbCL->itemText(2), "gedit '/tmp/my notes.txt' ~/x");

    // Enter on an empty field starts nothing and records an empty entry.
    launch.clearCalls();
    QTest::keyClick(strip->acbCL, Qt::Key_Enter);
    EXPECT_TRUE(launch.calls().isEmpty());
    // The empty line is recorded, and b is dropped to keep three entries.
    EXPECT_EQ(History(), "c\r\ngedit '/tmp/my notes.txt' ~/x\r\n\r\n");
    EXPECT_TRUE(errors.isEmpty());
}

TEST_F(Strip, AHistoryThatCannotBeWrittenIsReportedAndTheCommandStillRuns)
{
    strip->Configure(InfoBlock::CommandLine, true, CommandLine(3, true, false));
    // A directory where the history file belongs makes writing it fail.
    ASSERT_TRUE(QDir().mkdir(history));
    strip->acbCL->setEditText("xterm");
    QTest::keyClick(strip->acbCL, Qt::Key_Return);
    EXPECT_EQ(launch.calls(), QStringList{"StartCommandLine(xterm)"});
    ASSERT_EQ(errors.size(), 1);
    // The message names the history file that was refused.
    EXPECT_TRUE(errors[0].contains(history)) << errors[0].toStdString();
}

TEST_F(Strip, TypingCompletesFromTheOldestMatchingEntry)
{
    Put("orv_elist_ann.dat", "notepad\r\nnetstat\r\n");
    strip->Configure(InfoBlock::CommandLine, true, CommandLine(10, true, true));
    strip->LoadCommandHistory();
    QLineEdit* edit = strip->acbCL->lineEdit();
    // "n" completes to the first matching entry from the top, notepad, with the added part
    // selected so the next key replaces it.
    QTest::keyClick(strip->acbCL, Qt::Key_N);
    EXPECT_EQ(edit->text(), "notepad");
    EXPECT_EQ(edit->selectedText(), "otepad");
    EXPECT_TRUE(strip->acbCL->SuggestionsOpen()) << "automatic drop-down";
    QTest::keyClick(strip->acbCL, Qt::Key_E);
    // "ne" no longer matches notepad, so the next match, netstat, is offered.
    EXPECT_EQ(edit->text(), "netstat");
    EXPECT_EQ(edit->selectedText(), "tstat");
    QTest::keyClick(strip->acbCL, Qt::Key_Tab);
    EXPECT_FALSE(strip->acbCL->SuggestionsOpen());
    // Backspace removes the selected completion, leaving the typed "ne".
    QTest::keyClick(strip->acbCL, Qt::Key_Backspace);
    EXPECT_EQ(edit->text(), "ne");
    QTest::keyClick(strip->acbCL, Qt::Key_X);
    EXPECT_EQ(edit->text(), "nex") << "no match: typed as it is";

    // Autoappend off: plain typing, no list.
    strip->Configure(InfoBlock::CommandLine, true, CommandLine(10, false, true));
    strip->acbCL->clearEditText();
    QTest::keyClick(strip->acbCL, Qt::Key_N);
    EXPECT_EQ(edit->text(), "n");
    EXPECT_FALSE(strip->acbCL->SuggestionsOpen());
}

TEST_F(Strip, AClickInAFieldLendsTheKeyboardAndEscapeGivesItBack)
{
    ShowAll(120);
    // The window active before the click; giving the keyboard back activates it again.
    keyboard.activeWindow = 0x4242;
    QTest::mouseClick(strip->acbCL->lineEdit(), Qt::LeftButton);
    QTest::keyClick(strip->acbCL, Qt::Key_Escape);
    QTest::mouseClick(strip->jceCalculator->Edit(), Qt::LeftButton);
    QTest::keyClick(strip->jceCalculator->Edit(), Qt::Key_Return);
    // Each field click takes the keyboard once; Escape in the command line and Return in the
    // calculator field each hand it back to the earlier window.
    EXPECT_EQ(keyboard.calls, (QStringList{"TakeKeyboard", "ActivateWindow(0x4242)", "TakeKeyboard",
                                           "ActivateWindow(0x4242)"}));
    // The strip stays recorded as the window that last took the keyboard.
    EXPECT_EQ(keyboard.keyboardWindow, strip.get());
    // Nothing else of the strip asks for the keyboard.
    keyboard.calls.clear();
    // The calculator button, its pop-up and the uptime panel take no keyboard.
    QTest::mouseClick(strip->jceCalculator->Button(), Qt::LeftButton);
    strip->jceCalculator->Popup()->hide();
    QTest::mouseClick(strip->pnlUptime, Qt::LeftButton);
    EXPECT_TRUE(keyboard.calls.isEmpty());
}

TEST_F(Strip, ClockStylesAreMatchedExactly)
{
    strip->Configure(InfoBlock::Clock, true, Clock("Digital"));
    ClockBlock* clock = strip->dxfClock;
    // "Digital" matches no style, so the clock keeps the analog style it starts with.
    EXPECT_EQ(clock->Style(), ClockStyle::Analog) << "analog when the bar starts";
    const struct {
        const char* name;
        ClockStyle style;
    } cases[] = {{"Text", ClockStyle::Text},
                 {"analog", ClockStyle::Text},  // other letter case: unchanged
                 {"Revolving Drum", ClockStyle::RevolvingDrum},
                 {"Revolving drum", ClockStyle::RevolvingDrum},
                 {"", ClockStyle::RevolvingDrum},
                 {"Indicator", ClockStyle::Indicator},
                 {"Analog", ClockStyle::Analog}};
    // Configurations run in order, so a name that matches nothing keeps the previous case's style:
    // "analog" keeps Text, and "" keeps RevolvingDrum.
    for (const auto& c : cases) {
        strip->Configure(InfoBlock::Clock, true, Clock(c.name));
        EXPECT_EQ(clock->Style(), c.style) << c.name;
    }
}

// Each style draws the time: the analog dial its red second hand, the
// indicator its lit segments, the drum and text styles dark digits; at the
// default width and at twice the pixel density.
TEST_F(Strip, EveryClockStyleDrawsTheTime)
{
    strip->Configure(InfoBlock::Clock, true, Clock("Analog"));
    ClockBlock* clock = strip->dxfClock;
    // A fixed time keeps the drawing and description independent of the clock.
    clock->SetTimeSource([] { return QTime(10, 8, 30); });
    EXPECT_EQ(clock->accessibleDescription(), "10:08:30");
    const struct {
        ClockStyle style;
        std::function<bool(QColor)> mark;
    } styles[] = {
        {ClockStyle::Analog, [](QColor c) { return c.red() - c.green() > 60; }},
        {ClockStyle::Indicator, [](QColor c) { return c.green() > 200 && c.red() < 100; }},
        {ClockStyle::RevolvingDrum, [](QColor c) { return c.lightness() < 60; }},
        {ClockStyle::Text, [](QColor c) { return c.lightness() < 60; }},
    };
    for (qreal ratio : {1.0, 2.0}) {
        for (const auto& s : styles) {
            clock->SetStyle(s.style);
            // The image is sized in device pixels and given the ratio, so the clock draws at 66×27
            // logical pixels either way.
            QImage image(QSize(66, 27) * ratio, QImage::Format_ARGB32);
            image.setDevicePixelRatio(ratio);
            image.fill(QColor(0xEF, 0xEF, 0xEF));
            clock->resize(66, 27);
            clock->render(&image);
            int marked = 0;
            for (int y = 0; y < image.height(); ++y)
                for (int x = 0; x < image.width(); ++x)
                    marked += s.mark(image.pixelColor(x, y)) ? 1 : 0;
            // At least 3 marked pixels per unit of ratio, so a higher density must not lose the
            // marks.
            EXPECT_GT(marked, 3 * ratio) << int(s.style) << " at " << ratio;
        }
    }
}

TEST_F(Strip, CalculatorFieldKeepsToItsPlacesAndThePopUpComputes)
{
    strip->Configure(InfoBlock::Calculator, true, Calculator(true, 2));
    QLineEdit* edit = strip->jceCalculator->Edit();
    edit->clear();
    // Each key is checked against the field's rule: the third decimal and the letter are refused,
    // leaving "-12.34".
    QTest::keyClicks(edit, "-12.3456x");
    EXPECT_EQ(edit->text(), "-12.34");

    strip->jceCalculator->OpenCalculator();
    CalculatorPopup* popup = strip->jceCalculator->Popup();
    ASSERT_TRUE(popup->isVisible());
    EXPECT_EQ(popup->Display()->text(), "-12.34");
    // "_" negates -12.34 to 12.34, and × 3 gives 37.02, which also goes back to the field.
    QTest::keyClicks(popup, "_*3=");
    EXPECT_EQ(popup->Display()->text(), "37.02");
    EXPECT_EQ(edit->text(), "37.02");
    QTest::keyClicks(popup, "1/3");
    QTest::keyClick(popup, Qt::Key_Return);
    // 1/3 is rounded to the two configured places when Return closes the calculation.
    EXPECT_EQ(edit->text(), "0.33") << "rounded to two places";
    QTest::keyClicks(popup, "2.345");
    QTest::keyClick(popup, Qt::Key_Escape);
    EXPECT_EQ(popup->Display()->text(), "0") << "Escape clears";
    popup->hide();
    // After Escape the display shows 0, and hiding the pop-up writes it to the field with two
    // places.
    EXPECT_EQ(edit->text(), "0.00");

    // A negative number of places counts as none.
    strip->Configure(InfoBlock::Calculator, true, Calculator(true, -1));
    edit->clear();
    QTest::keyClicks(edit, "7.5");
    // With no places allowed, the separator is still accepted but no digit after it.
    EXPECT_EQ(edit->text(), "7.");
}

}  // namespace
}  // namespace orv
