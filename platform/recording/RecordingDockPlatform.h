#pragma once

#include "platform/DockPlatform.h"
#include "platform/Struts.h"

#include <QRect>

#include <array>
#include <cstdint>
#include <map>
#include <vector>

namespace orv::platform {

// A desktop in memory for tests: a screen of a chosen size, reservations of
// other panels that QueryPos honours, one auto-hide slot per edge shared by
// every bar registered here, and a log of each call.
class RecordingDockPlatform final : public DockPlatform {
public:
    struct Call {
        AppBarMessage message;
        QWidget* bar;
        AppBarEdge edge;
        QRect rect;    // QUERYPOS/SETPOS: the rectangle asked for
        bool claim;    // SETAUTOHIDEBAR: claim or release

        bool operator==(const Call&) const = default;
    };

    bool NewBar(QWidget* bar, NotificationHandler notify) override;
    void RemoveBar(QWidget* bar) override;
    QRect QueryPos(QWidget* bar, AppBarEdge edge, const QRect& proposed) override;
    QRect SetPos(QWidget* bar, AppBarEdge edge, const QRect& rect) override;
    AutoHideHolder GetAutoHideBar(QWidget* bar, AppBarEdge edge) override;
    bool SetAutoHideBar(QWidget* bar, AppBarEdge edge, bool claim) override;
    void SetTopmost(QWidget* bar, bool topmost) override;
    DockMetrics Metrics() const override { return metrics; }

    // Tells every registered bar what the desktop would.
    void Notify(AppBarNotification notification);
    bool IsRegistered(QWidget* bar) const { return handlers_.count(bar) != 0; }
    QRect Reserved(QWidget* bar) const;
    bool Topmost(QWidget* bar) const;
    QWidget* AutoHideBar(AppBarEdge edge) const;

    DockMetrics metrics{QRect(0, 0, 1280, 800)};
    // What other panels reserve.
    std::vector<Reservation> otherPanels;
    std::vector<Call> calls;

private:
    std::map<QWidget*, NotificationHandler> handlers_;
    std::map<QWidget*, QRect> reserved_;
    std::map<QWidget*, bool> topmost_;
    std::array<QWidget*, 4> autoHideBars_{};
};

}  // namespace orv::platform
