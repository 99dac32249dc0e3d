/*
 * Keeps the whole path in value_ and shows either all of it or a middle-elided copy, depending on
 * focus; focus changes, resizes and setValue redraw through ShowValue, while typing updates value_
 * straight from textEdited.
 */
#include "dialogs/ElidedLineEdit.h"

#include <QFocusEvent>
#include <QSignalBlocker>
#include <QStyle>
#include <QStyleOptionFrame>

namespace orv {

ElidedLineEdit::ElidedLineEdit(QWidget* parent) : QLineEdit(parent)
{
    connect(this, &QLineEdit::textEdited, this, &ElidedLineEdit::TextEdited);
}

void ElidedLineEdit::setValue(const QString& value)
{
    const bool changed = value != value_;
    value_ = value;
    // The display is refreshed even when value is unchanged, but valueChanged fires only for a
    // real change.
    ShowValue();
    if (changed)
        emit valueChanged(value_);
}

void ElidedLineEdit::TextEdited(const QString& text)
{
    value_ = text;
    setToolTip(value_);
    setAccessibleDescription(value_);
    emit valueChanged(value_);
}

void ElidedLineEdit::ShowValue()
{
    QString shown = value_;
    if (!hasFocus()) {
        QStyleOptionFrame option;
        initStyleOption(&option);
        const QRect area = style()->subElementRect(QStyle::SE_LineEditContents, &option, this);
        // A few pixels for the cursor and the text margins.
        shown = fontMetrics().elidedText(value_, Qt::ElideMiddle, std::max(0, area.width() - 6));
    }
    // Blocking signals keeps the elided copy from reaching textChanged listeners as if it were the
    // value.
    const QSignalBlocker quiet(this);
    setText(shown);
    // With the cursor at 0, the start of the path shows when the whole text is wider than the box.
    setCursorPosition(0);
    setToolTip(value_);
    setAccessibleDescription(value_);
}

void ElidedLineEdit::focusInEvent(QFocusEvent* event)
{
    QLineEdit::focusInEvent(event);
    ShowValue();
    if (event->reason() == Qt::TabFocusReason || event->reason() == Qt::BacktabFocusReason)
        selectAll();
}

void ElidedLineEdit::focusOutEvent(QFocusEvent* event)
{
    QLineEdit::focusOutEvent(event);
    ShowValue();
}

void ElidedLineEdit::resizeEvent(QResizeEvent* event)
{
    QLineEdit::resizeEvent(event);
    // With focus the whole value shows, so only the elided form depends on the width.
    if (!hasFocus())
        ShowValue();
}

}  // namespace orv
