#pragma once

#include <QPoint>
#include <QRect>

#include <array>

namespace orv {

// A side of the floating window snaps flush to the matching side of the
// work area within this many pixels.
inline constexpr int kMagnetDistance = 15;
// For this long after a side snapped, the plain rule above holds it...
inline constexpr qint64 kMagnetHoldMs = 250;
// ...after that it holds only within this many pixels, so a small deliberate
// pull frees it; a side pulled free snaps again only once it has left the
// 15-pixel band.
inline constexpr int kMagnetReleaseDistance = 5;

// What the magnet remembers of one move, per side: left, top, right, bottom.
struct MagnetState {
    enum class Side { Free, Held, PulledFree };
    std::array<Side, 4> sides{Side::Free, Side::Free, Side::Free, Side::Free};
    std::array<qint64, 4> heldSince{};  // ms, the time of the last snap
};

// Where a window proposed at `proposed` goes while it moves over workArea
// at time nowMs (any steady clock in ms). Left wins over right and top over
// bottom when a work area is too small for both.
QPoint MagnetStep(const QRect& proposed, const QRect& workArea, qint64 nowMs, MagnetState& state);

}  // namespace orv
