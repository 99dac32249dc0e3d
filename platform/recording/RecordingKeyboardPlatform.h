#pragma once

#include "platform/KeyboardPlatform.h"

#include <QStringList>

namespace orv::platform {

// A keyboard in memory: lock states and the active window set by the test,
// focus requests written down as "TakeKeyboard" (the window kept in
// keyboardWindow) and "ActivateWindow(0x<id>)".
class RecordingKeyboardPlatform final : public KeyboardPlatform {
public:
    LockKeyState LockKeys() override { return locks; }
    bool WatchLockKeys(std::function<void()> changed) override
    {
        locksChanged = std::move(changed);
        return watchable;
    }
    WindowHandle ActiveWindow() override { return activeWindow; }
    void TakeKeyboard(QWidget* window) override;
    void ActivateWindow(WindowHandle window) override;

    LockKeyState locks;
    bool watchable = true;
    std::function<void()> locksChanged;  // the test calls it after changing locks
    WindowHandle activeWindow = 0x701;
    QStringList calls;
    QWidget* keyboardWindow = nullptr;
};

}  // namespace orv::platform
