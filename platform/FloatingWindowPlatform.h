#pragma once

class QWidget;

namespace orv::platform {

// What a small always-at-hand window (the floating window) needs from the
// desktop beyond what Qt offers.
class FloatingWindowPlatform {
public:
    FloatingWindowPlatform() = default;
    FloatingWindowPlatform(const FloatingWindowPlatform&) = delete;
    FloatingWindowPlatform& operator=(const FloatingWindowPlatform&) = delete;
    virtual ~FloatingWindowPlatform() = default;

    // Like a desktop widget: on every desktop, out of the taskbar, the pager
    // and the task switcher. Call after the native window exists and before
    // it is first shown.
    virtual void MakeDesktopWidget(QWidget* window) = 0;
    // Keeps the window above ordinary windows, or lets them cover it; asked
    // again, it raises the window back into the topmost band.
    virtual void SetTopmost(QWidget* window, bool topmost) = 0;
    // Ends a move the window manager was asked to make (a click let go
    // before the window manager took the mouse would leave it moving the
    // window until the next click).
    virtual void CancelMove(QWidget* window) = 0;
    // Whether any mouse button is down now. A move that the window manager
    // carries out ends when none is.
    virtual bool MouseButtonHeld() const = 0;
};

}  // namespace orv::platform
