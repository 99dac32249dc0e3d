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

QRect AvailableRect(const QRect& screen,
                    const std::vector<std::array<std::uint32_t, 4>>& others)
{
    int left = 0, right = 0, top = 0, bottom = 0;
    for (const auto& o : others) {
        left = std::max(left, static_cast<int>(std::min<std::uint32_t>(o[0], screen.width())));
        right = std::max(right, static_cast<int>(std::min<std::uint32_t>(o[1], screen.width())));
        top = std::max(top, static_cast<int>(std::min<std::uint32_t>(o[2], screen.height())));
        bottom = std::max(bottom, static_cast<int>(std::min<std::uint32_t>(o[3], screen.height())));
    }
    QRect r = screen.adjusted(left, top, -right, -bottom);
    if (r.width() < 0)
        r.setWidth(0);
    if (r.height() < 0)
        r.setHeight(0);
    return r;
}

}  // namespace orv::platform
