/*
 * Applies the English or Russian texts of one fixed table to the preferences dialog. Each row
 * names a control by object name, says what to set on it and holds both texts;
 * ApplyPreferencesLanguage walks the rows in order, finds each control and passes the text to the
 * setter for the row's role. The setters choose by control type what the text becomes, and set
 * accessible names where the visible text is what a screen reader needs. A control named in two
 * rows, as rgSize is, gets both applied.
 */
#include "dialogs/preferences/PreferencesLanguage.h"

#include <QAbstractButton>
#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QWidget>

#include <array>

namespace orv {

namespace {

// What a row sets: a caption, a tooltip, or the comma-separated texts of a control's child
// buttons.
enum class Role { Caption, Tooltip, Items };

struct Row {
    const char* control;
    Role role;
    const char* english;
    const char* russian;
};

// Rows are applied in this order; a name the dialog lacks is skipped, so rows may name controls on
// any page.
constexpr std::array kRows{
    Row{"TfrmPreferences", Role::Caption, "Preferences", "Настройки"},
    Row{"tsGroups", Role::Caption, "Groups", "Группы"},
    Row{"lblAvGroups", Role::Caption, "Available groups:", "Доступные группы:"},
    Row{"tsShortcuts", Role::Caption, "Shortcuts", "Ярлыки"},
    Row{"lblGroups", Role::Caption, "Group:", "Группа:"},
    Row{"lblAbShortcuts", Role::Caption, "Available shortcuts:", "Доступные ярлыки:"},
    Row{"mnuEditGroup", Role::Caption, "Edit current group", "Редактировать текущую группу"},
    Row{"mnuNewGroup", Role::Caption, "New Group", "Новая группа"},
    Row{"mnuGRemove", Role::Caption, "Remove group", "Удалить группу"},
    Row{"mnuMoveGUp", Role::Caption, "Move group up", "Переместить группу вверх"},
    Row{"mnuMoveGDown", Role::Caption, "Move group down", "Переместить группу вниз"},
    Row{"mnuShrtEdit", Role::Caption, "Edit current shortcut", "Редактировать текущий ярлык"},
    Row{"mnuShrtNew", Role::Caption, "New ShortCut", "Новый ярлык"},
    Row{"mnuShrtRemove", Role::Caption, "Remove shortcut", "Удалить ярлык"},
    Row{"mnuShrtUp", Role::Caption, "Move shortcut up", "Переместить ярлык вверх"},
    Row{"mnuShrtDown", Role::Caption, "Move shortcut down", "Переместить ярлык вниз"},
    Row{"mnuSMove", Role::Caption, "Move shortcut to another group", "Переместить ярлык в другую группу"},
    Row{"cbAutoRun", Role::Caption, "Autorun", "Автозапуск"},
    Row{"scbTray", Role::Caption, "Icon in tray", "Иконка в трее"},
    Row{"scbHide", Role::Caption, "Automatically hide", "Автоматически скрывать"},
    Row{"scbAOT", Role::Caption, "Always on top", "Всегда сверху"},
    Row{"scbHints", Role::Caption, "Hints", "Подсказки"},
    Row{"scbAppBar", Role::Caption, "Visible", "Видимая"},
    Row{"rgSize", Role::Caption, "Floating window size", "Размер плав. окошка"},
    Row{"scbFW", Role::Caption, "Visible", "Видимо"},
    Row{"lblERR", Role::Caption, "Select one of the sub-items", "Выберите один из под-элементов"},
    Row{"Label2", Role::Caption, "Hotkey to menu:", "Хоткей меню:"},
    Row{"cbFWAOT", Role::Caption, "Always on top", "Всегда сверху"},
    Row{"scbMode2", Role::Caption, "Use 'Mode 2' for showing shortcuts (only on Main Panel)",
        "Использовать 'Режим 2' для показа ярлыков"},
    Row{"btnGNew", Role::Tooltip, "New group", "Новая группа"},
    Row{"btnGEdit", Role::Tooltip, "Edit existing group", "Редактировать существующую группу"},
    Row{"btnGDelete", Role::Tooltip, "Remove group", "Удалить группу"},
    Row{"btnGUp", Role::Tooltip, "Move group up", "Переместить группу вверх"},
    Row{"btnGDown", Role::Tooltip, "Move group down", "Переместить группу вниз"},
    Row{"btnSNew", Role::Tooltip, "New shortcut", "Новый ярлык"},
    Row{"btnSEdit", Role::Tooltip, "Edit existing shortcut", "Редактировать существующий ярлык"},
    Row{"btnSRemove", Role::Tooltip, "Remove shortcut", "Удалить ярлык"},
    Row{"btnSUp", Role::Tooltip, "Move shortcut up", "Переместить ярлык вверх"},
    Row{"btnSDown", Role::Tooltip, "Move shortcut down", "Переместить ярлык вниз"},
    Row{"btnSMove", Role::Tooltip, "Move shortcut to another group", "Переместить ярлык в другую группу"},
    Row{"rgSize", Role::Items, "Small,Normal,Large", "Маленький,Нормальный,Большой"},
};

void SetCaption(QObject* control, const QString& text)
{
    // The order of tests matters: QLabel and QGroupBox are widgets too, so the generic widget
    // branch at the end would take them if it came earlier.
    if (auto* window = qobject_cast<QWidget*>(control); window && window->isWindow())
        window->setWindowTitle(text);
    else if (auto* button = qobject_cast<QAbstractButton*>(control))
        button->setText(text);
    else if (auto* label = qobject_cast<QLabel*>(control)) {
        label->setText(text);
        // The field a label names is named by it for screen readers too.
        if (QWidget* field = label->buddy())
            field->setAccessibleName(text);
    }
    else if (auto* box = qobject_cast<QGroupBox*>(control))
        box->setTitle(text);
    else if (auto* action = qobject_cast<QAction*>(control))
        action->setText(text);
    else if (auto* page = qobject_cast<QWidget*>(control))
        page->setWindowTitle(text);  // a page: its heading follows its title
}

void SetTooltip(QObject* control, const QString& text)
{
    // Only widgets take a tooltip; a Tooltip row naming a QAction would change nothing.
    if (auto* widget = qobject_cast<QWidget*>(control)) {
        widget->setToolTip(text);
        // The buttons that carry a tooltip show only a glyph: the tooltip
        // is what a screen reader says.
        widget->setAccessibleName(text);
    }
}

void SetItems(QObject* control, const QString& items)
{
    // For "Small,Normal,Large" this gives three texts for the first three direct child buttons.
    const QStringList texts = items.split(QLatin1Char(','));
    const auto buttons = control->findChildren<QAbstractButton*>(Qt::FindDirectChildrenOnly);
    // Stops at the shorter list: extra buttons keep their text and extra texts are dropped;
    // buttons below the direct children are not touched.
    for (int i = 0; i < buttons.size() && i < texts.size(); ++i)
        buttons[i]->setText(texts[i]);
}

}  // namespace

void ApplyPreferencesLanguage(QWidget* dialog, int language)
{
    for (const Row& row : kRows) {
        // Any language other than 2 gets English.
        const char* text = language == 2 ? row.russian : row.english;
        // The dialog itself is matched by its own name, since findChild searches only its
        // descendants; otherwise the first descendant with that name is used.
        QObject* control = dialog->objectName() == QLatin1String(row.control)
                               ? dialog
                               : dialog->findChild<QObject*>(QLatin1String(row.control));
        // A missing control or an empty text leaves the control as it is.
        if (!control || !text || !*text)
            continue;
        switch (row.role) {
        case Role::Caption: SetCaption(control, QString::fromUtf8(text)); break;
        case Role::Tooltip: SetTooltip(control, QString::fromUtf8(text)); break;
        case Role::Items: SetItems(control, QString::fromUtf8(text)); break;
        }
    }
}

}  // namespace orv
