#pragma once

#include "app/ApplyPreferences.h"
#include "app/BarMenus.h"
#include "app/ErrorBox.h"
#include "app/ImageList.h"
#include "app/ShortcutMenu.h"
#include "dialogs/DialogContext.h"
#include "launch/AppActions.h"
#include "platform/Platform.h"
#include "store/BaseFile.h"
#include "store/ControlStore.h"
#include "store/FileLocations.h"
#include "shell/TacAppBar.h"

#include <QTimer>
#include <QWidget>

#include <memory>

class QLabel;
class QMenu;
class QMimeData;

namespace orv {

class BarButton;
class BarDropTarget;
class BarImageSource;
class BarToolBar;
class DelayedLaunch;
class InfoBlockStrip;
class IniFile;
class LaunchEngine;
class ScrollStrip;
class ShortcutHotKeys;
class TAHMHotKeyHolder;
class TCoolTrayIcon;
class TfrmWin;
class HotKeyHolderItems;

// The bar: the program's main window, docked at the top or bottom edge, with
// the group and shortcut toolbars, its menus, timers and shell components.
// Everything it shows is built from the data files; a change rebuilds it.
class TfrmAppBar final : public QWidget, public AppActions, private BarPreferenceTarget {
    Q_OBJECT
public:
    // Creates the window with its controls and components, then FormCreate:
    // the stores and data files named after files. The platform services
    // must outlive the bar; a null one is a service this session lacks.
    TfrmAppBar(const FileLocations& files, const platform::PlatformServices& platform,
               QWidget* parent = nullptr);
    ~TfrmAppBar() override;

    // Rebuilds everything derived from the data files and shows group 1.
    // Throws when ApplyPreferences stops at a value out of range.
    void InitAll();
    void BuildGroupBar();
    void BuildShortcutBar();
    void BuildShortcutMenu();
    void ApplyPreferences();
    // The command-line block's history (while that block is shown).
    void LoadCommandHistory();
    void SelectGroup(OrvNumber group) { CurrentGroup = group; }

    OrvNumber CurrentGroup = 1;
    OrvNumber CurrentShortcut = 1;
    OrvNumber PendingGroup() const;
    OrvNumber PendingShortcut() const;

    // Handlers, public so the tests can drive them like a user.
    void sbGroupsClick(BarButton* button);
    void sbShrtsClick(BarButton* button);
    void pmShrtsItemClick(QAction* item);
    void ToolButton1MouseDown(BarButton* button, Qt::MouseButton mouseButton);
    void jtiMainMouseDown(Qt::MouseButton mouseButton);
    void mnuReInitClick();
    void mnuPrefsClick();
    void mnuExitClick();
    void mnuAboutClick();
    void mnuManualClick();
    void mnuTipsClick();
    // pmShortcut's "Edit Shortcut" and "Remove Shortcut" (app/BarEditing.cpp).
    void mnuESClick();
    void mnuRSClick();
    // What the settings dialogs opened from the bar work on.
    DialogContext SettingsDialogContext();
    void tmrAutoHideTimer();
    // ilIcons and the pictures of pmMain and pmShortcut, made once.
    void LoadMenuIcons();
    void acAppBarDocked(TacAppBarPlacement placement);
    // Files dropped on the bar become shortcuts at the end of the current group.
    void jddAppBarDrop(const QMimeData& dropped);

    // Carries out a shortcut now (nothing when this session cannot launch).
    void LaunchShortcut(OrvNumber group, OrvNumber shortcut);

    // AppActions: the ORV_* commands. Windows that do not exist yet do nothing.
    void ShowPreferences() override;
    void ExitProgram() override;
    void ShowAbout() override;
    void ShowTips() override;
    void ShowManual() override;
    bool ShowRunDialog(const QString& title) override;

    void SetErrorReporter(ErrorReporter reporter);
    const ErrorReporter& Errors() const { return reportError_; }

    // Controls and components, for the tests and the program entry.
    ScrollStrip* tbScroll = nullptr;
    BarToolBar* tbOrv = nullptr;
    BarToolBar* tbShortCuts = nullptr;
    InfoBlockStrip* tbInfoBlock = nullptr;
    // Shown while the base holds no shortcut: how to add some.
    QLabel* lblEmptyBase = nullptr;
    ImageList ilGrSt;
    ImageList ilIcons;
    QMenu* pmShrts = nullptr;
    MainMenu Main;
    ShortcutButtonMenu ShortcutButton;
    QTimer tmrAutoHide;
    TacAppBar* acAppBar = nullptr;
    BarDropTarget* jddAppBar = nullptr;
    TCoolTrayIcon* jtiMain = nullptr;  // once the bar has been painted
    TAHMHotKeyHolder* hkhHotKeys = nullptr;
    TAHMHotKeyHolder* hkhMenu = nullptr;
    DelayedLaunch& Delayed() const { return *delayed_; }
    // The floating window while "Floating window" is on, else null.
    TfrmWin* frmWin() const { return frmWin_.get(); }
    const ShortcutMenu& ShortcutsMenu() const { return shortcutMenu_; }
    bool BottomAligned() const { return bottomAlign_; }

    const FileLocations& Files() const { return files_; }
    TAHMControlStore& Preferences() { return preferences_; }
    IniFile& Base() const { return *base_; }

signals:
    void exitRequested();

protected:
    void changeEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    void CreateControls();
    void CreateComponents();
    void FormCreate();
    void PlaceStrip();
    void UpdateEmptyBaseHint();
    std::unique_ptr<BarImageSource> MakeImageSource() const;
    // What a builder draws from: InitAll's shared image source, or a fresh
    // one kept alive in own.
    BarBuildSources BuildSources(std::unique_ptr<BarImageSource>& own);

    // BarPreferenceTarget: the steps of ApplyPreferences.
    void ShowGroupAndShortcutBars(bool show) override;
    void SetOpacity(int alpha) override;
    void SetMenuHotKey(int combination) override;
    void RemoveShortcutHotKeys() override;
    void SetBottomAlign(bool bottom) override;
    void RegisterShortcutHotKeys() override;
    void SwitchLanguage(int language) override;
    void SetAlwaysOnTop(bool onTop) override;
    void SetAutoHide(bool autoHide) override;
    void SetGroupHints(bool show) override;
    void SetShortcutHints(bool show) override;
    void ShowTrayIcon(bool show) override;
    void ShowMainPanel(bool show) override;
    bool MainPanelVisible() const override;
    void SetSliding(bool enabled) override;
    void SetSlideTime(int milliseconds) override;
    void SetFloatingWindow(bool on) override;
    void ConfigureInfoBlock(InfoBlock block, bool active, const InfoBlockSettings& settings) override;
    void LayoutStrip() override;

    FileLocations files_;
    platform::PlatformServices platform_;
    ErrorReporter reportError_;
    TAHMControlStore preferences_;
    TAHMControlStore infoBlockStore_;
    std::unique_ptr<IniFile> base_;
    std::unique_ptr<IniFile> commands_;
    std::unique_ptr<IniFile> activation_;
    std::unique_ptr<BarImageSource> buildImages_;
    std::unique_ptr<LaunchEngine> launchEngine_;
    std::unique_ptr<DelayedLaunch> delayed_;
    std::unique_ptr<HotKeyHolderItems> hotKeyItems_;
    std::unique_ptr<ShortcutHotKeys> shortcutHotKeys_;
    ShortcutMenu shortcutMenu_{nullptr};
    bool bottomAlign_ = false;
    bool trayIconVisible_ = true;
    bool trayReady_ = false;
    std::unique_ptr<TfrmWin> frmWin_;
};

}  // namespace orv
