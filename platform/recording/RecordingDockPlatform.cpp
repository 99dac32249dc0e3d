/*
 * Fakes the desktop's app-bar service in memory: every override except SetTopmost appends a Call
 * to calls before acting. NewBar stores a notification handler, SetPos records the bar's reserved
 * rectangle, and each edge's auto-hide slot holds at most one bar. QueryPos clips the proposal to
 * what AvailableRect leaves after otherPanels, so a test can script competing panels. Notify fans
 * a notification out to the registered handlers.
 */
#include "platform/recording/RecordingDockPlatform.h"

namespace orv::platform {

bool RecordingDockPlatform::NewBar(QWidget* bar, NotificationHandler notify)
{
    // Always succeeds; registering a bar again replaces its handler.
    calls.push_back({ABM_NEW, bar, ABE_NONE, QRect(), false});
    handlers_[bar] = std::move(notify);
    return true;
}

void RecordingDockPlatform::RemoveBar(QWidget* bar)
{
    calls.push_back({ABM_REMOVE, bar, ABE_NONE, QRect(), false});
    // Removal drops the reservation and frees any auto-hide slot the bar held; its topmost flag
    // stays.
    handlers_.erase(bar);
    reserved_.erase(bar);
    for (auto& holder : autoHideBars_) {
        if (holder == bar)
            holder = nullptr;
    }
}

QRect RecordingDockPlatform::QueryPos(QWidget* bar, AppBarEdge edge, const QRect& proposed)
{
    calls.push_back({ABM_QUERYPOS, bar, edge, proposed, false});
    return proposed.intersected(AvailableRect(metrics.screen, edge, otherPanels));
}

QRect RecordingDockPlatform::SetPos(QWidget* bar, AppBarEdge edge, const QRect& rect)
{
    calls.push_back({ABM_SETPOS, bar, edge, rect, false});
    // The rectangle asked for is granted unchanged.
    reserved_[bar] = rect;
    return rect;
}

AutoHideHolder RecordingDockPlatform::GetAutoHideBar(QWidget* bar, AppBarEdge edge)
{
    calls.push_back({ABM_GETAUTOHIDEBAR, bar, edge, QRect(), false});
    QWidget* holder = AutoHideBar(edge);
    if (!holder)
        return AutoHideHolder::Nobody;
    return holder == bar ? AutoHideHolder::ThisBar : AutoHideHolder::AnotherBar;
}

bool RecordingDockPlatform::SetAutoHideBar(QWidget* bar, AppBarEdge edge, bool claim)
{
    calls.push_back({ABM_SETAUTOHIDEBAR, bar, edge, QRect(), claim});
    // An edge outside left to bottom is refused, but the call is still logged.
    if (edge < ABE_LEFT || edge > ABE_BOTTOM)
        return false;
    QWidget*& holder = autoHideBars_[static_cast<std::size_t>(edge)];
    // A slot held by another bar can be neither claimed nor released; releasing an empty slot
    // succeeds.
    if (holder && holder != bar)
        return false;
    holder = claim ? bar : nullptr;
    return true;
}

void RecordingDockPlatform::SetTopmost(QWidget* bar, bool topmost)
{
    topmost_[bar] = topmost;
}

void RecordingDockPlatform::Notify(AppBarNotification notification)
{
    // A handler may register or remove bars: walk a copy.
    const auto handlers = handlers_;
    for (const auto& [bar, handler] : handlers) {
        if (handler)
            handler(notification);
    }
}

QRect RecordingDockPlatform::Reserved(QWidget* bar) const
{
    const auto it = reserved_.find(bar);
    return it == reserved_.end() ? QRect() : it->second;
}

bool RecordingDockPlatform::Topmost(QWidget* bar) const
{
    const auto it = topmost_.find(bar);
    return it != topmost_.end() && it->second;
}

QWidget* RecordingDockPlatform::AutoHideBar(AppBarEdge edge) const
{
    if (edge < ABE_LEFT || edge > ABE_BOTTOM)
        return nullptr;
    return autoHideBars_[static_cast<std::size_t>(edge)];
}

}  // namespace orv::platform
