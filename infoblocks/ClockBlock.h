#pragma once

#include <QElapsedTimer>
#include <QTime>
#include <QTimer>
#include <QWidget>

#include <functional>
#include <optional>

namespace orv {

enum class ClockStyle { Analog, Indicator, RevolvingDrum, Text };

// The style a "ClockStyle" value names, matched exactly; nothing for any
// other text (the clock then keeps its style).
std::optional<ClockStyle> ClockStyleNamed(const QString& name);

// dxfClock: the time of day in one of four styles. It draws only when what
// it shows changes (once a second, at the turn of the second), plus the
// frames of a drum rolling to its new digits; a hidden clock does nothing.
class ClockBlock final : public QWidget {
    Q_OBJECT
public:
    explicit ClockBlock(QWidget* parent = nullptr);

    ClockStyle Style() const { return style_; }
    void SetStyle(ClockStyle style);
    // Applies a stored style name; any other text leaves the style.
    void SetStyleName(const QString& name);
    // The time shown; a test may set its own clock.
    QTime Shown() const { return shown_; }
    void SetTimeSource(std::function<QTime()> now);
    QSize sizeHint() const override { return {66, 27}; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void Tick();
    void ScheduleNextSecond();
    void PaintAnalog(QPainter& painter);
    void PaintIndicator(QPainter& painter);
    void PaintDrum(QPainter& painter);
    void PaintText(QPainter& painter);

    ClockStyle style_ = ClockStyle::Analog;
    std::function<QTime()> now_;
    QTime shown_;
    QString previousText_;  // the drums roll from these digits
    QElapsedTimer rollClock_;
    QTimer secondTimer_;
    QTimer rollTimer_;
};

}  // namespace orv
