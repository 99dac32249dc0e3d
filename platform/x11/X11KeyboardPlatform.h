#pragma once

#include "platform/KeyboardPlatform.h"

#include <QAbstractNativeEventFilter>

namespace orv::platform {

// Lock lights from the XKB indicators (looked up by name, so any keymap
// works), followed through the server's indicator events once watched, so
// reading them costs no round trip; the active window from the window
// manager's _NET_ACTIVE_WINDOW. Without an X11 connection every lock reads
// off and the focus calls do nothing.
class X11KeyboardPlatform final : public KeyboardPlatform, private QAbstractNativeEventFilter {
public:
    ~X11KeyboardPlatform() override;
    LockKeyState LockKeys() override;
    bool WatchLockKeys(std::function<void()> changed) override;
    WindowHandle ActiveWindow() override;
    void TakeKeyboard(QWidget* window) override;
    void ActivateWindow(WindowHandle window) override;

private:
    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;
    void ResolveMasks();
    LockKeyState FromIndicators(unsigned state) const;

    std::function<void()> changed_;
    bool watching_ = false;
    int xkbEventBase_ = -1;
    unsigned indicators_ = 0;
    bool masksResolved_ = false;
    unsigned numMask_ = 0;
    unsigned capsMask_ = 0;
    unsigned scrollMask_ = 0;
};

}  // namespace orv::platform
