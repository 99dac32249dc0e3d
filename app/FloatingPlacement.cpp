/*
 * Saves and restores the floating window's position, size and topmost flag under one registry key,
 * and keeps a restored window on a screen. ReadPlacement returns the raw optional values.
 * RestorePlacement lays the usable ones over the designed geometry, and FitOnScreens then pulls
 * the result inside a work area. WritePlacement stores the values back.
 */
#include "app/FloatingPlacement.h"

#include "store/registry/UserRegistry.h"

#include <algorithm>

namespace orv {

namespace {
const QString kLeft = QStringLiteral("Left");
const QString kTop = QStringLiteral("Top");
const QString kWidth = QStringLiteral("Width");
const QString kHeight = QStringLiteral("Height");
const QString kWindowState = QStringLiteral("WindowState");
const QString kTopmost = QStringLiteral("Topmost");
// The stored window state for a maximised window, whose coordinates are not read.
constexpr int kMaximised = 2;
// Stored numbers may be anything an int holds; rectangles past these would
// overflow. Both are far beyond any screen.
constexpr int kFarthest = 1 << 28;
constexpr int kLargest = 1 << 16;

// Squared distance from point to the nearest pixel of area, zero inside it, computed in 64 bits.
// Example: for an area 0..99 wide and a point at x 150 with y inside, dx is 51 and the result is
// 2601.
qint64 DistanceSquared(const QRect& area, const QPoint& point)
{
    const qint64 dx = std::max({qint64(area.left()) - point.x(), qint64(0), qint64(point.x()) - area.right()});
    const qint64 dy = std::max({qint64(area.top()) - point.y(), qint64(0), qint64(point.y()) - area.bottom()});
    return dx * dx + dy * dy;
}
}  // namespace

StoredPlacement ReadPlacement(const UserRegistry& registry)
{
    StoredPlacement stored;
    stored.keyExists = registry.keyExists(kFloatingWindowKey);
    if (!stored.keyExists)
        return stored;
    const auto integer = [&](const QString& name) { return registry.readInteger(kFloatingWindowKey, name); };
    // A missing or non-numeric state stops reading, so neither coordinates nor topmost are
    // returned.
    if (!(stored.windowState = integer(kWindowState)))
        return stored;
    if (*stored.windowState != kMaximised) {
        // Read in the order Left, Top, Width, Height. The first missing value ends reading, and
        // topmost is then not read.
        for (auto [name, value] : {std::pair{&kLeft, &stored.left}, std::pair{&kTop, &stored.top},
                                   std::pair{&kWidth, &stored.width}, std::pair{&kHeight, &stored.height}})
            if (!(*value = integer(*name)))
                return stored;
    }
    stored.topmost = registry.readBool(kFloatingWindowKey, kTopmost);
    return stored;
}

bool WritePlacement(UserRegistry& registry, const QRect& geometry, bool topmost)
{
    // Written last to first, so a reader never finds Left without the rest.
    bool written = registry.writeBool(kFloatingWindowKey, kTopmost, topmost);
    written = registry.writeInteger(kFloatingWindowKey, kHeight, geometry.height()) && written;
    written = registry.writeInteger(kFloatingWindowKey, kWidth, geometry.width()) && written;
    written = registry.writeInteger(kFloatingWindowKey, kTop, geometry.y()) && written;
    written = registry.writeInteger(kFloatingWindowKey, kLeft, geometry.x()) && written;
    // The floating window is never minimised or maximised.
    return registry.writeInteger(kFloatingWindowKey, kWindowState, 0) && written;
}

RestoredPlacement RestorePlacement(const StoredPlacement& stored)
{
    RestoredPlacement restored{QRect(kFloatingDesignedPosition, kFloatingDesignedSize), stored.topmost};
    QRect& g = restored.geometry;
    if (stored.left)
        g.moveLeft(std::clamp(*stored.left, -kFarthest, kFarthest));
    if (stored.top)
        g.moveTop(std::clamp(*stored.top, -kFarthest, kFarthest));
    // A size the window cannot have keeps the designed one.
    if (stored.width && *stored.width > 0)
        g.setWidth(std::min(*stored.width, kLargest));
    if (stored.height && *stored.height > 0)
        g.setHeight(std::min(*stored.height, kLargest));
    return restored;
}

int FloatingSide(int fwSize)
{
    switch (fwSize) {
    case 0: return 30;
    case 1: return 40;
    case 2: return 50;
    default: return 0;
    }
}

QRect FitOnScreens(const QRect& window, const QList<QRect>& areas)
{
    if (areas.isEmpty())
        return window;
    // A window lying inside any one area is returned exactly as it is.
    for (const QRect& area : areas)
        if (area.contains(window))
            return window;
    const QPoint centre = window.center();
    // The area nearest the window's centre is chosen. An area holding the centre has distance 0,
    // and min_element keeps the first of equal ones.
    const QRect area = *std::min_element(areas.begin(), areas.end(), [&](const QRect& a, const QRect& b) {
        return DistanceSquared(a, centre) < DistanceSquared(b, centre);
    });
    // Example: in an area spanning x 0..1919, a window 125 wide at x 1900 is moved to x 1795.
    const int width = std::clamp(window.width(), 1, area.width());
    const int height = std::clamp(window.height(), 1, area.height());
    const int x = std::clamp(window.x(), area.left(), area.x() + area.width() - width);
    const int y = std::clamp(window.y(), area.top(), area.y() + area.height() - height);
    return QRect(x, y, width, height);
}

}  // namespace orv
