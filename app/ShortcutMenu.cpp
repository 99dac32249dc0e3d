/*
 * Fills pmShrts in two stages. Build makes one top-level item per group, and BuildShortcutItems
 * fills a group's submenu the first time it is about to show or one of its items is asked for.
 * Build keeps pointers to the base file and image list and a maker of image sources for those
 * later builds, so both must outlive the build. Each Build first clears the previous build's
 * items. ShortcutItemTags recovers a triggered item's numbers from its own data and its parent
 * submenu's menu action.
 */
#include "app/ShortcutMenu.h"

#include "app/BarImageSource.h"
#include "app/ElidedText.h"
#include "app/ImageList.h"

#include <QAction>
#include <QMenu>

#include <algorithm>
#include <exception>

namespace orv {

namespace {
const QString kSeparatorType = QStringLiteral("SEPARATOR");
// Marks shortcut items apart from group items and any other action that reaches pmShrts's
// triggered signal.
const char* const kShortcutItemProperty = "orvShortcutItem";
}  // namespace

void ShortcutMenu::Clear()
{
    // Removing the items first makes pmShrts stop listing them at once; deletion itself waits for
    // the event loop.
    for (QAction* item : std::as_const(groupItems_)) {
        if (item)
            pmShrts_->removeAction(item);
    }
    // A submenu owns its shortcut items and its menu action; a separator
    // group's line and an empty group's plain item are items of their own
    // beside their submenus.
    for (QMenu* submenu : std::as_const(submenus_))
        submenu->deleteLater();
    for (QAction* item : std::as_const(groupItems_)) {
        if (item && !item->menu())
            item->deleteLater();
    }
    groupItems_.clear();
    shortcutItems_.clear();
    built_.clear();
    submenus_.clear();
}

void ShortcutMenu::Build(const BarBuildSources& sources, ImageSourceMaker makeImages)
{
    Clear();
    base_ = &sources.base;
    imageList_ = &sources.imageList;
    makeImages_ = std::move(makeImages);
    const IniAccess& base = sources.base;
    // Negative or oversized group counts are clamped into 0..kMaxGroups.
    const int groups = std::clamp(GroupCount(base), 0, kMaxGroups);
    // The tables hold G+1 slots so a group number indexes them directly; slot 0 stays unused.
    groupItems_.fill(nullptr, groups + 1);
    shortcutItems_.resize(groups + 1);
    built_.fill(false, groups + 1);

    QList<QAction*> topLevel;
    topLevel.reserve(groups);
    for (int n = 1; n <= groups; ++n) {
        const auto group = static_cast<OrvNumber>(n);
        // The submenu exists for a separator group too; it just cannot be
        // reached: the group shows as a plain line, since a menu draws any
        // item with a submenu as an entry with an arrow. So does a group
        // with nothing to show, as a dimmed item.
        auto* submenu = new QMenu(pmShrts_);
        submenus_.append(submenu);
        // ShortcutItemTags reads the group number from this data on the submenu's menu action.
        submenu->menuAction()->setData(n);
        const bool separator =
            ReadGroupString(base, group, QStringLiteral("GROUPTYPE"), QStringLiteral("NORMAL")) ==
            kSeparatorType;
        const bool empty = !separator && !HasShortcutToShow(group);
        // A separator or empty group gets a separate action owned by pmShrts. Its submenu still
        // goes into submenus_, so group n stays at n−1 there.
        QAction* item = separator || empty ? new QAction(pmShrts_) : submenu->menuAction();
        item->setData(n);
        item->setVisible(ReadGroupBool(base, group, QStringLiteral("GROUPVISIBLE"), true));
        if (separator) {
            item->setSeparator(true);
        } else {
            const QString name = ReadGroupString(base, group, QStringLiteral("GROUPNAME"), QString());
            item->setText(MenuCaption(name, pmShrts_->font()));
            submenu->setTitle(item->text());
            item->setEnabled(!empty);
            try {
                item->setIcon(sources.imageList.At(sources.imageList.Add(sources.images.GroupImage(group))));
            } catch (const std::exception&) {
                // The item goes on without an image.
            }
            // The connection lives as long as the submenu; the built_ flag turns later openings
            // into an early return.
            QObject::connect(submenu, &QMenu::aboutToShow, submenu, [this, n] { BuildShortcutItems(n); });
        }
        groupItems_[n] = item;
        topLevel.append(item);
    }
    pmShrts_->addActions(topLevel);
}

bool ShortcutMenu::HasShortcutToShow(OrvNumber group) const
{
    // A group with no shortcut count reads as 0.
    const int count = std::clamp(ShortcutCount(*base_, group, 0), 0, kMaxShortcuts);
    for (int m = 1; m <= count; ++m) {
        const auto shortcut = static_cast<OrvNumber>(m);
        // Only a visible, non-separator shortcut counts; a missing VISIBLE reads as true and a
        // missing TYPE as FILE.
        if (ReadShortcutBool(*base_, group, shortcut, QStringLiteral("VISIBLE"), true)
            && ReadShortcutString(*base_, group, shortcut, QStringLiteral("TYPE"),
                                  QStringLiteral("FILE")) != kSeparatorType)
            return true;
    }
    return false;
}

void ShortcutMenu::BuildShortcutItems(int n) const
{
    // The flag is set before any item is made, so a call that re-enters during the build returns
    // early.
    if (n <= 0 || n >= built_.size() || built_.at(n))
        return;
    built_[n] = true;
    const IniAccess& base = *base_;
    // A fresh image source for this group alone, released when the call returns.
    const std::unique_ptr<BarImageSource> images = makeImages_();
    const auto group = static_cast<OrvNumber>(n);
    const int count = std::clamp(ShortcutCount(base, group, 0), 0, kMaxShortcuts);
    QList<QAction*>& items = shortcutItems_[n];
    // Indexed by shortcut number; slot 0 stays null.
    items.fill(nullptr, count + 1);
    QMenu* submenu = submenus_.at(n - 1);
    QList<QAction*> actions;
    actions.reserve(count);
    for (int m = 1; m <= count; ++m) {
        const auto shortcut = static_cast<OrvNumber>(m);
        // Parenting to the submenu gives it ownership and lets ShortcutItemTags find the group
        // through parent().
        auto* item = new QAction(submenu);
        item->setData(m);
        item->setProperty(kShortcutItemProperty, true);
        item->setVisible(ReadShortcutBool(base, group, shortcut, QStringLiteral("VISIBLE"), true));
        if (ReadShortcutString(base, group, shortcut, QStringLiteral("TYPE"), QStringLiteral("FILE")) ==
            kSeparatorType) {
            item->setSeparator(true);
        } else {
            item->setText(MenuCaption(
                ReadShortcutString(base, group, shortcut, QStringLiteral("NAME"), QString()),
                submenu->font()));
            item->setIcon(imageList_->At(imageList_->Add(images->ShortcutImage(group, shortcut))));
        }
        items[m] = item;
        actions.append(item);
    }
    // Added once fully set up, so the menu lays itself out once.
    submenu->addActions(actions);
}

QAction* ShortcutMenu::GroupItem(int group) const
{
    return group > 0 && group < groupItems_.size() ? groupItems_.at(group) : nullptr;
}

QAction* ShortcutMenu::ShortcutItem(int group, int shortcut) const
{
    if (group <= 0 || group >= shortcutItems_.size())
        return nullptr;
    // Builds the group's items on demand, so an item exists even if its submenu never opened.
    BuildShortcutItems(group);
    const QList<QAction*>& items = shortcutItems_.at(group);
    return shortcut > 0 && shortcut < items.size() ? items.at(shortcut) : nullptr;
}

std::pair<int, int> ShortcutMenu::ShortcutItemTags(const QAction* item)
{
    if (!item || !item->property(kShortcutItemProperty).toBool())
        return {0, 0};
    const auto* submenu = qobject_cast<const QMenu*>(item->parent());
    // An item whose parent is not a menu gives {0, 0}.
    if (!submenu)
        return {0, 0};
    // Example: shortcut 3 of group 5 gives {5, 3}.
    return {submenu->menuAction()->data().toInt(), item->data().toInt()};
}

}  // namespace orv
