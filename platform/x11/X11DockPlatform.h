#pragma once

#include "platform/DockPlatform.h"
#include "platform/Struts.h"

#include <QAbstractNativeEventFilter>
#include <QObject>

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

struct xcb_connection_t;

namespace orv::platform {

struct XcbScreen;

// A bar is an EWMH dock window (_NET_WM_WINDOW_TYPE_DOCK, on every desktop)
// that reserves its strip with _NET_WM_STRUT_PARTIAL and _NET_WM_STRUT. An
// edge's auto-hide slot is the X selection _ORVANE_AUTOHIDE_<EDGE>_S<screen>,
// owned by a small window of the bar's own, so it is freed when the bar's
// process ends however it ends. Changes of other panels' reservations are
// seen as changes of the root's _NET_WORKAREA.
class X11DockPlatform final : public DockPlatform, private QAbstractNativeEventFilter {
public:
    // Null unless the application runs on the xcb platform.
    static std::unique_ptr<X11DockPlatform> Create();
    ~X11DockPlatform() override;

    bool NewBar(QWidget* bar, NotificationHandler notify) override;
    void RemoveBar(QWidget* bar) override;
    QRect QueryPos(QWidget* bar, AppBarEdge edge, const QRect& proposed) override;
    QRect SetPos(QWidget* bar, AppBarEdge edge, const QRect& rect) override;
    AutoHideHolder GetAutoHideBar(QWidget* bar, AppBarEdge edge) override;
    bool SetAutoHideBar(QWidget* bar, AppBarEdge edge, bool claim) override;
    void SetTopmost(QWidget* bar, bool topmost) override;
    DockMetrics Metrics() const override;

private:
    struct Bar {
        NotificationHandler notify;
        std::uint32_t window = 0;          // the bar's native window
        std::uint32_t slotOwner = 0;       // owns the auto-hide selections
        bool strutsWritten = false;
        Struts struts;
    };
    enum Atom : std::size_t {
        WmWindowType, WmWindowTypeDock, WmDesktop, WmStrut, WmStrutPartial, Workarea,
        ClientList, WmState, WmStateAbove, AutoHideLeft, AutoHideTop, AutoHideRight,
        AutoHideBottom, AtomCount
    };

    explicit X11DockPlatform(const XcbScreen& screen);
    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;
    Bar* Find(QWidget* bar);
    std::vector<Reservation> OtherReservations(std::uint32_t own) const;
    std::uint32_t SlotAtom(AppBarEdge edge) const;
    std::uint32_t SlotOwner(AppBarEdge edge) const;
    void WriteStruts(Bar& bar, const Struts& struts);
    QRect NativeScreen() const;
    void NotifyAll();

    xcb_connection_t* connection_;
    std::uint32_t root_ = 0;
    std::vector<std::uint32_t> atoms_;
    std::map<QWidget*, Bar> bars_;
    QObject context_;  // queues notifications out of the event filter
    bool notifyPending_ = false;
};

}  // namespace orv::platform
