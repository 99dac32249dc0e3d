#pragma once

#include "platform/KeyboardPlatform.h"

namespace orv::platform {

// Lock lights from the XKB indicators (looked up by name, so any keymap
// works); the active window from the window manager's _NET_ACTIVE_WINDOW.
// Without an X11 connection every lock reads off and the focus calls do
// nothing.
class X11KeyboardPlatform final : public KeyboardPlatform {
public:
    LockKeyState LockKeys() override;
    WindowHandle ActiveWindow() override;
    void TakeKeyboard(QWidget* window) override;
    void ActivateWindow(WindowHandle window) override;

private:
    bool masksResolved_ = false;
    unsigned numMask_ = 0;
    unsigned capsMask_ = 0;
    unsigned scrollMask_ = 0;
};

}  // namespace orv::platform
