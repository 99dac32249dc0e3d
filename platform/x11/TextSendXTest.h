#pragma once

#include "platform/LaunchInput.h"

#include <QHash>
#include <QTimer>

struct _XkbDesc;

namespace orv::platform {

// Keystrokes made with the XTest extension; they reach the focused control
// of the active window (_NET_ACTIVE_WINDOW). Scan codes are X keycodes.
// Attaching waits (up to two seconds, with the event loop running) until the
// user has let go of Shift, Ctrl, Alt and the logo keys, which would turn
// letters into shortcuts, and is refused when they stay down; a locked Caps
// Lock is lifted while attached. A character on a key of the current map
// takes that key (Shift for the second level); any other is lent a keycode
// that has no symbols. The lent keys
// are given back a second after the last use, once the target has read its
// keystrokes with them (it looks the symbols up when it handles the key).
// Messages: a key down of Shift or Ctrl presses (or, bits 30 and 31 set,
// releases) that modifier; a key down presses and a key up releases the
// keycode in bits 16..23; WM_CHAR needs nothing, X derives the character.
class TextSendXTest final : public InputPlatform {
public:
    TextSendXTest();
    ~TextSendXTest() override;

    WindowHandle GetForegroundWindow() override;
    InputThreadId GetWindowThreadProcessId(WindowHandle window) override;
    InputThreadId GetCurrentThreadId() override;
    bool AttachThreadInput(InputThreadId own, InputThreadId other, bool attach) override;
    WindowHandle GetFocus() override;
    quint32 OemKeyScan(char32_t character) override;
    quint32 MapVirtualKey(quint32 key, quint32 mapType) override;
    void SendMessage(WindowHandle window, quint32 message, quint64 wParam,
                     quint64 lParam) override;

private:
    quint32 LendKeycode(unsigned long keysym);
    void RestoreLentKeys();

    _XkbDesc* keymap_ = nullptr;  // the keyboard map while attached
    int group_ = 0;
    bool capsLockLifted_ = false;  // locked by the user, lifted while attached
    QHash<unsigned long, int> lent_;  // keysym -> keycode
    QTimer restoreTimer_;
};

}  // namespace orv::platform
