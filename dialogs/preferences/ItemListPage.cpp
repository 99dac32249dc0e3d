/*
 * Builds the list, glyph buttons and menu items that the list pages share, and decides which
 * operations they offer. A page refills its list with Fill after each change to the stored data
 * and then calls OfferForSelection. Fill and Select block the list's signals, so the page's row
 * and check handlers stay silent during a refill and the page must update its operations itself.
 */
#include "dialogs/preferences/ItemListPage.h"

#include <QAction>
#include <QListWidget>
#include <QMenu>
#include <QSignalBlocker>
#include <QToolButton>

namespace orv {

ItemListPage::ItemListPage(const char* name, const QString& heading, PreferencesContext& context,
                           TfrmPreferences& dialog, QWidget* parent)
    : PreferencesPage(name, heading, context, parent), dialog_(dialog)
{
}

QListWidget* ItemListPage::MakeList(const char* name)
{
    auto* list = new QListWidget;
    list->setObjectName(QLatin1String(name));
    list->setUniformItemSizes(true);
    list->setContextMenuPolicy(Qt::CustomContextMenu);
    list->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    return list;
}

QToolButton* ItemListPage::MakeButton(const char* name, const QString& glyph, const char* hint)
{
    auto* button = new QToolButton;
    button->setObjectName(QLatin1String(name));
    button->setText(glyph);
    Translated(button, TextRole::Hint, hint);
    button->setFocusPolicy(Qt::StrongFocus);
    button->setAutoRaise(false);
    button->setMinimumSize(28, 26);
    // Hidden buttons keep their place, so the others do not jump about.
    QSizePolicy policy = button->sizePolicy();
    policy.setRetainSizeWhenHidden(true);
    button->setSizePolicy(policy);
    return button;
}

QAction* ItemListPage::MakeItem(QMenu* menu, const char* name, const char* text)
{
    auto* item = menu->addAction(QString());
    item->setObjectName(QLatin1String(name));
    return Translated(item, TextRole::Caption, text);
}

void ItemListPage::Fill(QListWidget* list, const std::vector<Entry>& entries, int selected)
{
    // Blocked before clearing, so neither the removals nor the new check states emit itemChanged
    // or currentRowChanged.
    const QSignalBlocker quiet(list);
    list->clear();
    for (const auto& [name, checked] : entries) {
        auto* item = new QListWidgetItem(name, list);
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
        item->setCheckState(checked ? Qt::Checked : Qt::Unchecked);
    }
    Select(list, selected);
}

void ItemListPage::Select(QListWidget* list, int selected)
{
    const QSignalBlocker quiet(list);
    // An index outside the list, e.g. 5 of three rows, becomes -1: no current row.
    list->setCurrentRow(selected >= 0 && selected < list->count() ? selected : -1);
}

void ItemListPage::Offer(const Operation& operation, bool shown, bool enabled)
{
    operation.button->setVisible(shown);
    // A hidden operation is also disabled, so its menu item cannot act either.
    operation.button->setEnabled(shown && enabled);
    operation.item->setEnabled(shown && enabled);
}

void ItemListPage::OfferForSelection(int count, int selected, const Operation& up,
                                     const Operation& down, std::initializer_list<Operation> onEntry)
{
    // Example with count 3: selected 0 hides up and shows down; selected 2 shows up and hides
    // down; selected -1 hides both and shows the entry operations disabled; count 0 hides
    // everything.
    const bool any = count > 0;
    const bool chosen = any && selected >= 0 && selected < count;
    Offer(up, chosen && selected != 0, true);
    Offer(down, chosen && selected + 1 != count, true);
    for (const Operation& operation : onEntry)
        Offer(operation, any, chosen);
}

}  // namespace orv
