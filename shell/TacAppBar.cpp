/*
 * Keeps a bar window either floating or docked at an edge of the primary screen, and can auto-hide
 * it as a thin strip that slides back when the mouse enters. SetPlacement is the central path: it
 * drops any edge claims, claims the new edge when auto-hiding, gets the docked rectangle from the
 * DockPlatform and hands it to MoveTo. MoveTo either jumps or animates through slideTimer_ and
 * slideClock_. A one-second timer decides when to hide. An event filter on the bar re-registers a
 * new native window, shows the bar on Enter, hides it on deactivation and puts a docked bar back
 * when something else moves it.
 */
#include "shell/TacAppBar.h"

#include <QApplication>
#include <QCursor>
#include <QEvent>
#include <QScreen>
#include <QWidget>

#include <algorithm>
#include <array>

namespace orv {

using platform::AppBarEdge;
using platform::AutoHideHolder;
using platform::DockMetrics;

namespace {

// Period of HideTimerTick, which checks whether an auto-hiding bar may hide.
constexpr int kHideCheckMs = 1000;
// About one frame at 60 Hz; the slide's positions come from the clock, so a
// late tick only skips a frame.
constexpr int kSlideFrameMs = 15;

// Straight-line step from `from` to `to`: from 100 to 0 at 5 of 20 ms gives 100 - 5*100/20 = 75.
// The qint64 product cannot overflow int, and the division truncates toward zero.
int Lerp(int from, int to, qint64 elapsed, int duration)
{
    return static_cast<int>(from - elapsed * (qint64{from} - to) / duration);
}

// Where no desktop can reserve a strip (no X11 session), the bar still takes
// its place at the edge of the screen it is on, and its auto-hide always
// succeeds.
class ScreenOnlyDockPlatform final : public platform::DockPlatform {
public:
    bool NewBar(QWidget*, NotificationHandler) override { return true; }
    void RemoveBar(QWidget*) override {}
    QRect QueryPos(QWidget*, AppBarEdge, const QRect& proposed) override { return proposed; }
    QRect SetPos(QWidget*, AppBarEdge, const QRect& rect) override { return rect; }
    // An edge counts as held by this bar exactly while the last SetAutoHideBar call for it claimed
    // it, so a claim never fails here.
    AutoHideHolder GetAutoHideBar(QWidget*, AppBarEdge edge) override
    {
        return claimed_[edge] ? AutoHideHolder::ThisBar : AutoHideHolder::Nobody;
    }
    bool SetAutoHideBar(QWidget*, AppBarEdge edge, bool claim) override
    {
        claimed_[edge] = claim;
        return true;
    }
    void SetTopmost(QWidget*, bool) override {}
    // Only the screen is filled in, with the primary screen's geometry; every other field keeps
    // what a default DockMetrics holds.
    DockMetrics Metrics() const override
    {
        DockMetrics m;
        if (const QScreen* screen = QGuiApplication::primaryScreen())
            m.screen = screen->geometry();
        return m;
    }

private:
    // One claim flag per AppBarEdge, indexed by the edge's value.
    std::array<bool, 5> claimed_{};
};

}  // namespace

TacAppBar::TacAppBar(QWidget* bar, platform::DockPlatform* platform, QObject* parent)
    : QObject(parent), bar_(bar), platform_(platform)
{
    // Without a platform the bar uses its own fallback, owned through ownPlatform_ so that it
    // lives as long as this object.
    if (!platform_) {
        ownPlatform_ = std::make_unique<ScreenOnlyDockPlatform>();
        platform_ = ownPlatform_.get();
    }
    const Qt::WindowFlags wanted = Qt::Window | Qt::FramelessWindowHint;
    // Flags are set only when one is missing, because setWindowFlags hides the widget.
    if ((bar_->windowFlags() & wanted) != wanted)
        bar_->setWindowFlags(bar_->windowFlags() | wanted);
    // The bar's geometry at construction becomes the floating place that undocking returns to.
    floatRect_ = bar_->geometry();
    shownRect_ = target_ = floatRect_;

    slideTimer_.setTimerType(Qt::PreciseTimer);
    slideTimer_.setInterval(kSlideFrameMs);
    connect(&slideTimer_, &QTimer::timeout, this, &TacAppBar::SlideTick);
    hideTimer_.setInterval(kHideCheckMs);
    connect(&hideTimer_, &QTimer::timeout, this, &TacAppBar::HideTimerTick);

    bar_->installEventFilter(this);
    connect(qApp, &QGuiApplication::primaryScreenChanged, this, &TacAppBar::FollowPrimaryScreen);
    FollowPrimaryScreen();
    Register();
    platform_->SetTopmost(bar_, alwaysOnTop_);
    SetPlacement(bpFloat);
}

TacAppBar::~TacAppBar()
{
    if (registered_ && bar_)
        platform_->RemoveBar(bar_);
}

void TacAppBar::FollowPrimaryScreen()
{
    // Monitors plugged, unplugged or resized move the edge the bar docks at.
    disconnect(screenConnection_);
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        screenConnection_ = connect(screen, &QScreen::geometryChanged, this, [this] {
            if (IsDocked())
                SetPlacement(placement_);
        });
    }
    if (IsDocked())
        SetPlacement(placement_);
}

void TacAppBar::Register()
{
    // registered_ keeps NewBar's answer; HideBar, ShowBar and the event filter do nothing
    // platform-related while it is false.
    registered_ = platform_->NewBar(
        bar_, [this](platform::AppBarNotification n) { OnNotification(n); });
}

void TacAppBar::OnNotification(platform::AppBarNotification notification)
{
    // An auto-hiding bar reserves no space, so a change of the reserved positions does not move
    // it.
    if (notification == platform::ABN_POSCHANGED && IsDocked() && !autoHide_)
        SetPlacement(placement_);
}

void TacAppBar::ReleaseAutoHideSlots()
{
    for (int e = platform::ABE_LEFT; e <= platform::ABE_BOTTOM; ++e) {
        const auto edge = static_cast<AppBarEdge>(e);
        if (platform_->GetAutoHideBar(bar_, edge) == AutoHideHolder::ThisBar)
            platform_->SetAutoHideBar(bar_, edge, false);
    }
}

void TacAppBar::SetPlacement(TacAppBarPlacement placement)
{
    // Runs on every call, even for the same placement, so that at most the edge claimed below is
    // held afterwards.
    ReleaseAutoHideSlots();
    // lastDockingPlace_ changes only when the placement really changes, so reapplying the same one
    // keeps the earlier place.
    if (placement != placement_)
        lastDockingPlace_ = placement_;
    placement_ = placement;
    emit Docked(placement);

    if (!IsDocked()) {
        hidden_ = false;
        // An empty rectangle with ABE_NONE gives up any reserved strip.
        platform_->SetPos(bar_, platform::ABE_NONE, QRect());
        shownRect_ = floatRect_;
        MoveTo(floatRect_);
        return;
    }

    // Another holder of the edge's slot turns auto-hide off for good; the bar then docks and
    // reserves space like a plain docked bar.
    if (autoHide_ && !platform_->SetAutoHideBar(bar_, Edge(), true)) {
        autoHide_ = false;
        hideTimer_.stop();
        emit UnableToAutoHide();
    }
    if (!autoHide_)
        hidden_ = false;
    const DockMetrics metrics = platform_->Metrics();
    QRect rect = ComputeDockedRect(metrics);
    // Auto-hide keeps the edge without reserving space and uses the full-edge rectangle; otherwise
    // the platform may trim the rectangle, and its answer is used.
    if (autoHide_)
        platform_->SetPos(bar_, Edge(), QRect());
    else
        rect = platform_->SetPos(bar_, Edge(), rect);
    // shownRect_ is the visible place that ShowBar returns to and that HideRect slides away from.
    shownRect_ = rect;
    MoveTo(hidden_ ? HiddenRect(Edge(), rect, metrics) : rect);
}

QRect TacAppBar::ComputeDockedRect(const DockMetrics& metrics)
{
    QRect rect = metrics.screen;
    if (!autoHide_)
        rect = platform_->QueryPos(bar_, Edge(), rect);
    const bool horizontal = placement_ == bpTop || placement_ == bpBottom;
    // MinHeight wins over MaxHeight when they conflict. With Height 40, MaxHeight 30 and MinHeight
    // 20 the thickness is 30, so a top bar on a screen starting at 0 ends at row 29 (QRect's
    // bottom is inclusive).
    const int thickness = horizontal
        ? std::max(std::min(docking_.Height, docking_.MaxHeight), docking_.MinHeight)
        : std::max(std::min(docking_.Width, docking_.MaxWidth), docking_.MinWidth);
    switch (placement_) {
    case bpTop: rect.setBottom(rect.top() + thickness - 1); break;
    case bpBottom: rect.setTop(rect.bottom() - thickness + 1); break;
    case bpLeft: rect.setRight(rect.left() + thickness - 1); break;
    case bpRight: rect.setLeft(rect.right() - thickness + 1); break;
    case bpFloat: break;
    }
    return rect;
}

void TacAppBar::SetAutoHide(bool autoHide)
{
    if (autoHide == autoHide_)
        return;
    autoHide_ = autoHide;
    // Docks before the timer check, because a refused claim in SetPlacement has already set
    // autoHide_ back to false.
    SetPlacement(placement_);
    if (autoHide_)
        hideTimer_.start();
    else
        hideTimer_.stop();
}

void TacAppBar::SetAlwaysOnTop(bool alwaysOnTop)
{
    if (alwaysOnTop == alwaysOnTop_)
        return;
    alwaysOnTop_ = alwaysOnTop;
    platform_->SetTopmost(bar_, alwaysOnTop_);
}

void TacAppBar::HideBar()
{
    // Resets hidden_ whenever auto-hide does not apply, so a later ShowBar moves nothing.
    if (!registered_ || !IsDocked() || !autoHide_) {
        hidden_ = false;
        return;
    }
    // The bar stays while one of its menus or dialogs is open: gone from
    // under an open menu, it would leave the menu standing on nothing.
    if (hidden_ || QApplication::activePopupWidget() || QApplication::activeModalWidget())
        return;
    hidden_ = true;
    MoveTo(HiddenRect(Edge(), shownRect_, platform_->Metrics()));
}

void TacAppBar::ShowBar()
{
    const bool wasHidden = hidden_;
    hidden_ = false;
    if (wasHidden && registered_ && IsDocked() && autoHide_)
        MoveTo(shownRect_);
}

bool TacAppBar::IsMouseNear() const
{
    const DockMetrics m = platform_->Metrics();
    // With a double-click width of 4 the bar reacts to the mouse within 8 pixels of its current
    // geometry, which is the strip while the bar is hidden.
    const int dx = 2 * m.doubleClickWidth;
    const int dy = 2 * m.doubleClickHeight;
    return bar_->geometry().adjusted(-dx, -dy, dx, dy).contains(QCursor::pos());
}

void TacAppBar::HideTimerTick()
{
    // Only hides here; showing comes from the Enter event.
    if (QApplication::activeWindow() != bar_ && !IsMouseNear())
        HideBar();
}

QRect TacAppBar::SlideStep(const QRect& from, const QRect& to, qint64 elapsed, int duration)
{
    // A zero duration would divide by zero in Lerp. A finished slide returns the exact target
    // instead of a truncated step.
    if (duration <= 0 || elapsed >= duration)
        return to;
    return QRect(Lerp(from.x(), to.x(), elapsed, duration),
                 Lerp(from.y(), to.y(), elapsed, duration),
                 Lerp(from.width(), to.width(), elapsed, duration),
                 Lerp(from.height(), to.height(), elapsed, duration));
}

QRect TacAppBar::HiddenRect(AppBarEdge edge, const QRect& shown, const DockMetrics& metrics)
{
    // Leaves a strip twice the border size on screen. For a left bar 60 wide with a border width
    // of 1, it moves left by 58 and 2 pixels remain.
    const int stripX = 2 * metrics.borderWidth;
    const int stripY = 2 * metrics.borderHeight;
    switch (edge) {
    case platform::ABE_LEFT: return shown.translated(stripX - shown.width(), 0);
    case platform::ABE_TOP: return shown.translated(0, stripY - shown.height());
    case platform::ABE_RIGHT: return shown.translated(shown.width() - stripX, 0);
    case platform::ABE_BOTTOM: return shown.translated(0, shown.height() - stripY);
    case platform::ABE_NONE: break;
    }
    return shown;
}

void TacAppBar::MoveTo(const QRect& target)
{
    target_ = target;
    // A new target gets a fresh allowance of snap-backs.
    snapBacks_ = 0;
    const QRect current = bar_->geometry();
    // Animated on the UI thread, one step per timer tick, so the program keeps
    // answering its events while the bar slides.
    if (sliding_.Enabled && sliding_.SlideTime > 0 && platform_->Metrics().dragFullWindows
        && bar_->isVisible() && current != target) {
        slideFrom_ = current;
        slideClock_.start();
        slideTimer_.start();
        return;
    }
    // Any running slide is stopped, so its last tick cannot move the bar away from the new target.
    slideTimer_.stop();
    bar_->setGeometry(target);
}

void TacAppBar::SlideTick()
{
    const qint64 elapsed = slideClock_.elapsed();
    // The tick that reaches SlideTime also stops the timer, and SlideStep puts the bar exactly on
    // target_.
    if (elapsed >= sliding_.SlideTime)
        slideTimer_.stop();
    bar_->setGeometry(SlideStep(slideFrom_, target_, elapsed, sliding_.SlideTime));
}

void TacAppBar::KeepInPlace()
{
    // Cleared first so that the next Move or Resize can schedule another check.
    snapBackPending_ = false;
    // A window manager that insists on another place wins after a few tries
    // rather than being fought forever.
    constexpr int kMaxSnapBacks = 3;
    // Counts up to three corrections per MoveTo target.
    if (IsDocked() && !IsSliding() && bar_->isVisible() && bar_->geometry() != target_
        && snapBacks_ < kMaxSnapBacks) {
        ++snapBacks_;
        bar_->setGeometry(target_);
    }
}

bool TacAppBar::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != bar_)
        return QObject::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::WinIdChange:
        // A new native window has none of the panel's properties yet. (The
        // change is also sent when the old one goes: nothing to mark then.)
        if (registered_ && bar_->internalWinId()) {
            Register();
            platform_->SetTopmost(bar_, alwaysOnTop_);
            SetPlacement(placement_);
        }
        break;
    case QEvent::Show:
        // Sent before the window is mapped; a window manager forgets the
        // states and the desktop of a window it unmapped.
        if (registered_ && bar_->internalWinId()) {
            Register();
            platform_->SetTopmost(bar_, alwaysOnTop_);
        }
        break;
    case QEvent::Enter:
        if (hidden_)
            ShowBar();
        break;
    case QEvent::WindowDeactivate:
        HideBar();
        break;
    case QEvent::Move:
    case QEvent::Resize:
        // A docked bar stays where it was put, whoever moved or resized it.
        if (IsDocked() && !IsSliding() && !snapBackPending_) {
            snapBackPending_ = true;
            QTimer::singleShot(0, this, &TacAppBar::KeepInPlace);
        }
        break;
    default:
        break;
    }
    // Events are never consumed: the bar still gets every one of them.
    return QObject::eventFilter(watched, event);
}

}  // namespace orv
