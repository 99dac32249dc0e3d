/*
 * Builds the bar's small sunken panels: label blocks for uptime and host name whose text is cut to
 * fit, and a lock-key block of three lamps. ElidingLabel measures its whole text against its
 * contents rectangle, and that one test decides both how it paints and whether it offers a
 * tooltip. Names, tooltips and descriptions go through a TranslatedTexts object that each block
 * creates as its child. KeyStateBlock::SetLocks passes the three lock states on, and a lamp
 * repaints only when its state changes.
 */
#include "infoblocks/LabelBlocks.h"

#include "shell/TranslatedTexts.h"

#include <QHBoxLayout>
#include <QHelpEvent>
#include <QPainter>
#include <QStyle>
#include <QToolTip>

namespace orv {

namespace {
// Gives a frame its object name, a sunken styled-panel look and no keyboard focus, and returns the
// same frame.
QFrame* SunkenPanel(QFrame* frame, const QString& name)
{
    frame->setObjectName(name);
    frame->setFrameShape(QFrame::StyledPanel);
    frame->setFrameShadow(QFrame::Sunken);
    frame->setFocusPolicy(Qt::NoFocus);
    return frame;
}
}  // namespace

bool ElidingLabel::Elided() const
{
    // The frame and margins are outside contentsRect, so the text is elided only when it overflows
    // the space actually left for it.
    return fontMetrics().horizontalAdvance(text()) > contentsRect().width();
}

void ElidingLabel::paintEvent(QPaintEvent* event)
{
    if (!Elided()) {
        QLabel::paintEvent(event);
        return;
    }
    QPainter painter(this);
    const QRect area = contentsRect();
    // The text is cut at the end and an ellipsis added, so it fits the contents width.
    const QString shown = fontMetrics().elidedText(text(), Qt::ElideRight, area.width());
    // Horizontal alignment is forced to the left so the ellipsis ends at the right edge, while the
    // label's vertical alignment is kept.
    style()->drawItemText(&painter, area, int(alignment() & Qt::AlignVertical_Mask) | Qt::AlignLeft,
                          palette(), isEnabled(), shown, foregroundRole());
}

bool ElidingLabel::event(QEvent* event)
{
    // A text shown whole needs no tooltip of its own: the block's says what
    // it is.
    if (event->type() == QEvent::ToolTip && Elided()) {
        // Returning true stops QLabel from handling the tooltip event as well.
        QToolTip::showText(static_cast<QHelpEvent*>(event)->globalPos(), text(), this);
        return true;
    }
    return QLabel::event(event);
}

LabelBlock::LabelBlock(const QString& panelName, const QString& labelName,
                       const QString& initialText, QWidget* parent)
    : QFrame(parent), label_(new ElidingLabel(initialText, this)), texts_(new TranslatedTexts(this))
{
    SunkenPanel(this, panelName);
    label_->setObjectName(labelName);
    label_->setAlignment(Qt::AlignCenter);
    // A long host text is elided, never allowed to widen the block.
    label_->setMinimumWidth(1);
    label_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(2, 0, 2, 0);
    layout->addWidget(label_);
}

void LabelBlock::SetText(const QString& text)
{
    // An unchanged text returns early: there is no repaint and no new accessible description.
    if (label_->text() == text)
        return;
    label_->setText(text);
    // The description follows the text so a screen reader reads the current value.
    setAccessibleDescription(text);
}

void LabelBlock::SetNames(const char* name, const char* toolTip)
{
    // The name goes on both the inner label and the frame, and the tooltip only on the frame.
    texts_->Set(label_, TextRole::Name, name);
    texts_->Set(this, TextRole::Name, name);
    texts_->Set(this, TextRole::Tooltip, toolTip);
}

UptimeBlock::UptimeBlock(QWidget* parent)
    : LabelBlock(QStringLiteral("pnlUptime"), QStringLiteral("lblUptime"), QStringLiteral("Uptime"),
                 parent)
{
    SetNames(QT_TR_NOOP("Uptime"), QT_TR_NOOP("Time since the computer started (hours within the day)"));
}

HostNameBlock::HostNameBlock(QWidget* parent)
    : LabelBlock(QStringLiteral("pnlHostname"), QStringLiteral("lblHostname"),
                 QStringLiteral("Compname"), parent)
{
    SetNames(QT_TR_NOOP("Computer and user name"), QT_TR_NOOP("Computer name, user name and IP address"));
}

LockLight::LockLight(const QString& objectName, QWidget* parent)
    : QWidget(parent), texts_(new TranslatedTexts(this))
{
    setObjectName(objectName);
    texts_->Set(this, TextRole::Description, QT_TR_NOOP("off"));
    // The fixed size matches sizeHint, so layouts never stretch the lamp.
    setFixedSize(12, 12);
}

QColor LockLight::Colour() const { return on_ ? QColor(0x00FF00) : QColor(0xFFFFFF); }

void LockLight::SetOn(bool on)
{
    if (on_ == on)
        return;
    on_ = on;
    // The accessible description switches between "on" and "off" with the state.
    texts_->Set(this, TextRole::Description, on ? QT_TR_NOOP("on") : QT_TR_NOOP("off"));
    update();
}

void LockLight::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(0x606060), 1));
    painter.setBrush(Colour());
    // The half-pixel inset keeps the one-pixel outline inside the widget instead of letting it be
    // clipped at the edges.
    painter.drawEllipse(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5));
}

KeyStateBlock::KeyStateBlock(QWidget* parent) : QFrame(parent)
{
    SunkenPanel(this, QStringLiteral("pnlKeyState"));
    auto* texts = new TranslatedTexts(this);
    texts->Set(this, TextRole::Name, QT_TR_NOOP("Lock keys"));
    texts->Set(this, TextRole::Tooltip, QT_TR_NOOP("Num Lock, Caps Lock and Scroll Lock"));
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(4, 0, 4, 0);
    layout->setSpacing(3);
    // Each row ties a member pointer to the lamp's object name, its caption and its lock name, so
    // the loop below builds NL, CL and SL in that order.
    const struct {
        LockLight** light;
        const char* name;
        const char* caption;
        const char* lock;
    } lights[] = {{&shpNL, "shpNL", "NL", QT_TR_NOOP("Num Lock")},
                  {&shpCL, "shpCL", "CL", QT_TR_NOOP("Caps Lock")},
                  {&shpSL, "shpSL", "SL", QT_TR_NOOP("Scroll Lock")}};
    for (const auto& l : lights) {
        *l.light = new LockLight(QString::fromLatin1(l.name), this);
        // The light is named by its lock, and says whether it is on.
        texts->Set(*l.light, TextRole::Hint, l.lock);
        auto* caption = new QLabel(QString::fromLatin1(l.caption), this);
        texts->Set(caption, TextRole::Tooltip, l.lock);
        // A stretch before each lamp and caption, plus the one after the loop, spreads the three
        // pairs evenly across the panel.
        layout->addStretch(1);
        layout->addWidget(*l.light);
        layout->addWidget(caption);
    }
    layout->addStretch(1);
}

void KeyStateBlock::SetLocks(const platform::LockKeyState& locks)
{
    // The three pointers are only set in the constructor, so this needs a constructed block.
    shpNL->SetOn(locks.numLock);
    shpCL->SetOn(locks.capsLock);
    shpSL->SetOn(locks.scrollLock);
}

}  // namespace orv
