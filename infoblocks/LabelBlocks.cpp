#include "infoblocks/LabelBlocks.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>

namespace orv {

namespace {
QFrame* SunkenPanel(QFrame* frame, const QString& name)
{
    frame->setObjectName(name);
    frame->setFrameShape(QFrame::StyledPanel);
    frame->setFrameShadow(QFrame::Sunken);
    frame->setFocusPolicy(Qt::NoFocus);
    return frame;
}
}  // namespace

LabelBlock::LabelBlock(const QString& panelName, const QString& labelName,
                       const QString& initialText, const QString& accessibleName,
                       const QString& toolTip, QWidget* parent)
    : QFrame(parent), label_(new QLabel(initialText, this))
{
    SunkenPanel(this, panelName);
    label_->setObjectName(labelName);
    label_->setAlignment(Qt::AlignCenter);
    // A long host text is cut, never allowed to widen the block.
    label_->setMinimumWidth(1);
    label_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    label_->setAccessibleName(accessibleName);
    setAccessibleName(accessibleName);
    setToolTip(toolTip);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(2, 0, 2, 0);
    layout->addWidget(label_);
}

void LabelBlock::SetText(const QString& text)
{
    if (label_->text() == text)
        return;
    label_->setText(text);
    setAccessibleDescription(text);
}

UptimeBlock::UptimeBlock(QWidget* parent)
    : LabelBlock(QStringLiteral("pnlUptime"), QStringLiteral("lblUptime"), QStringLiteral("Uptime"),
                 tr("Uptime"), tr("Time since the computer started (hours within the day)"),
                 parent)
{
}

HostNameBlock::HostNameBlock(QWidget* parent)
    : LabelBlock(QStringLiteral("pnlHostname"), QStringLiteral("lblHostname"),
                 QStringLiteral("Compname"), tr("Computer and user name"),
                 tr("Computer name, user name and IP address"), parent)
{
}

LockLight::LockLight(const QString& objectName, const QString& lockName, QWidget* parent)
    : QWidget(parent), lockName_(lockName)
{
    setObjectName(objectName);
    setAccessibleName(lockName);
    setAccessibleDescription(tr("off"));
    setToolTip(lockName);
    setFixedSize(12, 12);
}

QColor LockLight::Colour() const { return on_ ? QColor(0x00FF00) : QColor(0xFFFFFF); }

void LockLight::SetOn(bool on)
{
    if (on_ == on)
        return;
    on_ = on;
    setAccessibleDescription(on ? tr("on") : tr("off"));
    update();
}

void LockLight::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(0x606060), 1));
    painter.setBrush(Colour());
    painter.drawEllipse(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5));
}

KeyStateBlock::KeyStateBlock(QWidget* parent) : QFrame(parent)
{
    SunkenPanel(this, QStringLiteral("pnlKeyState"));
    setAccessibleName(tr("Lock keys"));
    setToolTip(tr("Num Lock, Caps Lock and Scroll Lock"));
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(4, 0, 4, 0);
    layout->setSpacing(3);
    const struct {
        LockLight** light;
        const char* name;
        const char* caption;
        QString lock;
    } lights[] = {{&shpNL, "shpNL", "NL", tr("Num Lock")},
                  {&shpCL, "shpCL", "CL", tr("Caps Lock")},
                  {&shpSL, "shpSL", "SL", tr("Scroll Lock")}};
    for (const auto& l : lights) {
        *l.light = new LockLight(QString::fromLatin1(l.name), l.lock, this);
        auto* caption = new QLabel(QString::fromLatin1(l.caption), this);
        caption->setToolTip(l.lock);
        layout->addStretch(1);
        layout->addWidget(*l.light);
        layout->addWidget(caption);
    }
    layout->addStretch(1);
}

void KeyStateBlock::SetLocks(const platform::LockKeyState& locks)
{
    shpNL->SetOn(locks.numLock);
    shpCL->SetOn(locks.capsLock);
    shpSL->SetOn(locks.scrollLock);
}

}  // namespace orv
