#pragma once

#include "app/ImageList.h"

#include <QObject>

class QAction;
class QMenu;
class QWidget;

namespace orv {

// The menu icon list ilIcons at its fixed positions.
enum class MenuIcon { About = 0, Preferences = 2, Exit = 3, Help = 4, EditShortcut = 5,
                      RemoveShortcut = 6, ReInit = 7 };
ImageList MakeMenuIcons();

// pmMain, the bar's own menu.
struct MainMenu {
    QMenu* pmMain = nullptr;
    QAction* mnuPrefs = nullptr;  // default item
    QAction* mnuReInit = nullptr;
    QAction* mnuS1 = nullptr;
    QAction* mnuInfo = nullptr;
    QAction* mnuTips = nullptr;
    QAction* mnuR5 = nullptr;
    QAction* mnuManual = nullptr;
    QAction* mnuAbout = nullptr;
    QAction* mnuExit = nullptr;
};

// pmShortcut, the menu of a shortcut button; its Tag is the shortcut number
// the last mouse-down on a shortcut button left.
struct ShortcutButtonMenu {
    QMenu* pmShortcut = nullptr;
    QAction* mnuES = nullptr;  // default item
    QAction* mnuRS = nullptr;
    QAction* mnuR2_2 = nullptr;
    QAction* mnuPrefs2 = nullptr;
    QAction* mnuRe2 = nullptr;
    QAction* mnuR2 = nullptr;
    QAction* Info1 = nullptr;
    QAction* ips1 = nullptr;
    QAction* N1 = nullptr;
    QAction* Help1 = nullptr;
    QAction* About1 = nullptr;
    QAction* mnuExit2 = nullptr;
};

// Both menus are children of owner. Every action is named after its item.
// An item's key carries it out while its menu is open.
MainMenu CreateMainMenu(QWidget* owner);
ShortcutButtonMenu CreateShortcutButtonMenu(QWidget* owner);
// Sets the items' captions in the active interface language; a menu is made
// with them, and the bar sets them again when the language changes.
void RetranslateMenu(const MainMenu& m);
void RetranslateMenu(const ShortcutButtonMenu& m);
// Gives the items their pictures from ilIcons. Looking pictures up in the
// icon theme takes a while, so the bar does it when a menu first opens
// rather than while it starts.
void SetMenuIcons(const MainMenu& main, const ShortcutButtonMenu& shortcut, const ImageList& ilIcons);

// The Tag of pmShortcut.
int MenuTag(const QMenu* menu);
void SetMenuTag(QMenu* menu, int tag);

}  // namespace orv
