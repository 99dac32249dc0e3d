#include "platform/Struts.h"

#include <algorithm>

namespace orv::platform {

namespace {

std::uint32_t NonNegative(int value)
{
    return static_cast<std::uint32_t>(std::max(0, value));
}

}  // namespace

Struts StrutsFor(AppBarEdge edge, const QRect& bar, const QRect& screen)
{
    Struts s;
    if (bar.isEmpty())
        return s;
    auto& p = s.partial;
    // Thickness counts from the screen's edge to the far side of the bar, so
    // a bar placed below another panel reserves that panel's strip too.
    switch (edge) {
    case ABE_LEFT:
        p[0] = NonNegative(bar.right() + 1 - screen.left());
        p[4] = NonNegative(bar.top());
        p[5] = NonNegative(bar.bottom());
        break;
    case ABE_RIGHT:
        p[1] = NonNegative(screen.right() + 1 - bar.left());
        p[6] = NonNegative(bar.top());
        p[7] = NonNegative(bar.bottom());
        break;
    case ABE_TOP:
        p[2] = NonNegative(bar.bottom() + 1 - screen.top());
        p[8] = NonNegative(bar.left());
        p[9] = NonNegative(bar.right());
        break;
    case ABE_BOTTOM:
        p[3] = NonNegative(screen.bottom() + 1 - bar.top());
        p[10] = NonNegative(bar.left());
        p[11] = NonNegative(bar.right());
        break;
    case ABE_NONE:
        return s;
    }
    std::copy_n(p.begin(), 4, s.legacy.begin());
    return s;
}

namespace {

// How far `window` lies from the screen edge of `side` (0 left, 1 right,
// 2 top, 3 bottom).
int DistanceFromEdge(const QRect& screen, const QRect& window, int side)
{
    switch (side) {
    case 0: return window.left() - screen.left();
    case 1: return screen.right() - window.right();
    case 2: return window.top() - screen.top();
    default: return screen.bottom() - window.bottom();
    }
}

// The index of `edge` in the left, right, top, bottom order of the sides.
int SideOf(AppBarEdge edge)
{
    switch (edge) {
    case ABE_LEFT: return 0;
    case ABE_RIGHT: return 1;
    case ABE_TOP: return 2;
    case ABE_BOTTOM: return 3;
    case ABE_NONE: break;
    }
    return -1;
}

}  // namespace

QRect AvailableRect(const QRect& screen, AppBarEdge edge, const std::vector<Reservation>& others)
{
    const int limits[4] = {screen.width(), screen.width(), screen.height(), screen.height()};
    const int ownSide = SideOf(edge);
    std::array<int, 4> taken{};
    for (const auto& other : others) {
        for (int side = 0; side < 4; ++side) {
            if (side != ownSide) {
                const int thickness = static_cast<int>(
                    std::min<std::uint32_t>(other.sides[side], static_cast<std::uint32_t>(limits[side])));
                taken[side] = std::max(taken[side], thickness);
            }
        }
    }
    if (ownSide >= 0) {
        // Grow the band along our edge panel by panel, nearest first.
        std::vector<bool> counted(others.size(), false);
        for (bool grew = true; grew;) {
            grew = false;
            for (std::size_t i = 0; i < others.size(); ++i) {
                const int thickness = static_cast<int>(std::min<std::uint32_t>(
                    others[i].sides[ownSide], static_cast<std::uint32_t>(limits[ownSide])));
                if (counted[i] || thickness == 0
                    || DistanceFromEdge(screen, others[i].window, ownSide) > taken[ownSide])
                    continue;
                counted[i] = true;
                if (thickness > taken[ownSide]) {
                    taken[ownSide] = thickness;
                    grew = true;
                }
            }
        }
    }
    QRect r = screen.adjusted(taken[0], taken[2], -taken[1], -taken[3]);
    if (r.width() < 0)
        r.setWidth(0);
    if (r.height() < 0)
        r.setHeight(0);
    return r;
}

}  // namespace orv::platform
