#pragma once

#include <QRect>

#include <functional>

class QWidget;

namespace orv::platform {

// Screen edges in the numbering the bar's stored values use ("MP_Align" is
// written from these by the bar; tests assert them).
enum AppBarEdge : int {
    ABE_LEFT = 0,
    ABE_TOP = 1,
    ABE_RIGHT = 2,
    ABE_BOTTOM = 3,
    ABE_NONE = 4,  // floating: no edge applies
};

// The operations of an application desktop toolbar, numbered as the recording
// implementation reports them.
enum AppBarMessage : int {
    ABM_NEW = 0,
    ABM_REMOVE = 1,
    ABM_QUERYPOS = 2,
    ABM_SETPOS = 3,
    ABM_GETAUTOHIDEBAR = 7,
    ABM_SETAUTOHIDEBAR = 8,
};

// What the desktop tells a registered bar.
enum AppBarNotification : int {
    ABN_POSCHANGED = 1,  // another bar's or panel's reservation changed
};

// Who holds an edge's auto-hide slot, seen from one bar.
enum class AutoHideHolder { Nobody, ThisBar, AnotherBar };

// Desktop measures a bar depends on.
struct DockMetrics {
    QRect screen;                // the monitor bars dock on, logical pixels
    int borderWidth = 1;         // a hidden bar leaves twice this on screen
    int borderHeight = 1;
    int doubleClickWidth = 4;    // the mouse counts as near the bar within
    int doubleClickHeight = 4;   // twice these of its rectangle
    bool dragFullWindows = true; // false: moves jump instead of sliding
};

// Turns a top-level window into a bar docked at a screen edge: the desktop
// reserves its strip (so maximised windows end where it begins) or lets it
// hide at the edge. Every call names the bar's widget; its native window may
// be replaced during its life, and NewBar is called again when that happens.
class DockPlatform {
public:
    using NotificationHandler = std::function<void(AppBarNotification)>;

    DockPlatform() = default;
    DockPlatform(const DockPlatform&) = delete;
    DockPlatform& operator=(const DockPlatform&) = delete;
    virtual ~DockPlatform() = default;

    // ABM_NEW: registers the bar, marks its native window as a panel on every
    // desktop and routes the desktop's notifications to `notify`. Must be
    // called before the window is first shown; idempotent.
    virtual bool NewBar(QWidget* bar, NotificationHandler notify) = 0;
    // ABM_REMOVE: drops the reservation and any auto-hide slot the bar holds.
    virtual void RemoveBar(QWidget* bar) = 0;
    // ABM_QUERYPOS: `proposed` shrunk by what other bars and panels reserve
    // along `edge` (the bar's own reservation does not count).
    virtual QRect QueryPos(QWidget* bar, AppBarEdge edge, const QRect& proposed) = 0;
    // ABM_SETPOS: reserves `rect` along `edge` (an empty rect reserves
    // nothing) and returns the rectangle granted.
    virtual QRect SetPos(QWidget* bar, AppBarEdge edge, const QRect& rect) = 0;
    // ABM_GETAUTOHIDEBAR
    virtual AutoHideHolder GetAutoHideBar(QWidget* bar, AppBarEdge edge) = 0;
    // ABM_SETAUTOHIDEBAR: claims or releases the edge's auto-hide slot;
    // claiming fails while another bar holds it.
    virtual bool SetAutoHideBar(QWidget* bar, AppBarEdge edge, bool claim) = 0;
    // Keeps the bar above ordinary windows or lets them cover it.
    virtual void SetTopmost(QWidget* bar, bool topmost) = 0;
    virtual DockMetrics Metrics() const = 0;
};

}  // namespace orv::platform
