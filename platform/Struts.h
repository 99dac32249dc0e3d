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

// The room `screen` leaves once every reservation in `others` (left, right,
// top, bottom thicknesses) is taken away; never smaller than empty.
QRect AvailableRect(const QRect& screen,
                    const std::vector<std::array<std::uint32_t, 4>>& others);

}  // namespace orv::platform
