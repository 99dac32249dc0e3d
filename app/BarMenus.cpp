#include "app/BarMenus.h"

#include <QAction>
#include <QApplication>
#include <QKeySequence>
#include <QMenu>
#include <QStyle>
#include <QVariant>

namespace orv {

namespace {
const char* const kTagProperty = "Tag";

QIcon ThemedIcon(const char* themeName, QStyle::StandardPixmap fallback)
{
    return QIcon::fromTheme(QString::fromLatin1(themeName),
                            QApplication::style()->standardIcon(fallback));
}

QAction* AddItem(QMenu* menu, const char* name, const QString& caption, const ImageList& icons,
                 int iconIndex = -1, const QKeySequence& key = {})
{
    auto* action = new QAction(caption, menu);
    action->setObjectName(QString::fromLatin1(name));
    if (iconIndex >= 0)
        action->setIcon(icons.At(iconIndex));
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

int At(MenuIcon icon) { return static_cast<int>(icon); }

const QKeySequence kPreferencesKey(Qt::CTRL | Qt::Key_P);
const QKeySequence kReInitKey(Qt::Key_F5);
const QKeySequence kExitKey(Qt::CTRL | Qt::Key_X);
const QKeySequence kHelpKey(Qt::Key_F1);
}  // namespace

ImageList MakeMenuIcons()
{
    ImageList icons;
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

MainMenu CreateMainMenu(QWidget* owner, const ImageList& ilIcons)
{
    MainMenu m;
    m.pmMain = new QMenu(owner);
    m.pmMain->setObjectName(QStringLiteral("pmMain"));
    m.mnuPrefs = AddItem(m.pmMain, "mnuPrefs", QStringLiteral("Preferences..."), ilIcons,
                         At(MenuIcon::Preferences), kPreferencesKey);
    m.pmMain->setDefaultAction(m.mnuPrefs);
    m.mnuReInit = AddItem(m.pmMain, "mnuReInit", QStringLiteral("Re-Initialization"), ilIcons,
                          At(MenuIcon::ReInit), kReInitKey);
    m.mnuS1 = AddSeparator(m.pmMain, "mnuS1");
    auto* info = new QMenu(QStringLiteral("Info"), m.pmMain);
    m.mnuInfo = m.pmMain->addMenu(info);
    m.mnuInfo->setObjectName(QStringLiteral("mnuInfo"));
    m.mnuTips = AddItem(info, "mnuTips", QStringLiteral("Tips... (russian)"), ilIcons);
    m.mnuR5 = AddSeparator(info, "mnuR5");
    m.mnuManual = AddItem(info, "mnuManual", QStringLiteral("Help"), ilIcons, At(MenuIcon::Help),
                          kHelpKey);
    m.mnuAbout = AddItem(info, "mnuAbout", QStringLiteral("About..."), ilIcons, At(MenuIcon::About));
    m.mnuExit = AddItem(m.pmMain, "mnuExit", QStringLiteral("Exit"), ilIcons, At(MenuIcon::Exit),
                        kExitKey);
    return m;
}

ShortcutButtonMenu CreateShortcutButtonMenu(QWidget* owner, const ImageList& ilIcons)
{
    ShortcutButtonMenu m;
    m.pmShortcut = new QMenu(owner);
    m.pmShortcut->setObjectName(QStringLiteral("pmShortcut"));
    SetMenuTag(m.pmShortcut, 0);
    m.mnuES = AddItem(m.pmShortcut, "mnuES", QStringLiteral("Edit Shortcut"), ilIcons,
                      At(MenuIcon::EditShortcut));
    m.pmShortcut->setDefaultAction(m.mnuES);
    m.mnuRS = AddItem(m.pmShortcut, "mnuRS", QStringLiteral("Remove Shortcut"), ilIcons,
                      At(MenuIcon::RemoveShortcut));
    m.mnuR2_2 = AddSeparator(m.pmShortcut, "mnuR2_2");
    m.mnuPrefs2 = AddItem(m.pmShortcut, "mnuPrefs2", QStringLiteral("Preferences..."), ilIcons,
                          At(MenuIcon::Preferences), kPreferencesKey);
    m.mnuRe2 = AddItem(m.pmShortcut, "mnuRe2", QStringLiteral("Re-Initialization"), ilIcons,
                       At(MenuIcon::ReInit), kReInitKey);
    m.mnuR2 = AddSeparator(m.pmShortcut, "mnuR2");
    auto* info = new QMenu(QStringLiteral("Info"), m.pmShortcut);
    m.Info1 = m.pmShortcut->addMenu(info);
    m.Info1->setObjectName(QStringLiteral("Info1"));
    m.ips1 = AddItem(info, "ips1", QStringLiteral("Tips... (russian)"), ilIcons);
    m.N1 = AddSeparator(info, "N1");
    m.Help1 = AddItem(info, "Help1", QStringLiteral("Help"), ilIcons, At(MenuIcon::Help), kHelpKey);
    m.About1 = AddItem(info, "About1", QStringLiteral("About..."), ilIcons, At(MenuIcon::About));
    m.mnuExit2 = AddItem(m.pmShortcut, "mnuExit2", QStringLiteral("Exit"), ilIcons,
                         At(MenuIcon::Exit), kExitKey);
    return m;
}

int MenuTag(const QMenu* menu) { return menu->property(kTagProperty).toInt(); }

void SetMenuTag(QMenu* menu, int tag) { menu->setProperty(kTagProperty, tag); }

}  // namespace orv
