#pragma once

#include "platform/DockPlatform.h"

#include <QElapsedTimer>
#include <QObject>
#include <QPointer>
#include <QRect>
#include <QTimer>
#include <QWidget>

#include <memory>

namespace orv {

// Where the bar stands; the numbers of the four edges are the desktop's edge
// numbers (platform::AppBarEdge).
enum TacAppBarPlacement : int {
    bpLeft = 0,
    bpTop = 1,
    bpRight = 2,
    bpBottom = 3,
    bpFloat = 4,
};

// Docked thickness: Width for a bar at the left or right edge, Height at the
// top or bottom; limited to the maximum first, then raised to the minimum.
struct TacAppBarDocking {
    quint16 Width = 32;
    quint16 Height = 32;
    quint16 MinWidth = 0;
    quint16 MinHeight = 0;
    quint16 MaxWidth = 400;
    quint16 MaxHeight = 300;
};

// Animation of hiding, showing and docking moves.
struct TacAppBarSliding {
    bool Enabled = true;
    quint16 SlideTime = 200;  // milliseconds; 0 jumps
};

// Docks a top-level widget at a screen edge: the desktop reserves its strip
// so maximised windows end where the bar begins, or, with AutoHide, the bar
// slides off the edge leaving a thin strip and comes back when the mouse
// touches that strip. Construct it before the widget is first shown; the
// widget becomes frameless, and any focus behaviour is the owner's choice.
// The bar cannot be dragged off its edge or resized while docked.
class TacAppBar : public QObject {
    Q_OBJECT
public:
    // Without a platform (no X11 session) the bar only takes its place on
    // the screen: nothing is reserved for it.
    TacAppBar(QWidget* bar, platform::DockPlatform* platform, QObject* parent = nullptr);
    ~TacAppBar() override;

    TacAppBarPlacement Placement() const { return placement_; }
    TacAppBarPlacement LastDockingPlace() const { return lastDockingPlace_; }
    // Applies a placement (again): releases any auto-hide slot, reports
    // Docked, reserves the edge's strip or claims its auto-hide slot, and
    // moves the bar, sliding when Sliding is on.
    void SetPlacement(TacAppBarPlacement placement);

    bool AutoHide() const { return autoHide_; }
    // When the edge's auto-hide slot is held by another bar, AutoHide ends up
    // off (UnableToAutoHide is raised) and the bar reserves its strip.
    void SetAutoHide(bool autoHide);

    bool AlwaysOnTop() const { return alwaysOnTop_; }
    void SetAlwaysOnTop(bool alwaysOnTop);

    // Take effect at the next SetPlacement.
    TacAppBarDocking& Docking() { return docking_; }
    const TacAppBarDocking& Docking() const { return docking_; }
    TacAppBarSliding& Sliding() { return sliding_; }
    const TacAppBarSliding& Sliding() const { return sliding_; }

    // Hidden at the edge; only ever true while docked with AutoHide.
    bool IsHidden() const { return hidden_; }
    // Slide off the edge / back in; do nothing unless docked with AutoHide.
    void HideBar();
    void ShowBar();
    // The mouse is inside the bar's rectangle widened by twice the
    // double-click distance on each side.
    bool IsMouseNear() const;
    // The rectangle the bar takes while shown at its edge (or floating).
    QRect DockedRect() const { return shownRect_; }
    bool IsSliding() const { return slideTimer_.isActive(); }

    // One frame of a slide from `from` to `to`, `elapsed` of `duration` ms
    // into it: each coordinate and extent moves linearly, integer division
    // truncating toward zero.
    static QRect SlideStep(const QRect& from, const QRect& to, qint64 elapsed, int duration);
    // Where a bar shown at `shown` along `edge` goes to hide: off the edge
    // but for twice the border width (metrics.borderWidth/Height).
    static QRect HiddenRect(platform::AppBarEdge edge, const QRect& shown,
                            const platform::DockMetrics& metrics);

signals:
    // After every application of a placement.
    void Docked(orv::TacAppBarPlacement placement);
    // AutoHide was asked for but the edge's slot is taken; AutoHide is off.
    void UnableToAutoHide();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool IsDocked() const { return placement_ != bpFloat; }
    platform::AppBarEdge Edge() const { return static_cast<platform::AppBarEdge>(placement_); }
    void Register();
    void FollowPrimaryScreen();
    void OnNotification(platform::AppBarNotification notification);
    void ReleaseAutoHideSlots();
    QRect ComputeDockedRect(const platform::DockMetrics& metrics);
    void MoveTo(const QRect& target);
    void SlideTick();
    void HideTimerTick();
    void KeepInPlace();

    QPointer<QWidget> bar_;
    std::unique_ptr<platform::DockPlatform> ownPlatform_;
    platform::DockPlatform* platform_;
    TacAppBarPlacement placement_ = bpFloat;
    TacAppBarPlacement lastDockingPlace_ = bpTop;
    bool autoHide_ = false;
    bool alwaysOnTop_ = true;
    bool hidden_ = false;
    bool registered_ = false;
    TacAppBarDocking docking_;
    TacAppBarSliding sliding_;
    QRect floatRect_;
    QRect shownRect_;
    QRect target_;
    QRect slideFrom_;
    QElapsedTimer slideClock_;
    QTimer slideTimer_;
    QTimer hideTimer_;
    bool snapBackPending_ = false;
    int snapBacks_ = 0;
    QMetaObject::Connection screenConnection_;
};

}  // namespace orv
