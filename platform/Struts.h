#pragma once

#include "platform/DockPlatform.h"

#include <QRect>

#include <array>
#include <cstdint>
#include <vector>

namespace orv::platform {

// What a panel reserves along the edges of the whole X screen, in the layout
// of _NET_WM_STRUT_PARTIAL (left, right, top, bottom, then the start and end
// of each side's range, ends inclusive) and of the older _NET_WM_STRUT (the
// first four values). Both are written: some desktops read only the older.
struct Struts {
    std::array<std::uint32_t, 12> partial{};
    std::array<std::uint32_t, 4> legacy{};

    bool operator==(const Struts&) const = default;
};

// The reservation of a bar at `bar` docked along `edge`, measured from the
// edges of `screen` (the whole X screen, not one monitor). A floating bar or
// an empty rectangle reserves nothing.
Struts StrutsFor(AppBarEdge edge, const QRect& bar, const QRect& screen);

// What another window reserves (left, right, top, bottom thicknesses from
// the screen's edges) and where that window is.
struct Reservation {
    std::array<std::uint32_t, 4> sides{};
    QRect window;
};

// The room `screen` leaves to a bar at `edge` once the reservations of
// `others` are taken away. Along the bar's own edge a reservation counts only
// when its window touches the edge or the panels already counted there, so
// two bars that each make room for the other stack once instead of pushing
// each other away from the edge without end. Never smaller than empty.
QRect AvailableRect(const QRect& screen, AppBarEdge edge, const std::vector<Reservation>& others);

}  // namespace orv::platform
