/*
 * Runs the hot-key code end to end on a live X server. Hot keys written into an in-memory
 * IniDocument are registered by ShortcutHotKeys through TAHMHotKeyHolder and the native platform,
 * xdotool types the keys, and each launch is recorded by the callback into launched_. A separate
 * peer process holds the keyboard focus, so a test can tell a grabbed press (a launch arrives)
 * from one that passed through (the peer prints a "key" line). Each batch of keys ends with a
 * sentinel hot key on group 2, shortcut 3; its launch shows that every earlier event has been
 * handled.
 */
#include "launch/ShortcutHotKeys.h"
#include "platform/x11/NativeHotKeyPlatform.h"
#include "shell/HotKeyHolderItems.h"
#include "shell/TAHMHotKeyHolder.h"
#include "shell/THotKeyEdit.h"
#include "store/IniDocument.h"

#include <QCursor>
#include <QGuiApplication>
#include <QMenu>
#include <QProcess>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace orv {
namespace {

// Ctrl+Alt+F1..F12 switch consoles and never reach a client: letters it is.
constexpr std::uint16_t kCtrlAlt = 0x4000 | 0x8000;
// A combination keeps the letter in its low byte and the modifier bits above it;
// ChangedHotKeyReleasesTheOldOne reads the letter back with & 0xFF.
constexpr std::uint16_t kCtrlAltK = kCtrlAlt | 'K';
constexpr std::uint16_t kCtrlAltJ = kCtrlAlt | 'J';
// SetUp gives it to group 2, shortcut 3, and no test uses L for anything else, so its launch can
// only mean the sentinel arrived.
constexpr std::uint16_t kCtrlAltL = kCtrlAlt | 'L';  // the sentinel

void Type(const QString& keys)
{
    // Splitting on spaces turns "ctrl+alt+k ctrl+alt+j" into two arguments of one xdotool key
    // call, which presses them in that order; empty pieces from doubled spaces are dropped.
    const QStringList arguments = QStringList{QStringLiteral("key")}
                                  + keys.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    // A failed run fails the test, but the assertion returns only from Type, so the caller goes
    // on.
    ASSERT_EQ(QProcess::execute(QStringLiteral("xdotool"), arguments), 0);
}

// Another X client whose line edit has the keyboard focus.
class Peer {
public:
    // grab: a combination the peer holds itself (0: none).
    explicit Peer(std::uint16_t grab = 0)
    {
        QStringList arguments;
        if (grab != 0)
            arguments << QString::number(grab);
        // The peer's standard error goes straight to the test log, while its standard output stays
        // readable for the status lines.
        process_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        process_.start(QStringLiteral(ORV_HOTKEY_PEER), arguments);
        // Blocks for up to 10 s until the peer reports the focus. A peer that never starts, or
        // prints "no X11", leaves ready_ false, and SetUp reports that together with everything
        // the peer printed.
        ready_ = WaitForLine(QStringLiteral("ready"), 10000);
    }
    ~Peer()
    {
        // The peer is killed and reaped so that neither its window's focus nor its grab carries
        // over into the next test.
        process_.kill();
        process_.waitForFinished();
    }

    bool Ready() const { return ready_; }
    // The peer prints "ready 1" only when its own RegisterHotKey call succeeded.
    bool Granted() { return Lines().contains(QStringLiteral("ready 1")); }

    QStringList Lines()
    {
        // output_ collects everything read so far, so each call returns every line since the peer
        // started and counts are cumulative; the X11Taken test expects "hotkey" twice after two
        // presses.
        output_ += QString::fromUtf8(process_.readAllStandardOutput());
        return output_.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    }
    // Waits for a line that begins with start.
    bool WaitForLine(const QString& start, int ms = 5000)
    {
        // qWaitFor runs the event loop while it polls, so this process's own grabs and callbacks
        // keep working during the wait. It gives false once ms pass without a match.
        return QTest::qWaitFor(
            [&] {
                // Output is cumulative, so a matching line printed before the call also counts.
                const QStringList lines = Lines();
                return std::any_of(lines.begin(), lines.end(),
                                   [&](const QString& line) { return line.startsWith(start); });
            },
            ms);
    }

private:
    QProcess process_;
    QString output_;
    bool ready_ = false;
};

// Members are built in declaration order: system_ before the holder that uses it, peer_ started
// and focused before SetUp runs, and keys_ last because it refers to base_, items_ and launched_.
class X11HotKeysTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The native platform grabs keys on X, so the test process must itself be an xcb client to
        // receive them.
        ASSERT_EQ(QGuiApplication::platformName(), QStringLiteral("xcb"));
        ASSERT_NE(system_, nullptr);
        ASSERT_TRUE(peer_.Ready()) << "the peer window did not get the focus: "
                                   << peer_.Lines().join(QLatin1Char('|')).toStdString();
        // Two groups of three shortcuts each; the sentinel takes the last slot of group 2, so it
        // never clashes with the slots the tests use.
        base_.writeInteger(kGroupsSection, kGroupsValueKey, 2);
        base_.writeInteger(kGroupsSection, GroupCountKey(1), 3);
        base_.writeInteger(kGroupsSection, GroupCountKey(2), 3);
        SetHotKey(2, 3, kCtrlAltL);
    }

    void SetHotKey(OrvNumber group, OrvNumber shortcut, std::uint16_t combination)
    {
        // Writing 0 clears the hot key; HotKeySetToZeroNoLongerFires relies on this.
        WriteShortcutInteger(base_, group, shortcut, QStringLiteral("HOTKEY"), combination);
    }

    // Types keys, then the sentinel; once the sentinel's launch arrives every
    // launch the keys caused has arrived too (X delivers in order).
    std::vector<ShortcutPosition> LaunchesOf(const QString& keys)
    {
        // Cleared first, so the result holds only what this call's keys caused.
        launched_.clear();
        Type(keys);
        return LaunchesBeforeSentinel();
    }
    std::vector<ShortcutPosition> LaunchesBeforeSentinel()
    {
        // Called directly by tests that press keys some other way, after they clear launched_
        // themselves.
        Type(QStringLiteral("ctrl+alt+l"));
        const ShortcutPosition sentinel{2, 3};
        // Example: the keys launch {1,2} and the sentinel then adds {2,3}; the wait ends and {1,2}
        // is returned.
        const bool arrived = QTest::qWaitFor(
            [&] { return !launched_.empty() && launched_.back() == sentinel; }, 5000);
        EXPECT_TRUE(arrived) << "the sentinel hot key did not fire";
        std::vector<ShortcutPosition> caused = launched_;
        // On a timeout nothing is popped, so the failure shows everything that did arrive.
        if (arrived)
            caused.pop_back();
        return caused;
    }

    std::unique_ptr<platform::HotKeyPlatform> system_ = platform::CreateNativeHotKeyPlatform();
    Peer peer_;
    IniDocument base_;
    TAHMHotKeyHolder hkhHotKeys_{system_.get(), nullptr};
    HotKeyHolderItems items_{hkhHotKeys_};
    std::vector<ShortcutPosition> launched_;
    ShortcutHotKeys keys_{base_, items_,
                          [this](OrvNumber group, OrvNumber shortcut) {
                              launched_.push_back({group, shortcut});
                          },
                          [] {}};
};

struct LockCase {
    const char* name;
    // Pressing a lock key once turns it on and a second press turns it off; the test presses each
    // key again afterwards so later tests start with the locks off.
    QStringList locks;  // toggled on before the press, off after
};

void PrintTo(const LockCase& lockCase, std::ostream* out)
{
    *out << lockCase.name;
}

class X11LockStateTest : public X11HotKeysTest, public ::testing::WithParamInterface<LockCase> {};

TEST_P(X11LockStateTest, HotKeyFiresWhileAnotherWindowHasTheFocus)
{
    SetHotKey(1, 2, kCtrlAltK);
    keys_.RegisterShortcutHotKeys();
    // With NumLock or CapsLock on, the server reports an extra modifier bit on the press; the grab
    // must match despite it.
    for (const QString& lock : GetParam().locks)
        Type(lock);
    const auto launches = LaunchesOf(QStringLiteral("ctrl+alt+k"));
    for (const QString& lock : GetParam().locks)
        Type(lock);
    EXPECT_EQ(launches, (std::vector<ShortcutPosition>{{1, 2}}));
    // The peer prints presses in QKeySequence portable text, so a press that was not grabbed would
    // appear as exactly this line.
    EXPECT_FALSE(peer_.Lines().contains(QStringLiteral("key Ctrl+Alt+K")))
        << "the focused window must not see a grabbed combination";
}

// The name generator turns each case into a readable test name, for example
// Locks/X11LockStateTest.HotKeyFiresWhileAnotherWindowHasTheFocus/NumLock.
INSTANTIATE_TEST_SUITE_P(
    Locks, X11LockStateTest,
    ::testing::Values(LockCase{"None", {}}, LockCase{"NumLock", {QStringLiteral("Num_Lock")}},
                      LockCase{"CapsLock", {QStringLiteral("Caps_Lock")}},
                      LockCase{"Both", {QStringLiteral("Num_Lock"), QStringLiteral("Caps_Lock")}}),
    [](const ::testing::TestParamInfo<LockCase>& lockCase) { return std::string(lockCase.param.name); });

TEST_F(X11HotKeysTest, HotKeySetToZeroNoLongerFires)
{
    SetHotKey(1, 1, kCtrlAltK);
    keys_.RegisterShortcutHotKeys();
    ASSERT_EQ(LaunchesOf(QStringLiteral("ctrl+alt+k")), (std::vector<ShortcutPosition>{{1, 1}}));

    // Registering again with 0 must release the grab. The same press then launches nothing and
    // reaches the focused peer instead.
    SetHotKey(1, 1, 0);
    keys_.RegisterShortcutHotKeys();
    EXPECT_TRUE(LaunchesOf(QStringLiteral("ctrl+alt+k")).empty());
    EXPECT_TRUE(peer_.WaitForLine(QStringLiteral("key Ctrl+Alt+K")))
        << "released: the key reaches the focused window again";
}

TEST_F(X11HotKeysTest, ChangedHotKeyReleasesTheOldOne)
{
    SetHotKey(1, 1, kCtrlAltK);
    keys_.RegisterShortcutHotKeys();
    // The holder also contains the sentinel; the assertion confirms that Item(0) is the item for K
    // before the test rewires it.
    TAHMHotKey* item = hkhHotKeys_.GlobalKeys().Item(0);
    ASSERT_EQ(item->GlobalKey(), kCtrlAltK);
    // The replacement handler records group 9 and the pressed letter, so a press of J shows as
    // {9,'J'} and a press still caught on K would show as {9,'K'}.
    item->OnKeyDown = [this](TAHMHotKey& pressed, unsigned, Qt::KeyboardModifiers) {
        launched_.push_back({9, OrvNumber(pressed.GlobalKey() & 0xFF)});
    };
    // Regrabbing through the item itself: only {9,'J'} may arrive, because K, now released,
    // launches nothing.
    item->SetGlobalKey(kCtrlAltJ);
    EXPECT_EQ(LaunchesOf(QStringLiteral("ctrl+alt+k ctrl+alt+j")),
              (std::vector<ShortcutPosition>{{9, 'J'}}));
}

TEST_F(X11HotKeysTest, TwoShortcutsWithOneCombinationBothLaunch)
{
    // Two shortcuts share K; the expected order {1,3} then {2,1} follows the group and shortcut
    // numbers, not the order the hot keys were written.
    SetHotKey(2, 1, kCtrlAltK);
    SetHotKey(1, 3, kCtrlAltK);
    keys_.RegisterShortcutHotKeys();
    EXPECT_EQ(LaunchesOf(QStringLiteral("ctrl+alt+k")),
              (std::vector<ShortcutPosition>{{1, 3}, {2, 1}}));
}

void SetLayout(const QString& layout)
{
    // The fixed 300 ms wait gives the event loop time to take in the new keymap before any key is
    // typed.
    ASSERT_EQ(QProcess::execute(QStringLiteral("setxkbmap"), {QStringLiteral("-layout"), layout}), 0);
    // The server's notification of the new keymap is read and answered from
    // the event loop.
    QTest::qWait(300);
}

class X11LayoutTest : public X11HotKeysTest {
protected:
    void SetUp() override
    {
        // Resetting to "us" before the base SetUp registers anything means the grabs start from a
        // known keymap; TearDown restores it for later suites.
        SetLayout(QStringLiteral("us"));
        X11HotKeysTest::SetUp();
    }
    void TearDown() override { SetLayout(QStringLiteral("us")); }
};

TEST_F(X11LayoutTest, HotKeysFollowTheKeyboardLayout)
{
    // kCtrlAlt | 'Z' is Ctrl+Alt with the letter Z in the low byte.
    SetHotKey(1, 1, kCtrlAlt | 'Z');
    keys_.RegisterShortcutHotKeys();
    EXPECT_EQ(LaunchesOf(QStringLiteral("ctrl+alt+z")), (std::vector<ShortcutPosition>{{1, 1}}));
    // The German layout swaps Z and Y: xdotool presses the key that gives the
    // letter now, as the user does.
    SetLayout(QStringLiteral("de"));
    EXPECT_EQ(LaunchesOf(QStringLiteral("ctrl+alt+z")), (std::vector<ShortcutPosition>{{1, 1}}))
        << "Z's new key";
    EXPECT_TRUE(LaunchesOf(QStringLiteral("ctrl+alt+y")).empty()) << "the key that was Z's";
    // Switching back must move the grab to Z's original key once more.
    SetLayout(QStringLiteral("us"));
    EXPECT_EQ(LaunchesOf(QStringLiteral("ctrl+alt+z")), (std::vector<ShortcutPosition>{{1, 1}}));
}

// With the Russian layout active the key of K types "л" (Cyrillic el); the
// field takes it as K, and the hot key fires on that key in either layout.
// (Qt itself gives the Latin key only while Ctrl is held.)
TEST_F(X11LayoutTest, HotKeyFieldTakesLettersByTheirPlaceUnderACyrillicLayout)
{
    // A two-group keymap; ISO_Next_Group then locks the Russian group, so presses go through the
    // Cyrillic layout.
    SetLayout(QStringLiteral("us,ru"));
    Type(QStringLiteral("ISO_Next_Group"));  // locks the second layout
    // The codes show how the modifiers are packed: Alt alone is 0x8000, Shift+Alt is 0xA000, so
    // Shift adds 0x2000, and Ctrl+Alt is kCtrlAlt.
    const struct {
        const char* cyrillic;  // as xdotool presses them
        const char* latin;
        std::uint16_t combination;
    } cases[] = {{"alt+Cyrillic_el", "alt+k", 0x8000 | 'K'},
                 {"shift+alt+Cyrillic_el", "shift+alt+k", 0xA000 | 'K'},
                 {"ctrl+alt+Cyrillic_el", "ctrl+alt+k", kCtrlAltK}};
    for (const auto& keys : cases) {
        // A fresh field for each case, so a capture from the previous case cannot carry over.
        THotKeyEdit field;
        // Unlike the other capture tests, this field is given the platform; the Cyrillic press
        // must come out as the Latin K.
        field.SetKeyboard(system_.get());
        field.show();
        field.activateWindow();
        field.setFocus();
        ASSERT_TRUE(QTest::qWaitFor([&] { return field.hasFocus() && field.isActiveWindow(); }, 5000));
        Type(QString::fromLatin1(keys.cyrillic));
        EXPECT_TRUE(QTest::qWaitFor([&] { return field.HotKey() != 0; }, 5000)) << keys.cyrillic;
        EXPECT_EQ(field.HotKey(), keys.combination) << keys.cyrillic << ": " << field.text().toStdString();
        field.hide();

        // Each case registers its captured code on shortcut (1,1), replacing the previous case's
        // hot key.
        SetHotKey(1, 1, field.HotKey());
        keys_.RegisterShortcutHotKeys();
        // Cyrillic_el and k are the same physical key here, so both presses must launch.
        EXPECT_EQ(LaunchesOf(QString::fromLatin1(keys.cyrillic)), (std::vector<ShortcutPosition>{{1, 1}}));
        EXPECT_EQ(LaunchesOf(QString::fromLatin1(keys.latin)), (std::vector<ShortcutPosition>{{1, 1}}));
    }
}

TEST_F(X11HotKeysTest, HotKeysSurviveALentKeycode)
{
    SetHotKey(1, 1, kCtrlAltK);
    keys_.RegisterShortcutHotKeys();
    // xdotool lends a spare keycode to a symbol the keymap lacks, and gives
    // it back: two core keyboard-mapping changes, each answered by a regrab.
    Type(QStringLiteral("egrave"));
    // The peer's "key " line shows that the egrave press was delivered, which happens while
    // xdotool has its spare keycode lent.
    EXPECT_TRUE(peer_.WaitForLine(QStringLiteral("key ")));
    EXPECT_EQ(LaunchesOf(QStringLiteral("ctrl+alt+k")), (std::vector<ShortcutPosition>{{1, 1}}));
    // A second round checks that the hot key still fires after the first launch.
    EXPECT_EQ(LaunchesOf(QStringLiteral("ctrl+alt+k")), (std::vector<ShortcutPosition>{{1, 1}}));
}

TEST_F(X11HotKeysTest, HoldingTheKeysLaunchesOnce)
{
    SetHotKey(1, 1, kCtrlAltK);
    keys_.RegisterShortcutHotKeys();
    // LaunchesBeforeSentinel does not clear the list itself, so it is cleared here.
    launched_.clear();
    // Long enough for the server's key repeat to start.
    ASSERT_EQ(QProcess::execute(QStringLiteral("xdotool"),
                                {QStringLiteral("keydown"), QStringLiteral("ctrl+alt+k"),
                                 QStringLiteral("sleep"), QStringLiteral("1.5"),
                                 QStringLiteral("keyup"), QStringLiteral("ctrl+alt+k")}),
              0);
    // Auto-repeat sends further presses while the keys are held, yet exactly one launch may come
    // of them.
    EXPECT_EQ(LaunchesBeforeSentinel(), (std::vector<ShortcutPosition>{{1, 1}}));
}

TEST_F(X11HotKeysTest, MenuHotKeyPressedAgainSoonAfterItsMenuOpensAgain)
{
    // The menu that the press opens takes the keyboard, so the key's release
    // goes to the menu, not to the root window the hot key is grabbed on.
    QMenu menu;
    menu.addAction(QStringLiteral("Group 1"));
    int pressed = 0;
    // Added straight to the holder, not through ShortcutHotKeys, so no sentinel is involved and
    // the test counts presses itself.
    TAHMHotKey* item = hkhHotKeys_.GlobalKeys().Add();
    item->OnKeyDown = [&](TAHMHotKey&, unsigned, Qt::KeyboardModifiers) {
        ++pressed;
        menu.popup(QCursor::pos());
    };
    item->SetGlobalKey(kCtrlAltK);

    const auto xdotool = [](const QString& action) {
        ASSERT_EQ(QProcess::execute(QStringLiteral("xdotool"), {action, QStringLiteral("ctrl+alt+k")}),
                  0);
    };
    // Held until the menu is up, as a person's press lasts; then a second
    // press soon after, well within a key repeat's delay.
    for (int press = 1; press <= 2; ++press) {
        xdotool(QStringLiteral("keydown"));
        // Press n passes only once the handler has run n times and the menu is showing.
        ASSERT_TRUE(QTest::qWaitFor([&] { return pressed == press && menu.isVisible(); }, 5000))
            << "press " << press << " did not open the menu";
        // The 50 ms pauses keep the keys down after the menu opens and make the second press
        // follow soon after the first one closes.
        QTest::qWait(50);
        xdotool(QStringLiteral("keyup"));
        QTest::qWait(50);
        menu.close();
    }
}

TEST(X11Taken, CombinationHeldByAnotherClientIsRefusedWithoutEffect)
{
    // A plain TEST with no fixture: the holder process stands in for the peer and keeps J grabbed
    // for itself.
    Peer holder(kCtrlAltJ);
    ASSERT_TRUE(holder.Ready());
    ASSERT_TRUE(holder.Granted());

    // This process's own platform and holder are created after the other client already holds J.
    auto system = platform::CreateNativeHotKeyPlatform();
    TAHMHotKeyHolder hkhHotKeys(system.get(), nullptr);
    int fired = 0;
    TAHMHotKey* taken = hkhHotKeys.GlobalKeys().Add();
    taken->OnKeyDown = [&](TAHMHotKey&, unsigned, Qt::KeyboardModifiers) { ++fired; };
    taken->SetGlobalKey(kCtrlAltJ);
    // X refuses a grab that another client holds, so the item stays unregistered.
    EXPECT_FALSE(taken->Registered());
    TAHMHotKey* available = hkhHotKeys.GlobalKeys().Add();
    available->OnKeyDown = [&](TAHMHotKey&, unsigned, Qt::KeyboardModifiers) { fired += 100; };
    available->SetGlobalKey(kCtrlAltK);
    // The next item registers normally, so the failed grab on J left nothing behind.
    EXPECT_TRUE(available->Registered()) << "a refusal leaves no partial grab behind";

    Type(QStringLiteral("ctrl+alt+j"));
    EXPECT_TRUE(holder.WaitForLine(QStringLiteral("hotkey"))) << "the other client keeps it";
    Type(QStringLiteral("ctrl+alt+k"));
    EXPECT_TRUE(QTest::qWaitFor([&] { return fired >= 100; }, 5000));
    // Exactly 100 shows that the refused item's handler never ran; a stray press on it would make
    // 101.
    EXPECT_EQ(fired, 100);

    // Releasing the refused item must not take the other client's grab away.
    taken->SetGlobalKey(0);
    // This reads the peer's pending output first; counts stay cumulative, so the earlier "hotkey"
    // plus the new one make 2.
    holder.Lines();
    Type(QStringLiteral("ctrl+alt+j"));
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return holder.Lines().count(QStringLiteral("hotkey")) == 2; }, 5000));
}

TEST_F(X11HotKeysTest, HotKeyFieldCapturesACombinationThatIsAHotKey)
{
    SetHotKey(1, 1, kCtrlAltK);
    keys_.RegisterShortcutHotKeys();
    THotKeyEdit field;
    field.show();
    field.activateWindow();
    field.setFocus();
    ASSERT_TRUE(QTest::qWaitFor([&] { return field.hasFocus() && field.isActiveWindow(); }, 5000));

    // Cleared here, so the empty result at the end means the K typed into the field launched
    // nothing.
    launched_.clear();
    const auto xdotool = [](const QString& action, const QString& keys) {
        ASSERT_EQ(QProcess::execute(QStringLiteral("xdotool"), {action, keys}), 0);
    };
    // As a person types: the modifiers first, the key a moment later.
    xdotool(QStringLiteral("keydown"), QStringLiteral("ctrl+alt"));
    // While only the modifiers are held, the field shows them followed by a trailing "+".
    EXPECT_TRUE(QTest::qWaitFor([&] { return field.text() == QStringLiteral("Ctrl+Alt+"); }, 5000));
    xdotool(QStringLiteral("key"), QStringLiteral("k"));
    xdotool(QStringLiteral("keyup"), QStringLiteral("ctrl+alt"));
    EXPECT_TRUE(QTest::qWaitFor([&] { return field.HotKey() == kCtrlAltK; }, 5000));
    EXPECT_EQ(field.text(), QStringLiteral("Ctrl+Alt+K"));
    field.hide();
    // Passes only if pressing K while the field had the keyboard launched nothing.
    EXPECT_TRUE(LaunchesBeforeSentinel().empty()) << "the capture did not launch the shortcut";
    EXPECT_EQ(LaunchesOf(QStringLiteral("ctrl+alt+k")), (std::vector<ShortcutPosition>{{1, 1}}))
        << "the hot key works again once the field lets the keyboard go";
}

struct CapturedKeyCase {
    const char* name;
    const char* keys;  // as xdotool presses them
    std::uint16_t combination;
};

void PrintTo(const CapturedKeyCase& keyCase, std::ostream* out)
{
    *out << keyCase.name;
}

class X11CapturedKeyTest : public X11HotKeysTest,
                           public ::testing::WithParamInterface<CapturedKeyCase> {};

// The field and the grab must agree on the key: what the field captured from
// a real press fires when the same keys are pressed again.
TEST_P(X11CapturedKeyTest, CapturedKeyFiresWhenPressedAgain)
{
    THotKeyEdit field;
    field.show();
    field.activateWindow();
    field.setFocus();
    ASSERT_TRUE(QTest::qWaitFor([&] { return field.hasFocus() && field.isActiveWindow(); }, 5000));
    Type(QString::fromLatin1(GetParam().keys));
    EXPECT_TRUE(QTest::qWaitFor([&] { return field.HotKey() != 0; }, 5000));
    // The captured code must equal the expected one; the field's text is printed on failure.
    EXPECT_EQ(field.HotKey(), GetParam().combination) << field.text().toStdString();
    field.hide();

    SetHotKey(1, 1, field.HotKey());
    keys_.RegisterShortcutHotKeys();
    // Pressing the same keys again must fire the grab made from the captured code.
    EXPECT_EQ(LaunchesOf(QString::fromLatin1(GetParam().keys)),
              (std::vector<ShortcutPosition>{{1, 1}}));
}

// Cases without modifiers have just the key code as their combination; the name generator gives
// each case its name in the test list.
INSTANTIATE_TEST_SUITE_P(
    Keys, X11CapturedKeyTest,
    ::testing::Values(CapturedKeyCase{"PlayPause", "XF86AudioPlay", 0xB3},
                      CapturedKeyCase{"Computer", "XF86MyComputer", 0xB6},
                      CapturedKeyCase{"Keypad7NumLockOff", "ctrl+alt+KP_Home", kCtrlAlt | 0x67},
                      // Alt+Print is openbox's own; Alt turns Print into Sys_Req.
                      CapturedKeyCase{"CtrlAltPrintScreen", "ctrl+alt+Print", kCtrlAlt | 0x2C},
                      CapturedKeyCase{"CtrlPause", "ctrl+Pause", 0x4000 | 0x13},
                      CapturedKeyCase{"CtrlAltK", "ctrl+alt+k", kCtrlAltK}),
    [](const ::testing::TestParamInfo<CapturedKeyCase>& keyCase) {
        return std::string(keyCase.param.name);
    });

TEST(X11Session, UnderWaylandHotKeysOnlySeeXClients)
{
    using Availability = platform::HotKeyPlatform::Availability;
    // The first platform is made before WAYLAND_DISPLAY is set, so it sees a plain X session.
    EXPECT_EQ(platform::CreateNativeHotKeyPlatform()->availability(), Availability::Full);
    qputenv("WAYLAND_DISPLAY", "wayland-0");
    const auto underWayland = platform::CreateNativeHotKeyPlatform();
    // The variable is removed again at once, so later platforms see no Wayland session.
    qunsetenv("WAYLAND_DISPLAY");
    ASSERT_NE(underWayland, nullptr) << "XWayland still takes grabs";
    EXPECT_EQ(underWayland->availability(), Availability::XClientsOnly);
}

}  // namespace
}  // namespace orv
