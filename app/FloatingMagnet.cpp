/*
 * Snaps the moving floating window to the work area's edges. MagnetStep measures each side's
 * distance to its edge, and Sticks advances that side's state in the MagnetState that persists
 * across the move. The window is then placed flush against each edge that holds it.
 */
#include "app/FloatingMagnet.h"

#include <cstdlib>

namespace orv {

namespace {

// Whether one side sticks to its edge at distance (proposed minus edge).
bool Sticks(int distance, qint64 now, MagnetState::Side& side, qint64& since)
{
    using Side = MagnetState::Side;
    const int away = std::abs(distance);
    switch (side) {
    case Side::PulledFree:
        // A side that was pulled free must first leave the 15-pixel band before it can snap again.
        if (away > kMagnetDistance)
            side = Side::Free;
        return false;
    case Side::Free:
        if (away > kMagnetDistance)
            return false;
        side = Side::Held;
        since = now;
        return true;
    case Side::Held: {
        // Example: a side snapped at 1000 ms. At 1100 ms it still holds 12 pixels away; at 1300 ms
        // it holds only within 5 pixels.
        const int reach = now - since < kMagnetHoldMs ? kMagnetDistance : kMagnetReleaseDistance;
        if (away <= reach)
            return true;
        // Past 15 pixels the side is free at once. Between 6 and 15 it is pulled free, so it does
        // not snap straight back.
        side = away > kMagnetDistance ? Side::Free : Side::PulledFree;
        return false;
    }
    }
    return false;
}

}  // namespace

QPoint MagnetStep(const QRect& proposed, const QRect& workArea, qint64 nowMs, MagnetState& state)
{
    // Right and bottom are compared by the first pixel past each rectangle.
    const int distances[4] = {
        proposed.left() - workArea.left(),
        proposed.top() - workArea.top(),
        (proposed.x() + proposed.width()) - (workArea.x() + workArea.width()),
        (proposed.y() + proposed.height()) - (workArea.y() + workArea.height()),
    };
    // All four sides update their state on every step, even a side whose opposite wins below.
    bool sticks[4];
    for (int i = 0; i < 4; ++i)
        sticks[i] = Sticks(distances[i], nowMs, state.sides[i], state.heldSince[i]);

    QPoint at = proposed.topLeft();
    if (sticks[0])
        at.setX(workArea.left());
    else if (sticks[2])
        at.setX(workArea.x() + workArea.width() - proposed.width());
    if (sticks[1])
        at.setY(workArea.top());
    else if (sticks[3])
        at.setY(workArea.y() + workArea.height() - proposed.height());
    return at;
}

}  // namespace orv
