#pragma once

#include "app/BarBuilder.h"

#include <QList>

class QAction;
class QMenu;

namespace orv {

// pmShrts: every group as an item with a submenu of its shortcuts. The items
// of the last build are kept in two tables indexed by number (position 0
// empty), only to reach and free them.
class ShortcutMenu {
public:
    explicit ShortcutMenu(QMenu* pmShrts) : pmShrts_(pmShrts) {}

    QMenu* Menu() const { return pmShrts_; }
    // Frees the previous build's items and builds the menu again from the base
    // file. Shortcut items report to pmShrts's triggered signal.
    void Build(const BarBuildSources& sources);

    QAction* GroupItem(int group) const;
    QAction* ShortcutItem(int group, int shortcut) const;

    // The group and shortcut numbers of a shortcut item: the Tag of its
    // parent group item and its own Tag; {0, 0} for any other action.
    static std::pair<int, int> ShortcutItemTags(const QAction* item);

private:
    void Clear();

    QMenu* pmShrts_;
    QList<QAction*> groupItems_;
    QList<QList<QAction*>> shortcutItems_;
    QList<QMenu*> submenus_;  // of groups 1..G, in order
};

}  // namespace orv
