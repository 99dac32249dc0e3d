#pragma once

#include "platform/LaunchTypes.h"

namespace orv::platform {

using InputThreadId = quint64;

// OemKeyScan answer bits.
inline constexpr quint32 kKeyScanShift = 0x20000;
inline constexpr quint32 kKeyScanCtrl = 0x40000;
inline constexpr quint32 kKeyScanNoKey = 0xFFFFFFFF;
// Virtual keys of the modifiers a text send presses.
inline constexpr quint32 kVkShift = 0x10;
inline constexpr quint32 kVkControl = 0x11;

// Keystrokes delivered to the control that has the keyboard focus in the
// window the user works in.
class InputPlatform {
public:
    InputPlatform() = default;
    InputPlatform(const InputPlatform&) = delete;
    InputPlatform& operator=(const InputPlatform&) = delete;
    virtual ~InputPlatform() = default;

    // The top-level window the user works in; kNoWindow when there is none.
    virtual WindowHandle GetForegroundWindow() = 0;
    // The input queue (thread) that owns the window.
    virtual InputThreadId GetWindowThreadProcessId(WindowHandle window) = 0;
    virtual InputThreadId GetCurrentThreadId() = 0;
    // Shares (attach) or stops sharing the other queue's input state; false
    // when that is refused. While attached, keystrokes reach the other
    // queue's focused control.
    virtual bool AttachThreadInput(InputThreadId own, InputThreadId other, bool attach) = 0;
    // The control with the keyboard focus (of the attached queue).
    virtual WindowHandle GetFocus() = 0;
    // The key that types the character on the current keyboard map: scan code
    // in the low byte, kKeyScanShift / kKeyScanCtrl when the modifier is
    // needed, kKeyScanNoKey when no key can type it.
    virtual quint32 OemKeyScan(char32_t character) = 0;
    // The scan code of a virtual key (mapType 0).
    virtual quint32 MapVirtualKey(quint32 key, quint32 mapType) = 0;
    // Delivers one keyboard message (kWmKeyDown, kWmChar, kWmKeyUp); returns
    // when the target has it.
    virtual void SendMessage(WindowHandle window, quint32 message, quint64 wParam,
                             quint64 lParam) = 0;
};

}  // namespace orv::platform
