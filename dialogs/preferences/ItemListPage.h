#pragma once

#include "dialogs/preferences/PreferencesPage.h"

#include <QStringList>

#include <initializer_list>
#include <utility>
#include <vector>

class QAction;
class QListWidget;
class QMenu;
class QToolButton;

namespace orv {

class TfrmPreferences;

// What the Groups and Shortcuts pages share: a list with a check box per
// entry, a column of glyph buttons with hints, and a popup menu whose items
// mirror the buttons.
class ItemListPage : public PreferencesPage {
    Q_OBJECT
public:
    // One entry: its name and its visibility check.
    using Entry = std::pair<QString, bool>;

protected:
    ItemListPage(const char* name, const QString& heading, PreferencesContext& context,
                 TfrmPreferences& dialog, QWidget* parent);

    QListWidget* MakeList(const char* name);
    // hint and text are translated (marked with QT_TR_NOOP by the page).
    QToolButton* MakeButton(const char* name, const QString& glyph, const char* hint);
    QAction* MakeItem(QMenu* menu, const char* name, const char* text);

    // Refills list without emitting anything, then selects entry selected
    // (an index outside the list selects nothing).
    static void Fill(QListWidget* list, const std::vector<Entry>& entries, int selected);
    static void Select(QListWidget* list, int selected);

    // A button with its menu item. hidden: neither shown nor usable;
    // otherwise shown, and usable when enabled.
    struct Operation {
        QToolButton* button;
        QAction* item;
    };
    static void Offer(const Operation& operation, bool shown, bool enabled);
    // The rule of both pages for a list of count entries with entry
    // selected (-1: none): up and down where the entry can move, the
    // operations on the entry while there is one.
    static void OfferForSelection(int count, int selected, const Operation& up,
                                  const Operation& down,
                                  std::initializer_list<Operation> onEntry);

    TfrmPreferences& dialog_;
    bool filling_ = false;
};

}  // namespace orv
