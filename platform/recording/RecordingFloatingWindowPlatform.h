#pragma once

#include "platform/FloatingWindowPlatform.h"

#include <QList>

namespace orv::platform {

// Records what the floating window asks of the desktop; the mouse buttons
// are whatever the test sets.
class RecordingFloatingWindowPlatform final : public FloatingWindowPlatform {
public:
    void MakeDesktopWidget(QWidget* window) override { desktopWidgets << window; }
    void SetTopmost(QWidget*, bool topmost) override { topmostCalls << topmost; }
    bool MouseButtonHeld() const override { return buttonHeld; }

    QList<QWidget*> desktopWidgets;
    QList<bool> topmostCalls;
    bool buttonHeld = false;
};

}  // namespace orv::platform
