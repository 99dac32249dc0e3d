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
    void CancelMove(QWidget*) override { ++cancelledMoves; }
    bool MouseButtonHeld() const override { return buttonHeld; }

    QList<QWidget*> desktopWidgets;
    QList<bool> topmostCalls;
    bool buttonHeld = false;
    int cancelledMoves = 0;
};

}  // namespace orv::platform
