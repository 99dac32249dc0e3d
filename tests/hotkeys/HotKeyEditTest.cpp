/*
 * Exercises THotKeyEdit, the field that captures a pressed key combination. Key events are sent to
 * it inside a shown window, and each test checks the stored code, the shown text and the
 * hotKeyChanged signal. A parameterized suite maps presses, some carrying X11 key symbols, to
 * codes and names. Other tests cover clearing, keys the field refuses, the preview of held
 * modifiers, window shortcuts that must not fire, setting a value without a signal, the
 * console-switch warning, and non-Latin letters resolved through the recording platform's keyboard
 * map.
 */
#include "platform/recording/RecordingHotKeyPlatform.h"
#include "shell/THotKeyEdit.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>

namespace orv {
namespace {

class HotKeyEditTest : public ::testing::Test {
protected:
    HotKeyEditTest()
    {
        // The window is shown and the edit focused, so QTest key clicks reach the edit as they
        // would in real use.
        window_.resize(200, 40);
        window_.show();
        edit_->setFocus();
    }

    QWidget window_;
    // The window owns the edit as its parent, so it is never deleted here. The spy comes after it
    // because it connects to the edit when it is built.
    THotKeyEdit* edit_ = new THotKeyEdit(&window_);
    QSignalSpy changes_{edit_, &THotKeyEdit::hotKeyChanged};
};

// One capture case: the Qt key and modifiers that are sent, and the code and text the field must
// end up with.
struct CaptureCase {
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    std::uint16_t code;
    const char* text;
    std::uint32_t keysym = 0;  // native key symbol, as X11 delivers it
};

class HotKeyCaptureTest : public HotKeyEditTest, public ::testing::WithParamInterface<CaptureCase> {};

TEST_P(HotKeyCaptureTest, PressedCombinationBecomesCodeAndText)
{
    // The native scan code and native modifiers are 0; only the native key symbol changes from
    // case to case.
    QKeyEvent press(QEvent::KeyPress, GetParam().key, GetParam().modifiers, 0, GetParam().keysym, 0);
    QApplication::sendEvent(edit_, &press);
    EXPECT_EQ(edit_->HotKey(), GetParam().code);
    EXPECT_EQ(edit_->text(), QString::fromLatin1(GetParam().text));
    // One capture must emit exactly one signal, carrying the new code.
    ASSERT_EQ(changes_.count(), 1);
    EXPECT_EQ(changes_.at(0).at(0).value<std::uint16_t>(), GetParam().code);
}

// 49268 is 0xC000 | 0x74, Ctrl+Alt with F5. Shift with Exclam is stored as the key '1' it sits on,
// and the keypad modifier turns 7 into 0x67, shown as Num 7.
INSTANTIATE_TEST_SUITE_P(
    Keys, HotKeyCaptureTest,
    ::testing::Values(
        CaptureCase{Qt::Key_F5, Qt::ControlModifier | Qt::AltModifier, 49268, "Ctrl+Alt+F5"},
        CaptureCase{Qt::Key_K, Qt::ControlModifier | Qt::ShiftModifier, 0x6000 | 'K', "Ctrl+Shift+K"},
        CaptureCase{Qt::Key_F12, Qt::NoModifier, 0x7B, "F12"},
        CaptureCase{Qt::Key_7, Qt::AltModifier | Qt::KeypadModifier, 0x8000 | 0x67, "Alt+Num 7"},
        CaptureCase{Qt::Key_Left, Qt::ControlModifier, 0x4000 | 0x25, "Ctrl+Left"},
        CaptureCase{Qt::Key_Delete, Qt::ControlModifier | Qt::AltModifier, 0xC000 | 0x2E,
                    "Ctrl+Alt+Delete"},
        CaptureCase{Qt::Key_Exclam, Qt::ControlModifier | Qt::ShiftModifier, 0x6000 | '1',
                    "Ctrl+Shift+1"},
        CaptureCase{Qt::Key_Semicolon, Qt::AltModifier, 0x8000 | 0xBA, "Alt+;"},
        CaptureCase{Qt::Key_MediaTogglePlayPause, Qt::NoModifier, 0xB3, "Play/Pause"},
        // As X11 reports them: the key symbol names the key.
        CaptureCase{Qt::Key_MediaPlay, Qt::NoModifier, 0xB3, "Play/Pause", 0x1008ff14},
        CaptureCase{Qt::Key_LaunchMedia, Qt::NoModifier, 0xB6, "Computer", 0x1008ff33},
        CaptureCase{Qt::Key_Home, Qt::ControlModifier | Qt::AltModifier | Qt::KeypadModifier,
                    0xC000 | 0x67, "Ctrl+Alt+Num 7", 0xff95}));

TEST_F(HotKeyEditTest, BackspaceOrDeleteClearsToZero)
{
    // Each round captures a combination and then clears it, two signals per round, so two rounds
    // give four.
    for (const Qt::Key clear : {Qt::Key_Backspace, Qt::Key_Delete}) {
        QTest::keyClick(edit_, Qt::Key_F5, Qt::ControlModifier | Qt::AltModifier);
        QTest::keyClick(edit_, clear);
        EXPECT_EQ(edit_->HotKey(), 0);
        EXPECT_EQ(edit_->text(), QStringLiteral("None"));
    }
    EXPECT_EQ(changes_.count(), 4);
    // Clearing a value that is already 0 emits nothing.
    QTest::keyClick(edit_, Qt::Key_Backspace);
    EXPECT_EQ(changes_.count(), 4) << "already 0: no change";
}

TEST_F(HotKeyEditTest, LockModifierAndTypingKeysAreNotTaken)
{
    edit_->SetHotKey(0x4000 | 'K');
    EXPECT_EQ(edit_->text(), QStringLiteral("Ctrl+K"));
    // Lock keys, bare modifier keys, and typing keys with no modifier or only Shift are all
    // ignored. The earlier Ctrl+K stays and no signal is sent.
    const std::vector<std::pair<Qt::Key, Qt::KeyboardModifiers>> refused{
        {Qt::Key_CapsLock, Qt::NoModifier},   {Qt::Key_NumLock, Qt::ControlModifier},
        {Qt::Key_ScrollLock, Qt::NoModifier}, {Qt::Key_Control, Qt::ControlModifier},
        {Qt::Key_Alt, Qt::AltModifier},       {Qt::Key_Shift, Qt::ShiftModifier},
        {Qt::Key_A, Qt::NoModifier},          {Qt::Key_A, Qt::ShiftModifier},
        {Qt::Key_Space, Qt::NoModifier},      {Qt::Key_Left, Qt::ShiftModifier},
    };
    for (const auto& [key, modifiers] : refused)
        QTest::keyClick(edit_, key, modifiers);
    EXPECT_EQ(edit_->HotKey(), 0x4000 | 'K');
    EXPECT_EQ(edit_->text(), QStringLiteral("Ctrl+K"));
    EXPECT_EQ(changes_.count(), 0);
}

TEST_F(HotKeyEditTest, HeldModifiersShowUntilReleased)
{
    // X reports a modifier key's press with the state from before it.
    const auto send = [this](QEvent::Type type, Qt::Key key, Qt::KeyboardModifiers modifiers) {
        QKeyEvent event(type, key, modifiers);
        QApplication::sendEvent(edit_, &event);
    };
    // The Ctrl press arrives with no modifier state, yet the field previews Ctrl+. The preview
    // comes from the state plus the modifier key pressed, and a release takes that key away.
    send(QEvent::KeyPress, Qt::Key_Control, Qt::NoModifier);
    EXPECT_EQ(edit_->text(), QStringLiteral("Ctrl+"));
    send(QEvent::KeyPress, Qt::Key_Alt, Qt::ControlModifier);
    EXPECT_EQ(edit_->text(), QStringLiteral("Ctrl+Alt+"));
    send(QEvent::KeyRelease, Qt::Key_Alt, Qt::ControlModifier | Qt::AltModifier);
    EXPECT_EQ(edit_->text(), QStringLiteral("Ctrl+"));
    send(QEvent::KeyRelease, Qt::Key_Control, Qt::ControlModifier);
    // With nothing held the stored value's text returns, None here. A preview never emits
    // hotKeyChanged.
    EXPECT_EQ(edit_->text(), QStringLiteral("None"));
    EXPECT_EQ(changes_.count(), 0);
}

TEST_F(HotKeyEditTest, WindowShortcutsDoNotFireWhileCapturing)
{
    int triggered = 0;
    QAction quit(&window_);
    quit.setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q));
    window_.addAction(&quit);
    QObject::connect(&quit, &QAction::triggered, [&] { ++triggered; });
    // The edit takes Ctrl+Q as a capture, so the window's action with that shortcut is not
    // triggered.
    QTest::keyClick(edit_, Qt::Key_Q, Qt::ControlModifier);
    EXPECT_EQ(triggered, 0);
    EXPECT_EQ(edit_->HotKey(), 0x4000 | 'Q');
}

TEST_F(HotKeyEditTest, SetHotKeyShowsWithoutSignal)
{
    // 49268 is Ctrl+Alt+F5; setting it from code updates the value and the text but emits no
    // signal.
    edit_->SetHotKey(49268);
    EXPECT_EQ(edit_->HotKey(), 49268);
    EXPECT_EQ(edit_->text(), QStringLiteral("Ctrl+Alt+F5"));
    EXPECT_EQ(changes_.count(), 0);
}

// Ctrl+Alt+F1...F12 switch consoles on X: the field keeps such a value (a
// stored one may come from elsewhere) but says it will never fire.
TEST_F(HotKeyEditTest, ConsoleSwitchCombinationIsMarked)
{
    edit_->setToolTip(QStringLiteral("Press the keys"));
    // The warning is found as the edit's first child QAction and is visible only for a
    // console-switch combination.
    const QAction* warning = edit_->findChild<QAction*>();
    ASSERT_NE(warning, nullptr);
    struct Step {
        const char* name;
        std::function<void()> act;
        bool marked;
    };
    // 0xC000 | 0x7B is Ctrl+Alt+F12 and 0x70 is F1. Adding Shift (0xE000) or dropping Alt (0x4000)
    // removes the mark.
    const std::vector<Step> steps{
        {"typed Ctrl+Alt+F5", [&] { QTest::keyClick(edit_, Qt::Key_F5, Qt::ControlModifier | Qt::AltModifier); }, true},
        {"typed Ctrl+Alt+K", [&] { QTest::keyClick(edit_, Qt::Key_K, Qt::ControlModifier | Qt::AltModifier); }, false},
        {"stored Ctrl+Alt+F12", [&] { edit_->SetHotKey(0xC000 | 0x7B); }, true},
        {"with Shift the key reaches programs", [&] { edit_->SetHotKey(0xE000 | 0x70); }, false},
        {"Ctrl+F1 alone", [&] { edit_->SetHotKey(0x4000 | 0x70); }, false},
        {"stored Ctrl+Alt+F1", [&] { edit_->SetHotKey(0xC000 | 0x70); }, true},
        {"cleared", [&] { QTest::keyClick(edit_, Qt::Key_Delete); }, false},
    };
    for (const Step& step : steps) {
        step.act();
        EXPECT_EQ(warning->isVisible(), step.marked) << step.name;
        // When marked, the tooltip names the shown combination and mentions the console, and the
        // accessible description and the warning action carry the same text. Otherwise the tooltip
        // set at the start comes back and the description is empty.
        if (step.marked) {
            EXPECT_TRUE(edit_->toolTip().contains(edit_->text())) << step.name;
            EXPECT_TRUE(edit_->toolTip().contains(QStringLiteral("console"))) << step.name;
            EXPECT_EQ(edit_->accessibleDescription(), edit_->toolTip()) << step.name;
            EXPECT_EQ(warning->toolTip(), edit_->toolTip()) << step.name;
        } else {
            EXPECT_EQ(edit_->toolTip(), QStringLiteral("Press the keys")) << step.name;
            EXPECT_TRUE(edit_->accessibleDescription().isEmpty()) << step.name;
        }
    }
}

// A letter of a non-Latin layout is taken as the Latin key in its place, as
// the keyboard map says; without one it is not taken.
TEST_F(HotKeyEditTest, NonLatinLetterIsTakenByItsPlace)
{
    // kKeyOfK is the native scan code of the event, which the keyboard map below ties to the Latin
    // 'k'.
    constexpr quint32 kKeyOfK = 45;
    constexpr quint32 kCyrillicKa = 0x6cb;
    const auto pressKa = [&] {
        // Qt key 0x41A with native key symbol kCyrillicKa and the letter as text. Neither gives a
        // Latin key, so only the scan code can decide.
        QKeyEvent press(QEvent::KeyPress, 0x41A, Qt::ControlModifier | Qt::AltModifier, kKeyOfK,
                        kCyrillicKa, 0, QString::fromUtf8("\u043a"));
        QApplication::sendEvent(edit_, &press);
    };
    pressKa();
    EXPECT_EQ(edit_->HotKey(), 0) << "no keyboard map to ask";

    // Once a keyboard map is set, the scan code is looked up, and its Latin 'k' gives the virtual
    // key K with Ctrl+Alt.
    platform::RecordingHotKeyPlatform keyboard;
    keyboard.SetLatinKey(kKeyOfK, 'k');
    edit_->SetKeyboard(&keyboard);
    pressKa();
    EXPECT_EQ(edit_->HotKey(), 0xC000 | 'K');
    EXPECT_EQ(edit_->text(), QStringLiteral("Ctrl+Alt+K"));
}

}  // namespace
}  // namespace orv
