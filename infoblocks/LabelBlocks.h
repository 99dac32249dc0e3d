#pragma once

#include "platform/KeyboardPlatform.h"

#include <QFrame>
#include <QLabel>

namespace orv {

class TranslatedTexts;

// A label whose text, when wider than the label, is drawn cut at the end
// with an ellipsis and shown whole in a tooltip; text() and what a screen
// reader reads stay the whole text.
class ElidingLabel final : public QLabel {
    Q_OBJECT
public:
    using QLabel::QLabel;

    bool Elided() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    bool event(QEvent* event) override;
};

// A sunken panel with one label, the shape of the uptime and host-name
// blocks. SetText repaints only when the text changed.
class LabelBlock : public QFrame {
    Q_OBJECT
public:
    LabelBlock(const QString& panelName, const QString& labelName, const QString& initialText,
               QWidget* parent = nullptr);

    QLabel* Label() const { return label_; }
    void SetText(const QString& text);

protected:
    // The block's name and tooltip, marked with QT_TR_NOOP by the block's
    // own class and translated in it: call from that class's constructor.
    void SetNames(const char* name, const char* toolTip);

private:
    ElidingLabel* label_;
    TranslatedTexts* texts_;
};

// pnlUptime with lblUptime.
class UptimeBlock final : public LabelBlock {
    Q_OBJECT
public:
    explicit UptimeBlock(QWidget* parent = nullptr);
};

// pnlHostname with lblHostname.
class HostNameBlock final : public LabelBlock {
    Q_OBJECT
public:
    explicit HostNameBlock(QWidget* parent = nullptr);
};

// One lock light: a small lamp, green when the lock is on, white when off.
class LockLight final : public QWidget {
    Q_OBJECT
public:
    explicit LockLight(const QString& objectName, QWidget* parent = nullptr);
    bool On() const { return on_; }
    QColor Colour() const;
    void SetOn(bool on);
    QSize sizeHint() const override { return {12, 12}; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    TranslatedTexts* texts_;
    bool on_ = false;
};

// pnlKeyState: the Num Lock, Caps Lock and Scroll Lock lights with their
// labels "NL", "CL", "SL".
class KeyStateBlock final : public QFrame {
    Q_OBJECT
public:
    explicit KeyStateBlock(QWidget* parent = nullptr);
    void SetLocks(const platform::LockKeyState& locks);

    LockLight* shpNL;
    LockLight* shpCL;
    LockLight* shpSL;
};

}  // namespace orv
