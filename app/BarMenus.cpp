/*
 * Builds the bar's two popup menus, the main menu and the one shown on a shortcut button, as
 * structs of QAction pointers owned by their QMenu parents. Items are created with object names
 * and keys but no text. RetranslateMenu then titles them from captions marked in the bar's
 * translation context, and calling it again retitles them. Icons come from an ImageList that
 * MakeMenuIcons fills in MenuIcon order, with theme icons first and style icons as fallback. A
 * "Tag" property on a menu carries a number from whoever opens it to its handlers.
 */
#include "app/BarMenus.h"

#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QKeySequence>
#include <QMenu>
#include <QStyle>
#include <QVariant>

namespace orv {

namespace {
const char* const kTagProperty = "Tag";

QIcon ThemedIcon(const char* themeName, QStyle::StandardPixmap fallback)
{
    // Uses the theme's icon when it has one, otherwise the current style's standard icon.
    return QIcon::fromTheme(QString::fromLatin1(themeName),
                            QApplication::style()->standardIcon(fallback));
}

// The items' captions; the translations know them in the bar's context.
const char* const kPreferences = QT_TRANSLATE_NOOP("orv::TfrmAppBar", "Preferences...");
const char* const kReInit = QT_TRANSLATE_NOOP("orv::TfrmAppBar", "Re-Initialization");
const char* const kInfo = QT_TRANSLATE_NOOP("orv::TfrmAppBar", "Info");
const char* const kTips = QT_TRANSLATE_NOOP("orv::TfrmAppBar", "Tips... (russian)");
const char* const kHelp = QT_TRANSLATE_NOOP("orv::TfrmAppBar", "Help");
const char* const kAbout = QT_TRANSLATE_NOOP("orv::TfrmAppBar", "About...");
const char* const kExit = QT_TRANSLATE_NOOP("orv::TfrmAppBar", "Exit");
const char* const kEditShortcut = QT_TRANSLATE_NOOP("orv::TfrmAppBar", "Edit Shortcut");
const char* const kRemoveShortcut = QT_TRANSLATE_NOOP("orv::TfrmAppBar", "Remove Shortcut");

// The context must match the QT_TRANSLATE_NOOP marks; otherwise no translation is found and the
// source text is shown.
QString Caption(const char* text) { return QCoreApplication::translate("orv::TfrmAppBar", text); }

QAction* AddItem(QMenu* menu, const char* name, const QKeySequence& key = {})
{
    auto* action = new QAction(menu);
    action->setObjectName(QString::fromLatin1(name));
    // An empty sequence leaves the item without a key.
    if (!key.isEmpty())
        action->setShortcut(key);
    menu->addAction(action);
    return action;
}

QAction* AddSeparator(QMenu* menu, const char* name)
{
    QAction* separator = menu->addSeparator();
    separator->setObjectName(QString::fromLatin1(name));
    return separator;
}

// A MenuIcon's value is used directly as an index into the icon list.
int At(MenuIcon icon) { return static_cast<int>(icon); }

// The item of a menu tree that answers to a key, if any.
QAction* ItemWithKey(const QMenu* menu, const QKeySequence& key)
{
    for (QAction* item : menu->actions()) {
        // Hidden, disabled and separator items never answer, so a key cannot run an item the user
        // could not click.
        if (!item->isVisible() || !item->isEnabled() || item->isSeparator())
            continue;
        if (const QMenu* submenu = item->menu()) {
            // Submenus are searched depth-first in menu order, and the first item with the key
            // wins.
            if (QAction* found = ItemWithKey(submenu, key))
                return found;
        } else if (item->shortcut() == key) {
            return item;
        }
    }
    return nullptr;
}

// The bar never takes the keyboard focus (a text-send shortcut types into
// the window the user works in), so the keys its menus show next to their
// items would never reach a window shortcut. They work while the menu is
// open instead: the menu has the keyboard then, and the key closes it and
// carries out the item, as a click would.
class OpenMenuKeys final : public QObject {
public:
    explicit OpenMenuKeys(QMenu* root) : QObject(root), root_(root) { Watch(root); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::KeyPress)
            return false;
        const auto* press = static_cast<const QKeyEvent*>(event);
        // The keypad modifier is removed so a key typed on the keypad matches the item's key as
        // written.
        const QKeySequence key(QKeyCombination(press->modifiers() & ~Qt::KeypadModifier,
                                               Qt::Key(press->key())));
        QAction* item = ItemWithKey(root_, key);
        // Keys no item claims go on to the menu for its own navigation.
        if (!item)
            return false;
        // Hides the menu that got the key and every menu above it through parentWidget, so the
        // whole cascade is closed before the item runs.
        for (auto* menu = qobject_cast<QMenu*>(watched); menu;
             menu = qobject_cast<QMenu*>(menu->parentWidget()))
            menu->hide();
        item->trigger();
        return true;
    }

private:
    // Only menus already present are watched, so the filter must be made after the last submenu
    // has been added.
    void Watch(QMenu* menu)
    {
        menu->installEventFilter(this);
        for (const QAction* item : menu->actions()) {
            if (item->menu())
                Watch(item->menu());
        }
    }

    QMenu* root_;
};

const QKeySequence kPreferencesKey(Qt::CTRL | Qt::Key_P);
const QKeySequence kReInitKey(Qt::Key_F5);
const QKeySequence kExitKey(Qt::CTRL | Qt::Key_X);
const QKeySequence kHelpKey(Qt::Key_F1);
}  // namespace

ImageList MakeMenuIcons()
{
    ImageList icons;
    // The images are listed in the index order that At(MenuIcon) relies on.
    const QIcon images[] = {
        ThemedIcon("help-about", QStyle::SP_MessageBoxInformation),
        ThemedIcon("dialog-information", QStyle::SP_FileDialogInfoView),
        ThemedIcon("preferences-system", QStyle::SP_FileDialogDetailedView),
        ThemedIcon("application-exit", QStyle::SP_DialogCloseButton),
        ThemedIcon("help-contents", QStyle::SP_DialogHelpButton),
        ThemedIcon("document-edit", QStyle::SP_FileDialogContentsView),
        ThemedIcon("edit-delete", QStyle::SP_TrashIcon),
        ThemedIcon("view-refresh", QStyle::SP_BrowserReload),
    };
    for (const QIcon& image : images)
        icons.Add(image);
    return icons;
}

MainMenu CreateMainMenu(QWidget* owner)
{
    MainMenu m;
    m.pmMain = new QMenu(owner);
    m.pmMain->setObjectName(QStringLiteral("pmMain"));
    m.mnuPrefs = AddItem(m.pmMain, "mnuPrefs", kPreferencesKey);
    // Marks Preferences as the menu's default item.
    m.pmMain->setDefaultAction(m.mnuPrefs);
    m.mnuReInit = AddItem(m.pmMain, "mnuReInit", kReInitKey);
    m.mnuS1 = AddSeparator(m.pmMain, "mnuS1");
    auto* info = new QMenu(m.pmMain);
    // addMenu returns the action that opens the submenu; mnuInfo keeps that action.
    m.mnuInfo = m.pmMain->addMenu(info);
    m.mnuInfo->setObjectName(QStringLiteral("mnuInfo"));
    m.mnuTips = AddItem(info, "mnuTips");
    m.mnuR5 = AddSeparator(info, "mnuR5");
    m.mnuManual = AddItem(info, "mnuManual", kHelpKey);
    m.mnuAbout = AddItem(info, "mnuAbout");
    m.mnuExit = AddItem(m.pmMain, "mnuExit", kExitKey);
    // Titled after every listed item exists, since RetranslateMenu sets the text of each one.
    RetranslateMenu(m);
    // Parented to the menu, so it is deleted with it. It is made after the last item so that Watch
    // reaches the submenu.
    new OpenMenuKeys(m.pmMain);
    return m;
}

ShortcutButtonMenu CreateShortcutButtonMenu(QWidget* owner)
{
    ShortcutButtonMenu m;
    m.pmShortcut = new QMenu(owner);
    m.pmShortcut->setObjectName(QStringLiteral("pmShortcut"));
    // The tag starts at 0 before any button has opened the menu.
    SetMenuTag(m.pmShortcut, 0);
    m.mnuES = AddItem(m.pmShortcut, "mnuES");
    m.pmShortcut->setDefaultAction(m.mnuES);
    m.mnuRS = AddItem(m.pmShortcut, "mnuRS");
    m.mnuR2_2 = AddSeparator(m.pmShortcut, "mnuR2_2");
    m.mnuPrefs2 = AddItem(m.pmShortcut, "mnuPrefs2", kPreferencesKey);
    m.mnuRe2 = AddItem(m.pmShortcut, "mnuRe2", kReInitKey);
    m.mnuR2 = AddSeparator(m.pmShortcut, "mnuR2");
    auto* info = new QMenu(m.pmShortcut);
    m.Info1 = m.pmShortcut->addMenu(info);
    m.Info1->setObjectName(QStringLiteral("Info1"));
    m.ips1 = AddItem(info, "ips1");
    m.N1 = AddSeparator(info, "N1");
    m.Help1 = AddItem(info, "Help1", kHelpKey);
    m.About1 = AddItem(info, "About1");
    m.mnuExit2 = AddItem(m.pmShortcut, "mnuExit2", kExitKey);
    RetranslateMenu(m);
    new OpenMenuKeys(m.pmShortcut);
    return m;
}

void SetMenuIcons(const MainMenu& main, const ShortcutButtonMenu& shortcut, const ImageList& ilIcons)
{
    // The submenu entries, the tips items and the separators are left without icons.
    const std::pair<QAction*, MenuIcon> items[] = {
        {main.mnuPrefs, MenuIcon::Preferences},      {main.mnuReInit, MenuIcon::ReInit},
        {main.mnuManual, MenuIcon::Help},            {main.mnuAbout, MenuIcon::About},
        {main.mnuExit, MenuIcon::Exit},              {shortcut.mnuES, MenuIcon::EditShortcut},
        {shortcut.mnuRS, MenuIcon::RemoveShortcut},  {shortcut.mnuPrefs2, MenuIcon::Preferences},
        {shortcut.mnuRe2, MenuIcon::ReInit},         {shortcut.Help1, MenuIcon::Help},
        {shortcut.About1, MenuIcon::About},          {shortcut.mnuExit2, MenuIcon::Exit},
    };
    for (const auto& [item, icon] : items)
        item->setIcon(ilIcons.At(At(icon)));
}

void RetranslateMenu(const MainMenu& m)
{
    const std::pair<QAction*, const char*> items[] = {
        {m.mnuPrefs, kPreferences}, {m.mnuReInit, kReInit}, {m.mnuInfo, kInfo},
        {m.mnuTips, kTips},         {m.mnuManual, kHelp},   {m.mnuAbout, kAbout},
        {m.mnuExit, kExit},
    };
    for (const auto& [item, text] : items)
        item->setText(Caption(text));
}

void RetranslateMenu(const ShortcutButtonMenu& m)
{
    const std::pair<QAction*, const char*> items[] = {
        {m.mnuES, kEditShortcut}, {m.mnuRS, kRemoveShortcut}, {m.mnuPrefs2, kPreferences},
        {m.mnuRe2, kReInit},      {m.Info1, kInfo},           {m.ips1, kTips},
        {m.Help1, kHelp},         {m.About1, kAbout},         {m.mnuExit2, kExit},
    };
    for (const auto& [item, text] : items)
        item->setText(Caption(text));
}

// A menu whose Tag was never set reads 0, since an invalid QVariant converts to 0.
int MenuTag(const QMenu* menu) { return menu->property(kTagProperty).toInt(); }

void SetMenuTag(QMenu* menu, int tag) { menu->setProperty(kTagProperty, tag); }

}  // namespace orv
