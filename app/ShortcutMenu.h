#pragma once

#include "app/BarBuilder.h"

#include <QList>

#include <functional>
#include <memory>

class QAction;
class QMenu;

namespace orv {

// pmShrts: every group as an item with a submenu of its shortcuts. The items
// of the last build are kept in two tables indexed by number (position 0
// empty), only to reach and free them.
//
// A group's shortcut items are made when its submenu first opens (or an
// item of it is asked for): a base of 127 groups of 127 shortcuts would
// otherwise cost 16,129 items and images before the bar shows, most never
// seen.
class ShortcutMenu {
public:
    using ImageSourceMaker = std::function<std::unique_ptr<BarImageSource>()>;

    explicit ShortcutMenu(QMenu* pmShrts) : pmShrts_(pmShrts) {}

    QMenu* Menu() const { return pmShrts_; }
    // Frees the previous build's items and builds the group items again from
    // the base file. Shortcut items report to pmShrts's triggered signal;
    // their images come from a source made by makeImages when they are made.
    void Build(const BarBuildSources& sources, ImageSourceMaker makeImages);

    QAction* GroupItem(int group) const;
    QAction* ShortcutItem(int group, int shortcut) const;

    // The group and shortcut numbers of a shortcut item: the Tag of its
    // parent group item and its own Tag; {0, 0} for any other action.
    static std::pair<int, int> ShortcutItemTags(const QAction* item);

private:
    void Clear();
    // The shortcut items of group n, made once per build.
    void BuildShortcutItems(int n) const;
    bool HasShortcutToShow(OrvNumber group) const;

    QMenu* pmShrts_;
    const IniAccess* base_ = nullptr;
    ImageList* imageList_ = nullptr;
    ImageSourceMaker makeImages_;
    QList<QAction*> groupItems_;
    mutable QList<QList<QAction*>> shortcutItems_;
    mutable QList<bool> built_;
    QList<QMenu*> submenus_;  // of groups 1..G, in order
};

}  // namespace orv
