#pragma once

#include "platform/LaunchTypes.h"

#include <functional>

class QWidget;

namespace orv::platform {

// The keyboard's lock keys as its indicators show them.
struct LockKeyState {
    bool numLock = false;
    bool capsLock = false;
    bool scrollLock = false;
    bool operator==(const LockKeyState&) const = default;
};

// The keyboard as the bar's info blocks need it: the lock lights, and the
// keyboard focus lent to the bar (which never takes it by itself) while the
// user types into one of its fields, then given back.
class KeyboardPlatform {
public:
    KeyboardPlatform() = default;
    KeyboardPlatform(const KeyboardPlatform&) = delete;
    KeyboardPlatform& operator=(const KeyboardPlatform&) = delete;
    virtual ~KeyboardPlatform() = default;

    // The lock states now; a lock that cannot be read is off.
    virtual LockKeyState LockKeys() = 0;
    // Calls changed (on the user-interface thread) each time a lock light
    // changes, from now on; false when the lights cannot be watched and must
    // be read again to see a change.
    virtual bool WatchLockKeys(std::function<void()> changed) = 0;
    // The top-level window the user works in; kNoWindow when there is none.
    virtual WindowHandle ActiveWindow() = 0;
    // Gives the keyboard focus to window (a top-level widget that does not
    // take the focus by itself).
    virtual void TakeKeyboard(QWidget* window) = 0;
    // Makes window the active one again. For kNoWindow, or a window that is
    // gone, the keyboard goes to whatever window is under the pointer, so it
    // never stays with the bar.
    virtual void ActivateWindow(WindowHandle window) = 0;
};

}  // namespace orv::platform
