#pragma once

#include <QString>
#include <Qt>

#include <cstdint>

namespace orv::platform {

// A stored key combination: the Windows virtual-key code in the low 13 bits,
// plus 0x2000 Shift, 0x4000 Ctrl, 0x8000 Alt; 0 is none. Ctrl+Alt+F5 is
// 0x74 + 0x4000 + 0x8000 = 49268.
inline constexpr std::uint16_t kHotKeyCodeMask = 0x1FFF;
inline constexpr std::uint16_t kHotKeyShift = 0x2000;
inline constexpr std::uint16_t kHotKeyCtrl = 0x4000;
inline constexpr std::uint16_t kHotKeyAlt = 0x8000;

inline constexpr unsigned HotKeyVirtualKey(std::uint16_t combination)
{
    return combination & kHotKeyCodeMask;
}
// The combination's modifiers as RegisterHotKey's kMod* values.
unsigned HotKeySystemModifiers(std::uint16_t combination);
// The combination's modifiers as Qt's set {Shift, Ctrl, Alt}.
Qt::KeyboardModifiers HotKeyQtModifiers(std::uint16_t combination);
std::uint16_t MakeHotKey(unsigned virtualKey, Qt::KeyboardModifiers modifiers);

// The X key symbol (a plain 32-bit keysym value) that a virtual key is
// grabbed by; 0 for a code no key of ours produces.
std::uint32_t VirtualKeyToKeysym(unsigned virtualKey);
// The virtual key of an X key symbol (keypad symbols of either Num Lock
// state included); 0 when none.
unsigned KeysymToVirtualKey(std::uint32_t keysym);

// The virtual key of a Qt key event: key() with its KeypadModifier, and the
// Shift state (symbols that Shift produces on a US layout, "!" or "<", give
// the key they are on when Shift is held). keysym: the event's native key
// symbol where the platform has one (X11's nativeVirtualKey()), else 0; it
// names keys beyond Latin-1 that Qt folds together or drops (the media keys,
// the keypad without Num Lock), so the key grabbed is the key pressed. 0 for
// keys that cannot make a hot key: modifiers alone, lock keys, unknown keys.
unsigned VirtualKeyFromQt(int qtKey, Qt::KeyboardModifiers modifiers, std::uint32_t keysym = 0);

// Ctrl+Alt+F1...F12: the X server switches consoles on them, so no program
// ever receives them and such a hot key can never fire.
bool IsConsoleSwitchHotKey(std::uint16_t combination);

// Lock keys (Caps, Num, Scroll Lock): toggles, never part of a hot key.
bool IsLockVirtualKey(unsigned virtualKey);

// Keys that type or edit text or move in it (letters, digits, punctuation,
// the keypad, Space, Enter, Tab, Esc, Backspace, Insert, Delete, arrows and
// paging keys): as a hot key they need Ctrl or Alt, or they would be taken
// from every program.
bool IsTypingVirtualKey(unsigned virtualKey);

// Display text: "F5", "K", "Num 7", "Page Up", ";"; "Key 0xE9" for a code
// without a name.
QString VirtualKeyName(unsigned virtualKey);
// "Ctrl+Shift+Alt+K"; "None" for 0.
QString HotKeyText(std::uint16_t combination);

}  // namespace orv::platform
