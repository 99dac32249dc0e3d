/*
 * Draws the time of day as an analog dial, seven-segment digits, rolling drums or plain text, and
 * keeps the shown second current. Tick reads the time source and truncates it to whole seconds. On
 * a change it moves the old text into previousText_ and repaints, then re-arms a single-shot timer
 * for just after the next second, so the chain runs only while the widget is visible. showEvent
 * restarts that chain and hideEvent stops it. In the drum style a change also starts rollClock_
 * and the frame timer, whose frames PaintDrum turns into a roll from previousText_ to the new
 * digits.
 */
#include "infoblocks/ClockBlock.h"

#include "shell/TranslatedTexts.h"

#include <QPainter>
#include <QPainterPath>
#include <QtMath>

#include <array>

namespace orv {

namespace {
// Length of a drum roll. The frame timer stops at the first frame at or past it, and PaintDrum
// divides elapsed time by it to get the roll's progress.
constexpr int kRollMs = 240;
constexpr int kRollFrameMs = 80;  // three frames a roll: smooth enough at this size
const QColor kSilver(0xC0, 0xC0, 0xC0);

// Always eight characters with colons at positions 2 and 5, which Cells, PaintIndicator and
// PaintDrum index into directly.
QString TimeText(const QTime& time) { return time.toString(QStringLiteral("hh:mm:ss")); }

// Segments a..g of the digits 0-9, bit 0 = a (top), clockwise, g middle.
constexpr std::array<unsigned, 10> kSegments = {0x3F, 0x06, 0x5B, 0x4F, 0x66,
                                                0x6D, 0x7D, 0x07, 0x7F, 0x6F};

// Lights segment s when bit s of the digit's kSegments entry is set, and paints it in the off
// colour otherwise, so unlit segments stay faintly visible.
void PaintSegmentDigit(QPainter& painter, const QRectF& cell, int digit, const QColor& on,
                       const QColor& off)
{
    // Stroke thickness is a fifth of the cell width but at least one pixel; a 7-pixel cell gives
    // 1.4.
    const qreal t = qMax<qreal>(1.0, cell.width() * 0.2);
    const qreal l = cell.left(), r = cell.right(), top = cell.top(), b = cell.bottom();
    const qreal mid = (top + b) / 2;
    // Horizontal bars are inset by half a stroke at each end, and uprights start or stop half a
    // stroke from the top and bottom, so bars and uprights meet at the corners.
    const std::array<QRectF, 7> segments = {
        QRectF(l + t / 2, top, r - l - t, t),                 // a
        QRectF(r - t, top + t / 2, t, mid - top - t / 2),     // b
        QRectF(r - t, mid, t, b - mid - t / 2),               // c
        QRectF(l + t / 2, b - t, r - l - t, t),               // d
        QRectF(l, mid, t, b - mid - t / 2),                   // e
        QRectF(l, top + t / 2, t, mid - top - t / 2),         // f
        QRectF(l + t / 2, mid - t / 2, r - l - t, t),         // g
    };
    for (int s = 0; s < 7; ++s)
        painter.fillRect(segments[s], (kSegments[digit] >> s) & 1 ? on : off);
}

// Cells of "hh:mm:ss" across rect: six digits and two narrower colons.
std::array<QRectF, 8> Cells(const QRectF& rect, qreal digitAspect)
{
    constexpr qreal kColon = 0.45;  // a colon's width, in digit widths
    // Widths first: the whole rect is split into six digits plus two colons of 0.45 digit width
    // each.
    qreal digitW = rect.width() / (6 + 2 * kColon);
    qreal h = rect.height();
    // Whichever side limits keeps the digit's aspect. A 62 by 21 rect with aspect 0.55 gives
    // digitW 62/6.9 ≈ 8.99, a ratio of 0.43, so the width rules and h becomes 8.99/0.55 ≈ 16.3.
    if (digitW / h > digitAspect)
        digitW = h * digitAspect;
    else
        h = digitW / digitAspect;
    const qreal total = digitW * (6 + 2 * kColon);
    // The row of cells is centred both ways; in that example total is 62, so x stays at the left
    // edge and y moves down by about 2.35.
    qreal x = rect.left() + (rect.width() - total) / 2;
    const qreal y = rect.top() + (rect.height() - h) / 2;
    std::array<QRectF, 8> cells;
    for (int i = 0; i < 8; ++i) {
        // Indexes 2 and 5 are the colon positions of the hh:mm:ss text.
        const qreal w = (i == 2 || i == 5) ? digitW * kColon : digitW;
        cells[i] = QRectF(x, y, w, h);
        x += w;
    }
    return cells;
}

void PaintColon(QPainter& painter, const QRectF& cell, const QColor& colour)
{
    // Each dot is a square of 45% of the cell width, at least one pixel, centred at 30% and 70% of
    // the cell height.
    const qreal d = qMax<qreal>(1.0, cell.width() * 0.45);
    const QPointF centre = cell.center();
    painter.fillRect(QRectF(centre.x() - d / 2, cell.top() + cell.height() * 0.3 - d / 2, d, d), colour);
    painter.fillRect(QRectF(centre.x() - d / 2, cell.top() + cell.height() * 0.7 - d / 2, d, d), colour);
}
}  // namespace

std::optional<ClockStyle> ClockStyleNamed(const QString& name)
{
    // Matches are exact and case-sensitive, so "analog" yields nothing.
    if (name == QLatin1String("Analog"))
        return ClockStyle::Analog;
    if (name == QLatin1String("Indicator"))
        return ClockStyle::Indicator;
    if (name == QLatin1String("Revolving Drum"))
        return ClockStyle::RevolvingDrum;
    if (name == QLatin1String("Text"))
        return ClockStyle::Text;
    return std::nullopt;
}

ClockBlock::ClockBlock(QWidget* parent) : QWidget(parent), now_([] { return QTime::currentTime(); })
{
    setObjectName(QStringLiteral("dxfClock"));
    (new TranslatedTexts(this))->Set(this, TextRole::Hint, QT_TR_NOOP("Clock"));
    setFocusPolicy(Qt::NoFocus);
    // Single-shot because ScheduleNextSecond restarts it after each tick with a fresh delay,
    // keeping each wake-up tied to the turn of the second rather than to a fixed interval.
    secondTimer_.setSingleShot(true);
    secondTimer_.setTimerType(Qt::PreciseTimer);
    connect(&secondTimer_, &QTimer::timeout, this, &ClockBlock::Tick);
    rollTimer_.setInterval(kRollFrameMs);
    // Each frame repaints. The frame at or past kRollMs stops the timer before calling update, so
    // the last paint sees the timer inactive and draws the settled digits.
    connect(&rollTimer_, &QTimer::timeout, this, [this] {
        if (rollClock_.elapsed() >= kRollMs)
            rollTimer_.stop();
        update();
    });
    shown_ = now_();
    // Truncated to whole seconds so that Tick, comparing against its own truncated reading, sees a
    // change only when the second turns.
    shown_ = QTime(shown_.hour(), shown_.minute(), shown_.second());
    // previousText_ starts equal to the shown text, so no drum rolls until the first real change.
    previousText_ = TimeText(shown_);
    setAccessibleDescription(previousText_);
}

void ClockBlock::SetStyle(ClockStyle style)
{
    // Setting the current style again costs no repaint.
    if (style_ == style)
        return;
    style_ = style;
    update();
}

void ClockBlock::SetStyleName(const QString& name)
{
    if (const auto style = ClockStyleNamed(name))
        SetStyle(*style);
}

void ClockBlock::SetTimeSource(std::function<QTime()> now)
{
    now_ = std::move(now);
    // Reads the new source at once, so Shown reflects it without waiting for the timer; a hidden
    // clock schedules nothing.
    Tick();
}

void ClockBlock::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // Catches up on seconds missed while hidden and re-arms the second timer, which Tick does only
    // for a visible widget.
    Tick();
}

void ClockBlock::hideEvent(QHideEvent* event)
{
    QWidget::hideEvent(event);
    secondTimer_.stop();
    rollTimer_.stop();
}

void ClockBlock::ScheduleNextSecond()
{
    // Wake at the turn of the next second, a little after it so the second
    // read then has surely changed.
    const int intoSecond = QTime::currentTime().msec();
    // At 300 ms into a second this waits 705 ms.
    secondTimer_.start(1000 - intoSecond + 5);
}

void ClockBlock::Tick()
{
    const QTime now = now_();
    const QTime second(now.hour(), now.minute(), now.second());
    // Only a new second updates the accessible description, moves the old text into previousText_
    // and repaints, so a tick landing early within the same second changes nothing.
    if (second != shown_) {
        previousText_ = TimeText(shown_);
        shown_ = second;
        setAccessibleDescription(TimeText(shown_));
        // A roll starts only for the drum style while on screen; other styles just repaint.
        if (style_ == ClockStyle::RevolvingDrum && isVisible()) {
            rollClock_.start();
            rollTimer_.start();
        }
        update();
    }
    // Scheduling only while visible ends the chain once the widget is hidden; showEvent restarts
    // it.
    if (isVisible())
        ScheduleNextSecond();
}

void ClockBlock::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    switch (style_) {
    case ClockStyle::Analog: PaintAnalog(painter); break;
    case ClockStyle::Indicator: PaintIndicator(painter); break;
    case ClockStyle::RevolvingDrum: PaintDrum(painter); break;
    case ClockStyle::Text: PaintText(painter); break;
    }
}

void ClockBlock::PaintAnalog(QPainter& painter)
{
    // Two pixels under the smaller side leave room for the one-pixel rim pen.
    const qreal side = qMin(width(), height()) - 2;
    const qreal radius = side / 2;
    painter.translate(width() / 2.0, height() / 2.0);
    painter.setPen(QPen(kSilver, 1));
    painter.setBrush(kSilver);
    painter.drawEllipse(QPointF(0, 0), radius, radius);

    // The 48 minute marks between the hours only fit a large dial.
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0x40, 0x40, 0x40));
    if (radius > 70) {
        for (int m = 0; m < 60; ++m) {
            if (m % 5 == 0)
                continue;
            const qreal a = qDegreesToRadians(m * 6.0);
            // Sine for x and minus cosine for y put zero degrees at twelve o'clock and turn
            // clockwise, since Qt's y axis points down.
            painter.drawEllipse(QPointF(qSin(a), -qCos(a)) * radius * 0.9, 1.0, 1.0);
        }
    }
    // Hour marks are squares a tenth of the radius wide, at least 1.5 pixels, set in from the rim
    // by their own size.
    const qreal mark = qMax<qreal>(1.5, radius * 0.1);
    for (int h = 0; h < 12; ++h) {
        const qreal a = qDegreesToRadians(h * 30.0);
        const QPointF c = QPointF(qSin(a), -qCos(a)) * (radius - mark);
        painter.drawRect(QRectF(c.x() - mark / 2, c.y() - mark / 2, mark, mark));
    }

    const QTime t = shown_;
    // At 3:30:15 the hour hand is at 3×30 + 30×0.5 = 105 degrees, the minute hand at 180 + 1.5 =
    // 181.5 and the second hand at 90; lengths are fractions of the radius.
    const struct {
        qreal degrees;
        qreal length;
        qreal width;
        QColor colour;
    } hands[] = {
        {(t.hour() % 12) * 30.0 + t.minute() * 0.5, 0.6, 5, Qt::black},
        {t.minute() * 6.0 + t.second() * 0.1, 0.8, 3, Qt::black},
        {t.second() * 6.0, 0.9, 1, Qt::red},
    };
    for (const auto& hand : hands) {
        const qreal a = qDegreesToRadians(hand.degrees);
        painter.setPen(QPen(hand.colour, hand.width, Qt::SolidLine, Qt::RoundCap));
        painter.drawLine(QPointF(0, 0), QPointF(qSin(a), -qCos(a)) * radius * hand.length);
    }
}

void ClockBlock::PaintIndicator(QPainter& painter)
{
    painter.fillRect(rect(), QColor(0x10, 0x18, 0x10));
    const QColor on(0x40, 0xFF, 0x40), off(0x20, 0x38, 0x20);
    const QString text = TimeText(shown_);
    // Insets of 2 and 3 pixels; at the 66 by 27 size hint this leaves the 62 by 21 area of the
    // Cells example.
    const auto cells = Cells(QRectF(rect()).adjusted(2, 3, -2, -3), 0.55);
    for (int i = 0; i < 8; ++i) {
        // Each cell loses 8% of its width on both sides, leaving a gap between neighbouring
        // digits.
        const QRectF cell = cells[i].adjusted(cells[i].width() * 0.08, 0, -cells[i].width() * 0.08, 0);
        if (text[i] == u':')
            PaintColon(painter, cell, on);
        else
            PaintSegmentDigit(painter, cell, text[i].digitValue(), on, off);
    }
}

void ClockBlock::PaintDrum(QPainter& painter)
{
    const QString text = TimeText(shown_);
    // Progress runs from 0 to 1 over kRollMs while the frame timer runs and is 1 otherwise; 120 ms
    // into a roll gives 0.5.
    const qreal progress = rollTimer_.isActive() ? qMin<qreal>(1.0, rollClock_.elapsed() / qreal(kRollMs)) : 1.0;
    const auto cells = Cells(QRectF(rect()).adjusted(1, 1, -1, -1), 0.62);
    QFont font = this->font();
    // As wide as a drum allows: a digit is about 0.6 of its pixel size wide.
    font.setPixelSize(qMax(6, int(qMin(cells[0].height() * 0.85, cells[0].width() * 1.55))));
    font.setBold(true);
    painter.setFont(font);
    for (int i = 0; i < 8; ++i) {
        const QRectF cell = cells[i];
        if (text[i] == u':') {
            painter.setPen(palette().color(QPalette::WindowText));
            painter.drawText(cell, Qt::AlignCenter, QStringLiteral(":"));
            continue;
        }
        // The drum: lit in the middle, falling into shadow at top and bottom.
        QLinearGradient shade(cell.topLeft(), cell.bottomLeft());
        shade.setColorAt(0, QColor(0x50, 0x50, 0x50));
        shade.setColorAt(0.5, QColor(0xF4, 0xF4, 0xF4));
        shade.setColorAt(1, QColor(0x50, 0x50, 0x50));
        const QRectF drum = cell.adjusted(0.5, 0, -0.5, 0);
        painter.fillRect(drum, shade);
        painter.save();
        painter.setClipRect(drum);
        painter.setPen(Qt::black);
        // Only digits that differ from previousText_ roll; from 12:00:09 to 12:00:10 the last two
        // drums move and the rest stay still.
        const bool rolling = progress < 1.0 && previousText_.size() == 8 && previousText_[i] != text[i];
        if (rolling) {
            // The old digit turns away upwards while the new one comes up.
            const qreal shift = cell.height() * progress;
            // At progress 0.5 the old digit sits half a cell up and the new one half a cell down,
            // both clipped to the drum.
            painter.drawText(cell.translated(0, -shift), Qt::AlignCenter, QString(previousText_[i]));
            painter.drawText(cell.translated(0, cell.height() - shift), Qt::AlignCenter, QString(text[i]));
        } else {
            painter.drawText(cell, Qt::AlignCenter, QString(text[i]));
        }
        painter.restore();
    }
}

void ClockBlock::PaintText(QPainter& painter)
{
    const QString text = TimeText(shown_);
    QFont font = this->font();
    const QRectF area = QRectF(rect()).adjusted(1, 1, -1, -1);
    // As large as fits, never above the bar's text size.
    for (int size = font.pointSize() > 0 ? font.pointSize() : 9; size > 4; --size) {
        font.setPointSize(size);
        if (QFontMetricsF(font).horizontalAdvance(text) <= area.width())
            break;
    }
    painter.setFont(font);
    painter.setPen(palette().color(QPalette::WindowText));
    painter.drawText(area, Qt::AlignCenter, text);
}

}  // namespace orv
