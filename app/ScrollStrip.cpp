/*
 * Lays out a fixed-height strip by hand. The content widget sits inside a clipping viewport,
 * shifted left by the scroll offset, with an arrow slot on each side while content is cut off, and
 * the trailing widget is pinned to the right edge. Relayout recomputes every geometry from the
 * size hints and clamps the offset, so scrolling, resizing, wheel turns and layout changes in
 * content or trailing all end in it. Wheel events over any content descendant reach the strip
 * through event filters, installed recursively and again on each child added later.
 */
#include "app/ScrollStrip.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QToolButton>
#include <QWheelEvent>

#include <algorithm>

namespace orv {

namespace {
// Width of each arrow slot. Both slots are taken from the available width while content is cut
// off.
constexpr int kArrowWidth = 14;
// Holding an arrow repeats after 300 ms, then every 40 ms: 16 pixels 25 times a second.
constexpr int kRepeatDelayMs = 300;
constexpr int kRepeatIntervalMs = 40;

QToolButton* MakeArrow(Qt::ArrowType type, QWidget* parent)
{
    auto* arrow = new QToolButton(parent);
    const bool left = type == Qt::LeftArrow;
    arrow->setAccessibleName(left ? QStringLiteral("Scroll left") : QStringLiteral("Scroll right"));
    arrow->setAccessibleDescription(left ? QStringLiteral("Shows the buttons cut off at the left")
                                         : QStringLiteral("Shows the buttons cut off at the right"));
    arrow->setArrowType(type);
    arrow->setAutoRaise(true);
    arrow->setFocusPolicy(Qt::NoFocus);
    arrow->setAutoRepeat(true);
    arrow->setAutoRepeatDelay(kRepeatDelayMs);
    arrow->setAutoRepeatInterval(kRepeatIntervalMs);
    arrow->hide();
    return arrow;
}
}  // namespace

ScrollStrip::ScrollStrip(QWidget* parent)
    : QWidget(parent),
      viewport_(new QWidget(this)),
      content_(new QWidget(viewport_)),
      trailing_(new QWidget(this)),
      contentLayout_(new QHBoxLayout(content_)),
      trailingLayout_(new QHBoxLayout(trailing_)),
      left_(MakeArrow(Qt::LeftArrow, this)),
      right_(MakeArrow(Qt::RightArrow, this))
{
    setObjectName(QStringLiteral("tbScroll"));
    setFixedHeight(kHeight);
    // The fixed-size constraint makes each row widget take its size hint, which Relayout reads.
    for (QHBoxLayout* row : {contentLayout_, trailingLayout_}) {
        row->setContentsMargins(0, 0, 0, 0);
        row->setSpacing(0);
        row->setSizeConstraint(QLayout::SetFixedSize);
    }
    contentLayout_->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    WatchWheel(content_);
    // The trailing widget is watched only for size and layout changes; the filter skips its wheel
    // and child events.
    trailing_->installEventFilter(this);
    connect(left_, &QToolButton::clicked, this, [this] { ScrollBy(-kStep); });
    connect(right_, &QToolButton::clicked, this, [this] { ScrollBy(kStep); });
}

int ScrollStrip::ViewportWidth() const
{
    // Example: strip 800 wide, trailing 200, content 700. Available is 600, the content is cut
    // off, so the viewport is 600 − 28 = 572 and MaxOffset is 128.
    const int available = width() - trailing_->sizeHint().width();
    if (content_->sizeHint().width() <= available)
        return std::max(available, 0);
    // Both arrow slots are kept while content is cut off, so the viewport
    // does not change width as an arrow comes and goes.
    return std::max(available - 2 * kArrowWidth, 0);
}

int ScrollStrip::MaxOffset() const
{
    return std::max(content_->sizeHint().width() - ViewportWidth(), 0);
}

void ScrollStrip::ScrollBy(int pixels)
{
    offset_ += pixels;
    Relayout();
}

void ScrollStrip::Relayout()
{
    const QSize contentSize = content_->sizeHint();
    const QSize trailingSize = trailing_->sizeHint();
    const int viewportWidth = ViewportWidth();
    const bool cut = contentSize.width() > viewportWidth;
    // The clamp also pulls the offset back when the content shrinks or the strip grows.
    offset_ = std::clamp(offset_, 0, MaxOffset());

    const int arrowSlot = cut ? kArrowWidth : 0;
    left_->setGeometry(0, 0, kArrowWidth, height());
    // The right arrow sits just past the viewport. When nothing is cut off it is hidden anyway.
    right_->setGeometry(arrowSlot + viewportWidth, 0, kArrowWidth, height());
    left_->setVisible(cut && offset_ > 0);
    right_->setVisible(cut && offset_ < MaxOffset());
    viewport_->setGeometry(arrowSlot, 0, viewportWidth, height());
    // A negative x shifts the content left inside the clipping viewport; y centres it vertically.
    content_->setGeometry(-offset_, (height() - contentSize.height()) / 2, contentSize.width(),
                          contentSize.height());
    trailing_->setGeometry(width() - trailingSize.width(), (height() - trailingSize.height()) / 2,
                           trailingSize.width(), trailingSize.height());
}

void ScrollStrip::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    Relayout();
}

void ScrollStrip::WatchWheel(QObject* widget)
{
    widget->installEventFilter(this);
    for (QObject* child : widget->children()) {
        if (child->isWidgetType())
            WatchWheel(child);
    }
}

void ScrollStrip::wheelEvent(QWheelEvent* event)
{
    // Down or right moves on along the row; a sideways wheel counts where
    // it is the larger turn.
    const QPoint delta = event->angleDelta();
    const int turn = std::abs(delta.x()) > std::abs(delta.y()) ? delta.x() : delta.y();
    // With nothing to scroll, the ignored event goes on to the parent as usual.
    if (MaxOffset() == 0 || turn == 0) {
        event->ignore();
        return;
    }
    wheelRest_ += turn;
    // 120 eighths of a degree make one standard notch. Smaller turns from fine wheels accumulate:
    // two turns of 60 give one notch. Truncation toward zero keeps a negative rest negative. A
    // positive turn scrolls toward the start.
    const int notches = wheelRest_ / 120;
    wheelRest_ -= notches * 120;
    ScrollBy(-notches * kWheelStep);
    event->accept();
}

bool ScrollStrip::eventFilter(QObject* watched, QEvent* event)
{
    // The wheel over any button of the content scrolls the strip: buttons
    // come and go with every rebuild, so each new one is watched as it
    // joins. (A button does not pass the wheel on to its parents.)
    if (event->type() == QEvent::ChildAdded) {
        // ChildAdded reaches here only for the content and its watched descendants.
        QObject* child = static_cast<QChildEvent*>(event)->child();
        if (child->isWidgetType() && watched != trailing_)
            WatchWheel(child);
    } else if (event->type() == QEvent::Wheel && watched != trailing_) {
        wheelEvent(static_cast<QWheelEvent*>(event));
        // An accepted wheel is swallowed before the button sees it. An ignored one carries on
        // normally.
        return event->isAccepted();
    }
    if ((watched == content_ || watched == trailing_) &&
        (event->type() == QEvent::LayoutRequest || event->type() == QEvent::Resize))
        Relayout();
    return QWidget::eventFilter(watched, event);
}

}  // namespace orv
