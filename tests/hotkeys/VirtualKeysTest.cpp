/*
 * Tests the virtual-key helpers behind hot keys: splitting a stored combination into key and
 * modifiers, naming it, mapping virtual keys to X11 key symbols and back, choosing the virtual key
 * from a Qt key event, deciding which keys count as typing keys, and the reference-counted atom
 * table that HotKeyPlatform provides. Parameterized suites keep the expected pairs in tables.
 */
#include "platform/HotKeyPlatform.h"
#include "platform/VirtualKeys.h"

#include <gtest/gtest.h>

namespace orv::platform {
namespace {

TEST(HotKeyCode, SplitsIntoKeyAndModifiers)
{
    // 49268 is 0xC074: the low byte 0x74 is the key, and the bits 0xC000 are Ctrl and Alt.
    const std::uint16_t ctrlAltF5 = 49268;  // as stored in the files
    EXPECT_EQ(HotKeyVirtualKey(ctrlAltF5), 0x74u);
    EXPECT_EQ(HotKeySystemModifiers(ctrlAltF5), kModControl | kModAlt);
    EXPECT_EQ(HotKeyQtModifiers(ctrlAltF5), Qt::ControlModifier | Qt::AltModifier);
    EXPECT_EQ(MakeHotKey(0x74, Qt::ControlModifier | Qt::AltModifier), ctrlAltF5);
    // 0x2041 carries only the 0x2000 Shift bit above the key 0x41.
    EXPECT_EQ(HotKeySystemModifiers(0x2041), kModShift);
    // A zero key gives 0 whatever the modifiers, so a modifier alone never makes a combination.
    EXPECT_EQ(MakeHotKey(0, Qt::ControlModifier), 0);
}

struct TextCase {
    std::uint16_t combination;
    const char* text;
};

class HotKeyTextTest : public ::testing::TestWithParam<TextCase> {};

TEST_P(HotKeyTextTest, ShowsTheCombination)
{
    EXPECT_EQ(HotKeyText(GetParam().combination), QString::fromLatin1(GetParam().text));
}

// Modifiers are named in Ctrl, Shift, Alt order. A code without a name is shown as Key followed by
// its hexadecimal value, as 0xE9 shows.
INSTANTIATE_TEST_SUITE_P(
    Names, HotKeyTextTest,
    ::testing::Values(TextCase{49268, "Ctrl+Alt+F5"}, TextCase{0, "None"},
                      TextCase{0x4000 | 0x2000 | 0x8000 | 'K', "Ctrl+Shift+Alt+K"},
                      TextCase{0x4000 | '7', "Ctrl+7"}, TextCase{0x8000 | 0x67, "Alt+Num 7"},
                      TextCase{0x4000 | 0x87, "Ctrl+F24"}, TextCase{0x4000 | 0x22, "Ctrl+Page Down"},
                      TextCase{0x4000 | 0xBA, "Ctrl+;"}, TextCase{0x4000 | 0x6A, "Ctrl+Num *"},
                      TextCase{0xAF, "Volume Up"}, TextCase{0x4000 | 0xE9, "Ctrl+Key 0xE9"}));

struct KeysymCase {
    unsigned virtualKey;
    std::uint32_t keysym;
};

class KeysymTest : public ::testing::TestWithParam<KeysymCase> {};

TEST_P(KeysymTest, MapsBothWays)
{
    EXPECT_EQ(VirtualKeyToKeysym(GetParam().virtualKey), GetParam().keysym);
    EXPECT_EQ(KeysymToVirtualKey(GetParam().keysym), GetParam().virtualKey);
}

// Letters map to lower-case key symbols and punctuation virtual keys to the plain character of the
// key. Every pair must map in both directions.
INSTANTIATE_TEST_SUITE_P(
    Keys, KeysymTest,
    ::testing::Values(KeysymCase{'A', 'a'}, KeysymCase{'Z', 'z'}, KeysymCase{'0', '0'},
                      KeysymCase{0x70, 0xffbe}, KeysymCase{0x87, 0xffd5},     // F1, F24
                      KeysymCase{0x60, 0xffb0}, KeysymCase{0x69, 0xffb9},     // keypad digits
                      KeysymCase{0x6F, 0xffaf}, KeysymCase{0x6B, 0xffab},     // keypad / +
                      KeysymCase{0x25, 0xff51}, KeysymCase{0x21, 0xff55},     // Left, Page Up
                      KeysymCase{0x2D, 0xff63}, KeysymCase{0x2E, 0xffff},     // Insert, Delete
                      KeysymCase{0x2C, 0xff61}, KeysymCase{0x13, 0xff13},     // Print, Pause
                      KeysymCase{0xBA, ';'}, KeysymCase{0xBB, '='}, KeysymCase{0xC0, '`'},
                      KeysymCase{0xDE, '\''}, KeysymCase{0xE2, '<'},
                      KeysymCase{0xAD, 0x1008ff12}, KeysymCase{0xB3, 0x1008ff14}));

TEST(Keysyms, OtherSymbolsOfAKeyFindItsVirtualKey)
{
    // Symbols from other levels of a key still lead back to it: upper-case K, a keypad symbol with
    // Num Lock off, and keypad Enter.
    EXPECT_EQ(KeysymToVirtualKey('K'), unsigned('K'));   // Shift's level of a letter
    EXPECT_EQ(KeysymToVirtualKey(0xff9c), 0x61u);        // KP_End: keypad 1, Num Lock off
    EXPECT_EQ(KeysymToVirtualKey(0xff8d), 0x0Du);        // KP_Enter
    // An unknown symbol and an unassigned virtual key both give 0.
    EXPECT_EQ(KeysymToVirtualKey(0x12345), 0u);
    EXPECT_EQ(VirtualKeyToKeysym(0x07), 0u);             // an unassigned code
}

struct QtCase {
    int qtKey;
    Qt::KeyboardModifiers modifiers;
    unsigned virtualKey;
    std::uint32_t keysym = 0;  // the event's native key symbol (X11); 0 elsewhere
};

class QtKeyTest : public ::testing::TestWithParam<QtCase> {};

TEST_P(QtKeyTest, GivesTheVirtualKey)
{
    EXPECT_EQ(VirtualKeyFromQt(GetParam().qtKey, GetParam().modifiers, GetParam().keysym),
              GetParam().virtualKey);
}

// The keypad modifier picks the keypad virtual key for the same Qt key (5 gives 0x65, minus gives
// 0x6D). A shifted symbol gives the key it is on, and lock or modifier keys give 0.
INSTANTIATE_TEST_SUITE_P(
    Keys, QtKeyTest,
    ::testing::Values(
        QtCase{Qt::Key_K, Qt::ControlModifier, 'K'}, QtCase{Qt::Key_5, {}, '5'},
        QtCase{Qt::Key_F13, {}, 0x7C}, QtCase{Qt::Key_5, Qt::KeypadModifier, 0x65},
        QtCase{Qt::Key_Minus, Qt::KeypadModifier, 0x6D}, QtCase{Qt::Key_Minus, {}, 0xBD},
        QtCase{Qt::Key_Enter, Qt::KeypadModifier, 0x0D},
        QtCase{Qt::Key_Home, Qt::KeypadModifier, 0x24},  // keypad with Num Lock off
        QtCase{Qt::Key_Exclam, Qt::ShiftModifier, '1'}, QtCase{Qt::Key_Less, Qt::ShiftModifier, 0xBC},
        QtCase{Qt::Key_Less, {}, 0xE2}, QtCase{Qt::Key_Question, Qt::ShiftModifier, 0xBF},
        QtCase{Qt::Key_PageUp, {}, 0x21}, QtCase{Qt::Key_VolumeMute, {}, 0xAD},
        QtCase{Qt::Key_CapsLock, {}, 0}, QtCase{Qt::Key_NumLock, {}, 0},
        QtCase{Qt::Key_ScrollLock, {}, 0}, QtCase{Qt::Key_Control, Qt::ControlModifier, 0},
        QtCase{Qt::Key_Shift, Qt::ShiftModifier, 0}, QtCase{Qt::Key_unknown, {}, 0}));

// What Qt 6.4 on X11 reports for keys whose Qt key is lost or shared: the key
// symbol decides, so the key grabbed is the key pressed.
INSTANTIATE_TEST_SUITE_P(
    X11Keys, QtKeyTest,
    ::testing::Values(
        QtCase{Qt::Key_MediaPlay, {}, 0xB3, 0x1008ff14},      // XF86AudioPlay: Play/Pause
        QtCase{Qt::Key_LaunchMedia, {}, 0xB6, 0x1008ff33},    // XF86MyComputer, not Media
        QtCase{Qt::Key_LaunchMedia, {}, 0xB5, 0x1008ff32},    // XF86AudioMedia
        QtCase{0, {}, 0xB7, 0x1008ff1d},                      // XF86Calculator: no Qt key
        QtCase{0, {}, 0x29, 0xff60}, QtCase{0, {}, 0x2B, 0xff62},  // Select, Execute
        QtCase{Qt::Key_Delete, Qt::ControlModifier, 0x0C, 0xff0b},  // Clear
        QtCase{Qt::Key_Home, Qt::KeypadModifier, 0x67, 0xff95},     // keypad 7, Num Lock off
        QtCase{Qt::Key_Period, Qt::KeypadModifier, 0x6E, 0xffae},   // keypad decimal
        QtCase{Qt::Key_Home, {}, 0x24, 0xff50},
        QtCase{Qt::Key_Less, Qt::ShiftModifier, 0xBC, '<'},   // Shift's symbol: the key it is on
        QtCase{Qt::Key_K, Qt::ShiftModifier, 'K', 'K'},
        QtCase{Qt::Key_SysReq, Qt::AltModifier, 0x2C, 0xff15},  // Alt+Print Screen
        QtCase{0, Qt::ControlModifier, 0x13, 0xff6b},            // Ctrl+Pause: Break
        QtCase{Qt::Key_CapsLock, {}, 0, 0xffe5}));

TEST(TypingKeys, NeedCtrlOrAltToBeHotKeys)
{
    // Letters, digits, arrows, Enter, keypad and punctuation keys are typing keys; function,
    // Pause, Print and media keys are not.
    for (const unsigned key : {unsigned('A'), unsigned('5'), 0x20u, 0x25u, 0x0Du, 0x67u, 0xBAu})
        EXPECT_TRUE(IsTypingVirtualKey(key)) << key;
    for (const unsigned key : {0x70u, 0x87u, 0x13u, 0x2Cu, 0xADu, 0xB3u})
        EXPECT_FALSE(IsTypingVirtualKey(key)) << key;
}

TEST(Atoms, AreUniqueWhileTheyLiveAndCountReferences)
{
    // A platform with no keys, needed only because HotKeyPlatform is abstract; GlobalAddAtom and
    // DeleteAtom come from the base class.
    class NoKeys final : public HotKeyPlatform {
    public:
        Availability availability() const override { return Availability::None; }
        bool RegisterHotKey(std::uint16_t, unsigned, unsigned, std::function<void()>) override
        {
            return false;
        }
        void UnregisterHotKey(std::uint16_t) override {}
        std::uint32_t LatinKeysymOfKey(std::uint32_t) const override { return 0; }
    } atoms;

    const std::uint16_t a = atoms.GlobalAddAtom(QStringLiteral("1000"));
    const std::uint16_t b = atoms.GlobalAddAtom(QStringLiteral("2000"));
    EXPECT_GE(a, 0xC000);
    EXPECT_NE(a, b);
    // Adding the same string again returns the same atom and adds a reference to it.
    EXPECT_EQ(atoms.GlobalAddAtom(QStringLiteral("1000")), a);
    atoms.DeleteAtom(a);
    EXPECT_EQ(atoms.GlobalAddAtom(QStringLiteral("1000")), a) << "one reference was left";
    // Two adds need two deletes before the atom is gone; the third delete finds nothing left.
    atoms.DeleteAtom(a);
    atoms.DeleteAtom(a);
    // With a gone, a new string must not take the value b still holds.
    EXPECT_NE(atoms.GlobalAddAtom(QStringLiteral("3000")), b);

    // The whole range can be in use at once, and no more.
    NoKeys full;
    // 0x4000 atoms starting at 0xC000 fill every value up to 0xFFFF, so the next add fails with 0.
    for (int i = 0; i < 0x4000; ++i)
        ASSERT_NE(full.GlobalAddAtom(QString::number(i)), 0) << i;
    EXPECT_EQ(full.GlobalAddAtom(QStringLiteral("one too many")), 0);
    // Deleting one atom in the middle frees just that value, which the next add reuses.
    full.DeleteAtom(0xC123);
    EXPECT_EQ(full.GlobalAddAtom(QStringLiteral("fits again")), 0xC123);
}

}  // namespace
}  // namespace orv::platform
