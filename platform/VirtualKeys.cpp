/*
 * Translates keys between three vocabularies: Windows virtual-key codes, which the stored 16-bit
 * combination carries; the X keysyms keys are grabbed by; and Qt key events. Letters, digits,
 * F-keys and keypad digits follow arithmetic patterns between them, and every other supported key
 * is one row of kNamedKeys, which also gives its display name. KeysymToVirtualKey lazily inverts
 * VirtualKeyToKeysym and adds extra symbols. VirtualKeyFromQt consults that inverse before falling
 * back to Qt's key and Shift state. The rest packs and unpacks the modifier bits and classifies
 * keys.
 */
#include "platform/VirtualKeys.h"

#include "platform/HotKeyPlatform.h"

#include <QHash>

#include <array>

namespace orv::platform {

namespace {

// X key symbols (values of X11/keysymdef.h and XF86keysym.h).
namespace xk {
// Keysyms below 0x100 equal their Latin-1 character, so printable keys in kNamedKeys use character
// literals such as ';' rather than a constant here.
constexpr std::uint32_t BackSpace = 0xff08, Tab = 0xff09, Clear = 0xff0b, Return = 0xff0d,
                        Pause = 0xff13, Scroll_Lock = 0xff14, Sys_Req = 0xff15,
                        Escape = 0xff1b, Home = 0xff50,
                        Left = 0xff51, Up = 0xff52, Right = 0xff53, Down = 0xff54,
                        Page_Up = 0xff55, Page_Down = 0xff56, End = 0xff57, Select = 0xff60,
                        Print = 0xff61, Execute = 0xff62, Insert = 0xff63, Menu = 0xff67,
                        Help = 0xff6a, Break = 0xff6b, Num_Lock = 0xff7f, KP_Enter = 0xff8d,
                        KP_Home = 0xff95,
                        KP_Left = 0xff96, KP_Up = 0xff97, KP_Right = 0xff98, KP_Down = 0xff99,
                        KP_Page_Up = 0xff9a, KP_Page_Down = 0xff9b, KP_End = 0xff9c,
                        KP_Begin = 0xff9d, KP_Insert = 0xff9e, KP_Delete = 0xff9f,
                        KP_Multiply = 0xffaa, KP_Add = 0xffab, KP_Separator = 0xffac,
                        KP_Subtract = 0xffad, KP_Decimal = 0xffae, KP_Divide = 0xffaf,
                        KP_0 = 0xffb0, F1 = 0xffbe, Caps_Lock = 0xffe5, Super_L = 0xffeb,
                        Super_R = 0xffec, Delete = 0xffff;
// Vendor symbols for media and browser keys; all lie above 0xff, so VirtualKeyFromQt takes the
// native symbol for them over Qt's key.
constexpr std::uint32_t XF86AudioLowerVolume = 0x1008ff11, XF86AudioMute = 0x1008ff12,
                        XF86AudioRaiseVolume = 0x1008ff13, XF86AudioPlay = 0x1008ff14,
                        XF86AudioStop = 0x1008ff15, XF86AudioPrev = 0x1008ff16,
                        XF86AudioNext = 0x1008ff17, XF86HomePage = 0x1008ff18,
                        XF86Mail = 0x1008ff19, XF86Search = 0x1008ff1b,
                        XF86Calculator = 0x1008ff1d, XF86Back = 0x1008ff26,
                        XF86Forward = 0x1008ff27, XF86Stop = 0x1008ff28,
                        XF86Refresh = 0x1008ff29, XF86Sleep = 0x1008ff2f,
                        XF86Favorites = 0x1008ff30, XF86AudioMedia = 0x1008ff32,
                        XF86MyComputer = 0x1008ff33;
}  // namespace xk

// Windows virtual-key codes.
namespace vk {
// Letter and digit keys have no constants here: their codes are the ASCII codes of 'A'–'Z' and
// '0'–'9', which the functions below test directly.
constexpr unsigned Back = 0x08, Tab = 0x09, Clear = 0x0C, Return = 0x0D, Pause = 0x13,
                   Capital = 0x14, Escape = 0x1B, Space = 0x20, Prior = 0x21, Next = 0x22,
                   End = 0x23, Home = 0x24, Left = 0x25, Up = 0x26, Right = 0x27, Down = 0x28,
                   Select = 0x29, Execute = 0x2B, Snapshot = 0x2C, Insert = 0x2D, Delete = 0x2E,
                   Help = 0x2F, LWin = 0x5B, RWin = 0x5C, Apps = 0x5D, Sleep = 0x5F,
                   Numpad0 = 0x60, Multiply = 0x6A, Add = 0x6B, Separator = 0x6C,
                   Subtract = 0x6D, Decimal = 0x6E, Divide = 0x6F, F1 = 0x70, F24 = 0x87,
                   NumLock = 0x90, Scroll = 0x91, BrowserBack = 0xA6, BrowserForward = 0xA7,
                   BrowserRefresh = 0xA8, BrowserStop = 0xA9, BrowserSearch = 0xAA,
                   BrowserFavorites = 0xAB, BrowserHome = 0xAC, VolumeMute = 0xAD,
                   VolumeDown = 0xAE, VolumeUp = 0xAF, MediaNext = 0xB0, MediaPrev = 0xB1,
                   MediaStop = 0xB2, MediaPlayPause = 0xB3, LaunchMail = 0xB4,
                   LaunchMediaSelect = 0xB5, LaunchApp1 = 0xB6, LaunchApp2 = 0xB7,
                   Oem1 = 0xBA, OemPlus = 0xBB, OemComma = 0xBC, OemMinus = 0xBD,
                   OemPeriod = 0xBE, Oem2 = 0xBF, Oem3 = 0xC0, Oem4 = 0xDB, Oem5 = 0xDC,
                   Oem6 = 0xDD, Oem7 = 0xDE, Oem102 = 0xE2;
}  // namespace vk

// One key in three vocabularies plus its display name; VirtualKeyName returns name and
// VirtualKeyFromQt matches on qtKey.
struct KeyRow {
    unsigned virtualKey;
    std::uint32_t keysym;  // the symbol the key is grabbed by
    int qtKey;             // Qt's key for it (keypad keys: with KeypadModifier)
    const char* name;
};

// Keys a hot key can be made of, besides letters, digits, F-keys and the
// keypad's digits, which follow a pattern.
constexpr std::array kNamedKeys{
    KeyRow{vk::Back, xk::BackSpace, Qt::Key_Backspace, "Backspace"},
    KeyRow{vk::Tab, xk::Tab, Qt::Key_Tab, "Tab"},
    KeyRow{vk::Clear, xk::Clear, Qt::Key_Clear, "Clear"},
    KeyRow{vk::Return, xk::Return, Qt::Key_Return, "Enter"},
    KeyRow{vk::Pause, xk::Pause, Qt::Key_Pause, "Pause"},
    KeyRow{vk::Escape, xk::Escape, Qt::Key_Escape, "Esc"},
    KeyRow{vk::Space, 0x20, Qt::Key_Space, "Space"},
    KeyRow{vk::Prior, xk::Page_Up, Qt::Key_PageUp, "Page Up"},
    KeyRow{vk::Next, xk::Page_Down, Qt::Key_PageDown, "Page Down"},
    KeyRow{vk::End, xk::End, Qt::Key_End, "End"},
    KeyRow{vk::Home, xk::Home, Qt::Key_Home, "Home"},
    KeyRow{vk::Left, xk::Left, Qt::Key_Left, "Left"},
    KeyRow{vk::Up, xk::Up, Qt::Key_Up, "Up"},
    KeyRow{vk::Right, xk::Right, Qt::Key_Right, "Right"},
    KeyRow{vk::Down, xk::Down, Qt::Key_Down, "Down"},
    KeyRow{vk::Select, xk::Select, Qt::Key_Select, "Select"},
    KeyRow{vk::Execute, xk::Execute, Qt::Key_Execute, "Execute"},
    KeyRow{vk::Snapshot, xk::Print, Qt::Key_Print, "Print Screen"},
    KeyRow{vk::Insert, xk::Insert, Qt::Key_Insert, "Insert"},
    KeyRow{vk::Delete, xk::Delete, Qt::Key_Delete, "Delete"},
    KeyRow{vk::Help, xk::Help, Qt::Key_Help, "Help"},
    KeyRow{vk::LWin, xk::Super_L, Qt::Key_Super_L, "Left Win"},
    KeyRow{vk::RWin, xk::Super_R, Qt::Key_Super_R, "Right Win"},
    KeyRow{vk::Apps, xk::Menu, Qt::Key_Menu, "Menu"},
    KeyRow{vk::Sleep, xk::XF86Sleep, Qt::Key_Sleep, "Sleep"},
    KeyRow{vk::Multiply, xk::KP_Multiply, Qt::Key_Asterisk, "Num *"},
    KeyRow{vk::Add, xk::KP_Add, Qt::Key_Plus, "Num +"},
    KeyRow{vk::Separator, xk::KP_Separator, Qt::Key_Comma, "Num ,"},
    KeyRow{vk::Subtract, xk::KP_Subtract, Qt::Key_Minus, "Num -"},
    KeyRow{vk::Decimal, xk::KP_Decimal, Qt::Key_Period, "Num Del"},
    KeyRow{vk::Divide, xk::KP_Divide, Qt::Key_Slash, "Num /"},
    KeyRow{vk::BrowserBack, xk::XF86Back, Qt::Key_Back, "Browser Back"},
    KeyRow{vk::BrowserForward, xk::XF86Forward, Qt::Key_Forward, "Browser Forward"},
    KeyRow{vk::BrowserRefresh, xk::XF86Refresh, Qt::Key_Refresh, "Browser Refresh"},
    KeyRow{vk::BrowserStop, xk::XF86Stop, Qt::Key_Stop, "Browser Stop"},
    KeyRow{vk::BrowserSearch, xk::XF86Search, Qt::Key_Search, "Browser Search"},
    KeyRow{vk::BrowserFavorites, xk::XF86Favorites, Qt::Key_Favorites, "Browser Favorites"},
    KeyRow{vk::BrowserHome, xk::XF86HomePage, Qt::Key_HomePage, "Browser Home"},
    KeyRow{vk::VolumeMute, xk::XF86AudioMute, Qt::Key_VolumeMute, "Volume Mute"},
    KeyRow{vk::VolumeDown, xk::XF86AudioLowerVolume, Qt::Key_VolumeDown, "Volume Down"},
    KeyRow{vk::VolumeUp, xk::XF86AudioRaiseVolume, Qt::Key_VolumeUp, "Volume Up"},
    KeyRow{vk::MediaNext, xk::XF86AudioNext, Qt::Key_MediaNext, "Next Track"},
    KeyRow{vk::MediaPrev, xk::XF86AudioPrev, Qt::Key_MediaPrevious, "Previous Track"},
    KeyRow{vk::MediaStop, xk::XF86AudioStop, Qt::Key_MediaStop, "Stop Media"},
    KeyRow{vk::MediaPlayPause, xk::XF86AudioPlay, Qt::Key_MediaTogglePlayPause, "Play/Pause"},
    KeyRow{vk::LaunchMail, xk::XF86Mail, Qt::Key_LaunchMail, "Mail"},
    KeyRow{vk::LaunchMediaSelect, xk::XF86AudioMedia, Qt::Key_LaunchMedia, "Media"},
    KeyRow{vk::LaunchApp1, xk::XF86MyComputer, Qt::Key_Launch0, "Computer"},
    KeyRow{vk::LaunchApp2, xk::XF86Calculator, Qt::Key_Calculator, "Calculator"},
    KeyRow{vk::Oem1, ';', Qt::Key_Semicolon, ";"},
    KeyRow{vk::OemPlus, '=', Qt::Key_Equal, "="},
    KeyRow{vk::OemComma, ',', Qt::Key_Comma, ","},
    KeyRow{vk::OemMinus, '-', Qt::Key_Minus, "-"},
    KeyRow{vk::OemPeriod, '.', Qt::Key_Period, "."},
    KeyRow{vk::Oem2, '/', Qt::Key_Slash, "/"},
    KeyRow{vk::Oem3, '`', Qt::Key_QuoteLeft, "`"},
    KeyRow{vk::Oem4, '[', Qt::Key_BracketLeft, "["},
    KeyRow{vk::Oem5, '\\', Qt::Key_Backslash, "\\"},
    KeyRow{vk::Oem6, ']', Qt::Key_BracketRight, "]"},
    KeyRow{vk::Oem7, '\'', Qt::Key_Apostrophe, "'"},
    KeyRow{vk::Oem102, '<', Qt::Key_Less, "<"},
    KeyRow{vk::Capital, xk::Caps_Lock, Qt::Key_CapsLock, "Caps Lock"},
    KeyRow{vk::NumLock, xk::Num_Lock, Qt::Key_NumLock, "Num Lock"},
    KeyRow{vk::Scroll, xk::Scroll_Lock, Qt::Key_ScrollLock, "Scroll Lock"},
};

// True for 0x60–0x6F, the keypad digits and operators; in kNamedKeys this picks the six operator
// rows Multiply to Divide, whose Qt keys are shared with main-keyboard rows.
bool IsKeypadRow(unsigned virtualKey)
{
    return virtualKey >= vk::Numpad0 && virtualKey <= vk::Divide;
}

// Symbols that Shift makes of a key on a US layout, and the key.
struct ShiftedSymbol {
    int qtKey;
    unsigned virtualKey;
};
// Consulted only with Shift held and before kNamedKeys, so Key_Less with Shift gives OemComma, not
// the Oem102 row that also carries Key_Less. Digits store the character, which is the digit key's
// code: Key_Exclam gives '1' = 0x31.
constexpr std::array kShiftedSymbols{
    ShiftedSymbol{Qt::Key_ParenRight, '0'}, ShiftedSymbol{Qt::Key_Exclam, '1'},
    ShiftedSymbol{Qt::Key_At, '2'}, ShiftedSymbol{Qt::Key_NumberSign, '3'},
    ShiftedSymbol{Qt::Key_Dollar, '4'}, ShiftedSymbol{Qt::Key_Percent, '5'},
    ShiftedSymbol{Qt::Key_AsciiCircum, '6'}, ShiftedSymbol{Qt::Key_Ampersand, '7'},
    ShiftedSymbol{Qt::Key_Asterisk, '8'}, ShiftedSymbol{Qt::Key_ParenLeft, '9'},
    ShiftedSymbol{Qt::Key_Colon, vk::Oem1}, ShiftedSymbol{Qt::Key_Plus, vk::OemPlus},
    ShiftedSymbol{Qt::Key_Less, vk::OemComma}, ShiftedSymbol{Qt::Key_Underscore, vk::OemMinus},
    ShiftedSymbol{Qt::Key_Greater, vk::OemPeriod}, ShiftedSymbol{Qt::Key_Question, vk::Oem2},
    ShiftedSymbol{Qt::Key_AsciiTilde, vk::Oem3}, ShiftedSymbol{Qt::Key_BraceLeft, vk::Oem4},
    ShiftedSymbol{Qt::Key_Bar, vk::Oem5}, ShiftedSymbol{Qt::Key_BraceRight, vk::Oem6},
    ShiftedSymbol{Qt::Key_QuoteDbl, vk::Oem7},
};

// Keypad symbols of the Num Lock off state, and the keypad key they are on.
constexpr std::array<std::pair<std::uint32_t, unsigned>, 11> kKeypadNavigation{{
    {xk::KP_Insert, vk::Numpad0}, {xk::KP_End, vk::Numpad0 + 1},
    {xk::KP_Down, vk::Numpad0 + 2}, {xk::KP_Page_Down, vk::Numpad0 + 3},
    {xk::KP_Left, vk::Numpad0 + 4}, {xk::KP_Begin, vk::Numpad0 + 5},
    {xk::KP_Right, vk::Numpad0 + 6}, {xk::KP_Home, vk::Numpad0 + 7},
    {xk::KP_Up, vk::Numpad0 + 8}, {xk::KP_Page_Up, vk::Numpad0 + 9},
    {xk::KP_Delete, vk::Decimal},
}};

// Linear scan returning the first row with this code, or nullptr; letters, digits, F-keys and
// keypad digits have no row and are handled by pattern in each caller.
const KeyRow* FindNamedRow(unsigned virtualKey)
{
    for (const KeyRow& row : kNamedKeys) {
        if (row.virtualKey == virtualKey)
            return &row;
    }
    return nullptr;
}

}  // namespace

// Translates the three stored modifier bits one by one; a bare key or 0 gives 0.
unsigned HotKeySystemModifiers(std::uint16_t combination)
{
    unsigned modifiers = 0;
    if (combination & kHotKeyAlt)
        modifiers |= kModAlt;
    if (combination & kHotKeyCtrl)
        modifiers |= kModControl;
    if (combination & kHotKeyShift)
        modifiers |= kModShift;
    return modifiers;
}

Qt::KeyboardModifiers HotKeyQtModifiers(std::uint16_t combination)
{
    Qt::KeyboardModifiers modifiers;
    if (combination & kHotKeyShift)
        modifiers |= Qt::ShiftModifier;
    if (combination & kHotKeyCtrl)
        modifiers |= Qt::ControlModifier;
    if (combination & kHotKeyAlt)
        modifiers |= Qt::AltModifier;
    return modifiers;
}

// Packs a key and Qt's Shift, Ctrl and Alt flags into the stored form, dropping any other flag.
// Shift+K: 0x4B | 0x2000 = 0x204B.
std::uint16_t MakeHotKey(unsigned virtualKey, Qt::KeyboardModifiers modifiers)
{
    // No key means no hot key whatever modifiers are held, so modifiers alone are never stored.
    if (virtualKey == 0)
        return 0;
    // Only the low 13 bits are kept, so the key cannot spill into the modifier bits.
    unsigned combination = virtualKey & kHotKeyCodeMask;
    if (modifiers & Qt::ShiftModifier)
        combination |= kHotKeyShift;
    if (modifiers & Qt::ControlModifier)
        combination |= kHotKeyCtrl;
    if (modifiers & Qt::AltModifier)
        combination |= kHotKeyAlt;
    return std::uint16_t(combination);
}

// Patterns first, then kNamedKeys; 0 for any other code, e.g. 0x07.
std::uint32_t VirtualKeyToKeysym(unsigned virtualKey)
{
    // Digit keys: code and keysym are both the ASCII digit.
    if (virtualKey >= '0' && virtualKey <= '9')
        return virtualKey;
    // Letter codes are uppercase ASCII but the unshifted keysym is lowercase: 'K' 0x4B gives 0x6B.
    if (virtualKey >= 'A' && virtualKey <= 'Z')
        return virtualKey - 'A' + 'a';
    // Keypad digits are contiguous in both: Numpad0+7 = 0x67 gives KP_0+7.
    if (virtualKey >= vk::Numpad0 && virtualKey <= vk::Numpad0 + 9)
        return xk::KP_0 + (virtualKey - vk::Numpad0);
    // F1–F24 are contiguous in both: 0x74 gives xk::F1 + 4.
    if (virtualKey >= vk::F1 && virtualKey <= vk::F24)
        return xk::F1 + (virtualKey - vk::F1);
    const KeyRow* row = FindNamedRow(virtualKey);
    return row ? row->keysym : 0;
}

// Builds the inverse once, on the first call, into a static hash.
unsigned KeysymToVirtualKey(std::uint32_t keysym)
{
    static const QHash<std::uint32_t, unsigned> byKeysym = [] {
        QHash<std::uint32_t, unsigned> table;
        // Probes every code the stored form can hold, 1 to 0x1FFF, and keeps those with a symbol.
        for (unsigned code = 1; code <= kHotKeyCodeMask; ++code) {
            if (const std::uint32_t symbol = VirtualKeyToKeysym(code))
                table.insert(symbol, code);
        }
        // With Num Lock off the keypad sends navigation symbols; they map to the same codes as the
        // digits, so KP_End and KP_1 both give Numpad0+1 = 0x61.
        for (const auto& [symbol, code] : kKeypadNavigation)
            table.insert(symbol, code);
        // The keypad's Enter has no code of its own and counts as Return, as Key_Enter does in
        // VirtualKeyFromQt.
        table.insert(xk::KP_Enter, vk::Return);
        // What Print Screen and Pause give with Alt and Ctrl held.
        table.insert(xk::Sys_Req, vk::Snapshot);
        table.insert(xk::Break, vk::Pause);
        // Uppercase letter symbols, sent with Shift or Caps Lock, give the same code as the
        // lowercase ones from the first loop.
        for (std::uint32_t upper = 'A'; upper <= 'Z'; ++upper)
            table.insert(upper, upper);
        return table;
    }();
    return byKeysym.value(keysym, 0);
}

bool IsConsoleSwitchHotKey(std::uint16_t combination)
{
    // With Shift as well the keys are plain F-keys again.
    constexpr unsigned kF1 = 0x70, kF12 = 0x7B;
    const unsigned key = HotKeyVirtualKey(combination);
    // The bits above the code must be exactly Ctrl|Alt and the code within F1–F12: Ctrl+Alt+F2 =
    // 0xC071 passes; 0xE071, which adds Shift, and Ctrl+Alt+F13 = 0xC07C do not.
    return (combination & ~kHotKeyCodeMask) == (kHotKeyCtrl | kHotKeyAlt) && key >= kF1
           && key <= kF12;
}

// Tries in order the native keysym, the keypad with KeypadModifier, digit, letter and F-key
// patterns, Enter and Backtab, the Shift table, then the non-keypad rows of kNamedKeys.
unsigned VirtualKeyFromQt(int qtKey, Qt::KeyboardModifiers modifiers, std::uint32_t keysym)
{
    // Latin-1 symbols depend on Shift and the layout ('<' is Shift+',' on a
    // US map): Qt's key and the Shift state place those below. Every other
    // symbol we know names exactly one key.
    if (keysym > 0xff) {
        // Only symbols above Latin-1 are looked up, and a keysym of 0 skips this. A lock key
        // matched here ends the search with 0, e.g. xk::Caps_Lock.
        if (const unsigned named = KeysymToVirtualKey(keysym))
            return IsLockVirtualKey(named) ? 0 : named;
    }
    unsigned virtualKey = 0;
    if (modifiers & Qt::KeypadModifier) {
        // Qt sends keypad digits as Key_0–Key_9 with KeypadModifier: Key_7 gives 0x67.
        if (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9)
            return vk::Numpad0 + unsigned(qtKey - Qt::Key_0);
        if (qtKey == Qt::Key_Enter)
            return vk::Return;
        // Keypad operators match only the operator rows, so Key_Minus with KeypadModifier gives
        // Subtract, not OemMinus; an unmatched key goes on to the general checks.
        for (const KeyRow& row : kNamedKeys) {
            if (IsKeypadRow(row.virtualKey) && row.qtKey == qtKey)
                return row.virtualKey;
        }
        // Keypad keys with Num Lock off arrive as navigation keys.
    }
    // Qt's Key_0–Key_9 and Key_A–Key_Z equal the ASCII codes, which are also the Windows codes, so
    // they pass through unchanged.
    if (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9)
        return unsigned(qtKey);
    if (qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z)
        return unsigned(qtKey);
    // Qt's F-keys are contiguous: Key_F12 gives 0x70 + 11 = 0x7B.
    if (qtKey >= Qt::Key_F1 && qtKey <= Qt::Key_F24)
        return vk::F1 + unsigned(qtKey - Qt::Key_F1);
    if (qtKey == Qt::Key_Enter)
        return vk::Return;
    // Qt reports Shift+Tab as Key_Backtab.
    if (qtKey == Qt::Key_Backtab)
        return vk::Tab;
    // Turns the symbol back into the key it is on, for a US layout: Key_Exclam with Shift gives
    // '1'.
    if (modifiers & Qt::ShiftModifier) {
        for (const ShiftedSymbol& shifted : kShiftedSymbols) {
            if (shifted.qtKey == qtKey)
                return shifted.virtualKey;
        }
    }
    // Keypad rows are skipped, so where a Qt key is on two rows (Key_Comma, Key_Minus, Key_Period,
    // Key_Slash) the main-keyboard key wins, and unshifted Key_Asterisk without KeypadModifier
    // gives 0.
    for (const KeyRow& row : kNamedKeys) {
        if (!IsKeypadRow(row.virtualKey) && row.qtKey == qtKey) {
            virtualKey = row.virtualKey;
            break;
        }
    }
    // Lock keys and keys found nowhere both give 0.
    return IsLockVirtualKey(virtualKey) ? 0 : virtualKey;
}

bool IsLockVirtualKey(unsigned virtualKey)
{
    return virtualKey == vk::Capital || virtualKey == vk::NumLock || virtualKey == vk::Scroll;
}

bool IsTypingVirtualKey(unsigned virtualKey)
{
    if ((virtualKey >= '0' && virtualKey <= '9') || (virtualKey >= 'A' && virtualKey <= 'Z'))
        return true;
    // The whole keypad block 0x60–0x6F counts, digits and operators alike.
    if (virtualKey >= vk::Numpad0 && virtualKey <= vk::Divide)
        return true;
    // Every code from Oem1 0xBA to Oem102 0xE2 counts, including codes between them that have no
    // row in kNamedKeys.
    if (virtualKey >= vk::Oem1 && virtualKey <= vk::Oem102)
        return true;
    // Editing and navigation keys; F-keys, Pause, the Win and Menu keys and the media and browser
    // keys are not typing keys.
    switch (virtualKey) {
    case vk::Back:
    case vk::Tab:
    case vk::Clear:
    case vk::Return:
    case vk::Escape:
    case vk::Space:
    case vk::Prior:
    case vk::Next:
    case vk::End:
    case vk::Home:
    case vk::Left:
    case vk::Up:
    case vk::Right:
    case vk::Down:
    case vk::Insert:
    case vk::Delete:
        return true;
    default:
        return false;
    }
}

QString VirtualKeyName(unsigned virtualKey)
{
    // A letter or digit code is its own character: 0x4B gives "K".
    if ((virtualKey >= '0' && virtualKey <= '9') || (virtualKey >= 'A' && virtualKey <= 'Z'))
        return QString(QChar(char16_t(virtualKey)));
    if (virtualKey >= vk::Numpad0 && virtualKey <= vk::Numpad0 + 9)
        return QStringLiteral("Num %1").arg(virtualKey - vk::Numpad0);
    // F-keys are numbered from 1: 0x7B gives "F12".
    if (virtualKey >= vk::F1 && virtualKey <= vk::F24)
        return QStringLiteral("F%1").arg(virtualKey - vk::F1 + 1);
    // Named keys use the table's Latin-1 name, keypad operators included: 0x6B gives "Num +".
    if (const KeyRow* row = FindNamedRow(virtualKey))
        return QString::fromLatin1(row->name);
    // Uppercase hex padded to at least two digits: 0x7 gives "Key 0x07", 0x1FF gives "Key 0x1FF".
    return QStringLiteral("Key 0x")
           + QString::number(virtualKey, 16).toUpper().rightJustified(2, QLatin1Char('0'));
}

QString HotKeyText(std::uint16_t combination)
{
    if (combination == 0)
        return QStringLiteral("None");
    // Modifiers come in the fixed order Ctrl, Shift, Alt, each followed by "+".
    QString text;
    if (combination & kHotKeyCtrl)
        text += QStringLiteral("Ctrl+");
    if (combination & kHotKeyShift)
        text += QStringLiteral("Shift+");
    if (combination & kHotKeyAlt)
        text += QStringLiteral("Alt+");
    const unsigned key = HotKeyVirtualKey(combination);
    // With no key code the trailing "+" is cut: 0x6000 gives "Ctrl+Shift".
    return key == 0 ? text.chopped(1) : text + VirtualKeyName(key);
}

}  // namespace orv::platform
