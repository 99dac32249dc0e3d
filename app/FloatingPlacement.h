#pragma once

#include <QList>
#include <QRect>

#include <optional>

namespace orv {

class UserRegistry;

// Where the floating window keeps its placement between runs.
inline const QString kFloatingWindowKey = QStringLiteral("\\Software\\Orvane\\Floating Window");
// Where the window stands, and how large, when nothing is stored.
inline constexpr QPoint kFloatingDesignedPosition{611, 486};
inline constexpr QSize kFloatingDesignedSize{125, 211};

// The values read back, in the order they are read; reading stops at the
// first one that is missing or not a number, leaving it and the later ones
// empty.
struct StoredPlacement {
    bool keyExists = false;
    std::optional<int> windowState;  // 0 normal, 1 minimised, 2 maximised
    std::optional<int> left, top, width, height;
    std::optional<bool> topmost;
};

StoredPlacement ReadPlacement(const UserRegistry& registry);
// All six values; false when the registry could not be written.
bool WritePlacement(UserRegistry& registry, const QRect& geometry, bool topmost);

struct RestoredPlacement {
    QRect geometry;
    std::optional<bool> topmost;
};

// The designed place with what was stored laid over it: position and size
// unless the window was maximised, then the topmost state. Coordinates are
// bounded to what a rectangle can hold; a size below 1 keeps the designed one.
RestoredPlacement RestorePlacement(const StoredPlacement& stored);

// The side of the square window for "FW_Size" 0, 1 or 2; 0 (no limits) for
// any other value.
int FloatingSide(int fwSize);

// window moved (and if need be shrunk) so that it lies fully inside one of
// the areas: the one holding its centre, else the nearest. Unchanged when
// it already lies inside one, or when there is no area.
QRect FitOnScreens(const QRect& window, const QList<QRect>& areas);

}  // namespace orv
