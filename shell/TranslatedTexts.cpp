/*
 * Keeps a list of control, role and source entries for one owner widget and writes each entry's
 * translation into its control, once when SetText records it and again for all entries when the
 * owner receives a LanguageChange event through the filter installed at construction. Controls are
 * held through QPointer, so an entry whose control was destroyed stays in the list but is skipped
 * when applied.
 */
#include "shell/TranslatedTexts.h"

#include <QAbstractButton>
#include <QAction>
#include <QCoreApplication>
#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QWidget>

#include <algorithm>

namespace orv {

TranslatedTexts::TranslatedTexts(QWidget* owner) : QObject(owner), owner_(owner)
{
    // The object is also the owner's child, so it goes away with the widget whose events it
    // watches.
    owner->installEventFilter(this);
}

void TranslatedTexts::SetText(QObject* control, TextRole role, const char* source)
{
    // Only an entry with the same control and the same role is replaced; other roles of that
    // control are kept.
    const auto same = [&](const Text& text) { return text.control == control && text.role == role; };
    texts_.erase(std::remove_if(texts_.begin(), texts_.end(), same), texts_.end());
    texts_.push_back({control, role, source});
    Apply(texts_.back());
}

bool TranslatedTexts::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == owner_ && event->type() == QEvent::LanguageChange)
        for (const Text& text : texts_)
            Apply(text);
    // Never consumes the event: the owner still gets its LanguageChange.
    return false;
}

void TranslatedTexts::Apply(const Text& text) const
{
    QObject* control = text.control;
    if (!control)
        return;
    // The owner's class as it is now: a base class gives texts for the
    // class derived from it, once that is made.
    const QString translation =
        QCoreApplication::translate(owner_->metaObject()->className(), text.source);
    // Null for a QAction, which then takes only a Caption; every other role does nothing for it.
    auto* widget = qobject_cast<QWidget*>(control);
    switch (text.role) {
    case TextRole::Caption:
        if (auto* button = qobject_cast<QAbstractButton*>(control))
            button->setText(translation);
        else if (auto* label = qobject_cast<QLabel*>(control)) {
            label->setText(translation);
            // The field a label names is named by it for screen readers too.
            if (QWidget* field = label->buddy())
                field->setAccessibleName(translation);
        } else if (auto* box = qobject_cast<QGroupBox*>(control))
            box->setTitle(translation);
        else if (auto* action = qobject_cast<QAction*>(control))
            action->setText(translation);
        else if (widget)
            widget->setWindowTitle(translation);
        break;
    case TextRole::Hint:
        if (widget) {
            widget->setToolTip(translation);
            widget->setAccessibleName(translation);
        }
        break;
    case TextRole::Tooltip:
        if (widget)
            widget->setToolTip(translation);
        break;
    case TextRole::Name:
        if (widget)
            widget->setAccessibleName(translation);
        break;
    case TextRole::Description:
        if (widget)
            widget->setAccessibleDescription(translation);
        break;
    // Captions go to the direct child buttons in findChildren order, and extra captions or buttons
    // are left alone. Example: "Yes,No,Cancel" on a box with two buttons sets "Yes" and "No", and
    // "Cancel" goes unused; spaces after commas are kept.
    case TextRole::Items: {
        const QStringList captions = translation.split(QLatin1Char(','));
        const auto buttons = control->findChildren<QAbstractButton*>(Qt::FindDirectChildrenOnly);
        for (qsizetype i = 0; i < buttons.size() && i < captions.size(); ++i)
            buttons[i]->setText(captions[i]);
        break;
    }
    }
}

}  // namespace orv
