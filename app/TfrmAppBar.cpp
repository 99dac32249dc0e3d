#include "app/TfrmAppBar.h"

#include "app/BarBuilder.h"
#include "app/BarDrop.h"
#include "app/BarDropTarget.h"
#include "app/BarToolBar.h"
#include "app/ItemImageSource.h"
#include "app/ScrollStrip.h"
#include "app/TfrmWin.h"
#include "dialogs/Manual.h"
#include "dialogs/TfrmAbout.h"
#include "dialogs/TfrmRunDialog.h"
#include "dialogs/TfrmTips.h"
#include "dialogs/TipsOfDay.h"
#include "infoblocks/InfoBlockStrip.h"
#include "dialogs/preferences/PreferencesContext.h"
#include "dialogs/preferences/SettingsItemDialogs.h"
#include "dialogs/preferences/TfrmPreferences.h"
#include "launch/DelayedLaunch.h"
#include "launch/LaunchEngine.h"
#include "launch/ShortcutHotKeys.h"
#include "platform/LaunchPlatform.h"
#include "platform/IconService.h"
#include "platform/ProductName.h"
#include "shell/HotKeyHolderItems.h"
#include "shell/InterfaceLanguage.h"
#include "shell/TAHMHotKeyHolder.h"
#include "shell/TCoolTrayIcon.h"
#include "store/IniFile.h"
#include "store/PreferenceKeys.h"
#include "store/registry/UserRegistry.h"

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QCursor>
#include <QDir>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPointer>
#include <QMessageBox>
#include <QScopeGuard>
#include <QScreen>

#include <functional>

namespace orv {

namespace {
constexpr int kAutoHideIntervalMs = 1000;
constexpr int kMenuHotKeyItems = 3;

// "MP_Align" numbers the edges left, right, top, bottom.
int MainPanelAlignment(TacAppBarPlacement placement)
{
    switch (placement) {
    case bpLeft: return 0;
    case bpRight: return 1;
    case bpTop: return 2;
    case bpBottom: return 3;
    case bpFloat: break;
    }
    return -1;
}

// Runs then once, in the event loop's turn after window first painted, or
// after a while for a window that is not shown.
class AfterFirstPaintFilter final : public QObject {
public:
    AfterFirstPaintFilter(QWidget* window, std::function<void()> then)
        : QObject(window), then_(std::move(then))
    {
        window->installEventFilter(this);
        QTimer::singleShot(kUnshownWaitMs, this, &AfterFirstPaintFilter::Run);
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            QTimer::singleShot(0, this, &AfterFirstPaintFilter::Run);
        return false;
    }

private:
    static constexpr int kUnshownWaitMs = 1000;

    void Run()
    {
        if (!then_)
            return;
        parent()->removeEventFilter(this);
        const auto then = std::move(then_);
        then_ = nullptr;
        deleteLater();
        then();
    }

    std::function<void()> then_;
};

void AfterFirstPaint(QWidget* window, std::function<void()> then)
{
    new AfterFirstPaintFilter(window, std::move(then));
}

// Images for sessions without an icon service: every item imageless.
class NoImages final : public BarImageSource {
public:
    QImage GroupImage(OrvNumber) override { return {}; }
    QImage ShortcutImage(OrvNumber, OrvNumber) override { return {}; }
};
}  // namespace

TfrmAppBar::TfrmAppBar(const FileLocations& files, const platform::PlatformServices& platform,
                       QWidget* parent)
    // A click on the bar must leave the focus where it was: a text-send
    // shortcut types into the window the user was working in.
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint | Qt::WindowDoesNotAcceptFocus),
      files_(files),
      platform_(platform),
      reportError_([this](const QString& text) { ShowErrorBox(this, text); })
{
    setObjectName(QStringLiteral("frmAppBar"));
    setWindowTitle(tr("ORV"));
    setAttribute(Qt::WA_ShowWithoutActivating);
    // A dock is never the active window; its hints must show all the same.
    setAttribute(Qt::WA_AlwaysShowToolTips);
    CreateControls();
    CreateComponents();
    FormCreate();
}

TfrmAppBar::~TfrmAppBar()
{
    // The components call back into members that die before the QWidget
    // base does: the docking one (which reapplies its placement when the
    // native window goes) and the hot keys end here, while all is alive.
    delete acAppBar;
    acAppBar = nullptr;
    if (hkhHotKeys)
        hkhHotKeys->GlobalKeys().Clear();
    if (hkhMenu)
        hkhMenu->GlobalKeys().Clear();
}

void TfrmAppBar::CreateControls()
{
    tbScroll = new ScrollStrip(this);
    tbOrv = new BarToolBar(QStringLiteral("tbOrv"));
    tbShortCuts = new BarToolBar(QStringLiteral("tbShortCuts"));
    tbScroll->ContentLayout()->addWidget(tbOrv);
    tbScroll->ContentLayout()->addWidget(tbShortCuts);
    lblEmptyBase = new QLabel(
        QStringLiteral("No shortcuts yet: drop files here to add them, or right-click for Preferences"));
    lblEmptyBase->setObjectName(QStringLiteral("lblEmptyBase"));
    lblEmptyBase->setContentsMargins(6, 0, 6, 0);
    lblEmptyBase->hide();
    tbScroll->ContentLayout()->addWidget(lblEmptyBase);
    tbInfoBlock = new InfoBlockStrip(
        {&infoBlockStore_, platform_.keyboard, platform_.launch ? &platform_.launch->shell() : nullptr,
         files_.user, files_.commandHistory(), [this](const QString& text) { reportError_(text); },
         {}, {}, {}});
    tbScroll->TrailingLayout()->addWidget(tbInfoBlock);

    pmShrts = new QMenu(this);
    pmShrts->setObjectName(QStringLiteral("pmShrts"));
    shortcutMenu_ = ShortcutMenu(pmShrts);
    Main = CreateMainMenu(this);
    ShortcutButton = CreateShortcutButtonMenu(this);
    for (QMenu* menu : {Main.pmMain, ShortcutButton.pmShortcut})
        connect(menu, &QMenu::aboutToShow, this, &TfrmAppBar::LoadMenuIcons);
    tbShortCuts->SetButtonMenu(ShortcutButton.pmShortcut);
    // The keys work while a window of the bar has the keyboard focus (the
    // bar itself only once an info block takes input), and in either menu
    // while it is open.
    addActions({Main.mnuPrefs, Main.mnuReInit, Main.mnuManual, Main.mnuExit});

    connect(tbOrv, &BarToolBar::buttonClicked, this, &TfrmAppBar::sbGroupsClick);
    connect(tbShortCuts, &BarToolBar::buttonClicked, this, &TfrmAppBar::sbShrtsClick);
    connect(tbShortCuts, &BarToolBar::buttonMouseDown, this, &TfrmAppBar::ToolButton1MouseDown);
    connect(pmShrts, &QMenu::triggered, this, &TfrmAppBar::pmShrtsItemClick);
    for (QAction* item : {Main.mnuPrefs, ShortcutButton.mnuPrefs2})
        connect(item, &QAction::triggered, this, &TfrmAppBar::mnuPrefsClick);
    for (QAction* item : {Main.mnuReInit, ShortcutButton.mnuRe2})
        connect(item, &QAction::triggered, this, &TfrmAppBar::mnuReInitClick);
    connect(ShortcutButton.mnuES, &QAction::triggered, this, &TfrmAppBar::mnuESClick);
    connect(ShortcutButton.mnuRS, &QAction::triggered, this, &TfrmAppBar::mnuRSClick);
    for (QAction* item : {Main.mnuExit, ShortcutButton.mnuExit2})
        connect(item, &QAction::triggered, this, &TfrmAppBar::mnuExitClick);
    for (QAction* item : {Main.mnuAbout, ShortcutButton.About1})
        connect(item, &QAction::triggered, this, &TfrmAppBar::mnuAboutClick);
    for (QAction* item : {Main.mnuManual, ShortcutButton.Help1})
        connect(item, &QAction::triggered, this, &TfrmAppBar::mnuManualClick);
    for (QAction* item : {Main.mnuTips, ShortcutButton.ips1})
        connect(item, &QAction::triggered, this, &TfrmAppBar::mnuTipsClick);

    tmrAutoHide.setInterval(kAutoHideIntervalMs);
    connect(&tmrAutoHide, &QTimer::timeout, this, &TfrmAppBar::tmrAutoHideTimer);
    tmrAutoHide.start();
    // Until it docks (and for good when a stored value stops the preference
    // pass before the docking step) the bar floats along the top edge.
    const QRect screen = QGuiApplication::primaryScreen()
                             ? QGuiApplication::primaryScreen()->availableGeometry()
                             : QRect(0, 0, 800, 600);
    setGeometry(screen.x(), screen.y(), screen.width(), TacAppBarDocking{}.Height);
}

void TfrmAppBar::CreateComponents()
{
    acAppBar = new TacAppBar(this, platform_.dock, this);
    acAppBar->Docking().MaxHeight = 35;
    acAppBar->Docking().MaxWidth = 25;
    connect(acAppBar, &TacAppBar::Docked, this, &TfrmAppBar::acAppBarDocked);
    // A drag cannot touch the hidden bar's strip the way the mouse does: it
    // brings the bar out when it reaches it.
    jddAppBar = new BarDropTarget(
        this, [this] { acAppBar->ShowBar(); },
        [this](const QMimeData& dropped) { jddAppBarDrop(dropped); });

    // The tray icon joins once the bar is on the screen: the icon's D-Bus
    // look-up and its docking in the tray cost round trips the bar's
    // appearance need not wait for.
    AfterFirstPaint(this, [this] {
        trayReady_ = true;
        ShowTrayIcon(trayIconVisible_);
    });

    hkhHotKeys = new TAHMHotKeyHolder(platform_.hotKeys, this);
    hkhMenu = new TAHMHotKeyHolder(platform_.hotKeys, this);
    SetErrorReporter(reportError_);
    for (int i = 0; i < kMenuHotKeyItems; ++i)
        hkhMenu->GlobalKeys().Add();
}

void TfrmAppBar::FormCreate()
{
    preferences_.DataStore.Inifile.IniFilename = files_.preferences();
    infoBlockStore_.DataStore.Inifile.IniFilename = files_.infoBlockStore();
    base_ = std::make_unique<IniFile>(files_.base());
    commands_ = std::make_unique<IniFile>(files_.commands(), FileOwnership::Shared);
    activation_ = std::make_unique<IniFile>(files_.infoBlockActivation());
    CurrentGroup = 1;
    CurrentShortcut = 1;

    if (platform_.launch) {
        launchEngine_ = std::make_unique<LaunchEngine>(*base_, preferences_, files_,
                                                       *platform_.launch, *this);
        // An opener that found nothing to open with tells so after the launch.
        platform_.launch->shell().SetFailureReporter(
            [bar = QPointer<TfrmAppBar>(this)](const QString& text) {
                if (bar)
                    bar->reportError_(text);
            });
    }
    delayed_ = std::make_unique<DelayedLaunch>(
        *base_, [this](OrvNumber group, OrvNumber shortcut) { LaunchShortcut(group, shortcut); },
        [this](const QString& text) { reportError_(text); }, this);
    hotKeyItems_ = std::make_unique<HotKeyHolderItems>(*hkhHotKeys);
    shortcutHotKeys_ = std::make_unique<ShortcutHotKeys>(
        *base_, *hotKeyItems_,
        [this](OrvNumber group, OrvNumber shortcut) { LaunchShortcut(group, shortcut); },
        [this] {
            if (jtiMain)
                jtiMain->PopupAtCursor(pmShrts);
            else
                pmShrts->popup(QCursor::pos());
        });
    hkhMenu->GlobalKeys().Item(0)->OnKeyDown = [this](TAHMHotKey&, unsigned, Qt::KeyboardModifiers) {
        shortcutHotKeys_->hkhMenuGlobalKeys0KeyDown();
    };
}

void TfrmAppBar::SetErrorReporter(ErrorReporter reporter)
{
    reportError_ = std::move(reporter);
    // The notice about hot keys limited to some programs keeps its own
    // information box.
    const TAHMHotKeyHolder::Messages messages{reportError_, {}};
    hkhHotKeys->SetMessages(messages);
    hkhMenu->SetMessages(messages);
}

OrvNumber TfrmAppBar::PendingGroup() const { return delayed_->PendingGroup; }
OrvNumber TfrmAppBar::PendingShortcut() const { return delayed_->PendingShortcut; }

void TfrmAppBar::LoadMenuIcons()
{
    if (ilIcons.Count() > 0)
        return;
    ilIcons = MakeMenuIcons();
    SetMenuIcons(Main, ShortcutButton, ilIcons);
}

std::unique_ptr<BarImageSource> TfrmAppBar::MakeImageSource() const
{
    if (!platform_.icons)
        return std::make_unique<NoImages>();
    return std::make_unique<ItemImageSource>(*base_, *platform_.icons, files_.defaultIcon(),
                                             devicePixelRatioF());
}

BarBuildSources TfrmAppBar::BuildSources(std::unique_ptr<BarImageSource>& own)
{
    if (!buildImages_)
        own = MakeImageSource();
    return BarBuildSources{*base_, buildImages_ ? *buildImages_ : *own, ilGrSt};
}

void TfrmAppBar::InitAll()
{
    CurrentGroup = 1;
    ilGrSt.Clear();
    // One image source, so one icon cache, for the three builders.
    buildImages_ = MakeImageSource();
    const auto dropImages = qScopeGuard([this] { buildImages_.reset(); });
    BuildGroupBar();
    BuildShortcutBar();
    BuildShortcutMenu();
    ApplyPreferences();
    LoadCommandHistory();
}

void TfrmAppBar::LoadCommandHistory() { tbInfoBlock->LoadCommandHistory(); }

void TfrmAppBar::BuildGroupBar()
{
    std::unique_ptr<BarImageSource> images;
    orv::BuildGroupBar(*tbOrv, BuildSources(images));
}

void TfrmAppBar::BuildShortcutBar()
{
    std::unique_ptr<BarImageSource> images;
    orv::BuildShortcutBar(*tbShortCuts, BuildSources(images), CurrentGroup,
                          ReadPreferenceBool(preferences_, pref::Mode2),
                          ReadPreferenceBool(preferences_, pref::UsableRight));
    // Every change of group or of the shortcuts comes through here.
    tbOrv->SetCurrentTag(CurrentGroup);
    UpdateEmptyBaseHint();
}

void TfrmAppBar::UpdateEmptyBaseHint()
{
    const int groups = std::clamp(GroupCount(*base_), 0, int(kMaxGroups));
    bool empty = true;
    for (int n = 1; n <= groups && empty; ++n)
        empty = ShortcutCount(*base_, static_cast<OrvNumber>(n), 0) <= 0;
    lblEmptyBase->setVisible(empty);
}

void TfrmAppBar::BuildShortcutMenu()
{
    std::unique_ptr<BarImageSource> images;
    shortcutMenu_.Build(BuildSources(images), [this] { return MakeImageSource(); });
}

void TfrmAppBar::ApplyPreferences()
{
    orv::ApplyPreferences(PreferenceSources{preferences_, infoBlockStore_, *activation_}, *this);
}

void TfrmAppBar::LaunchShortcut(OrvNumber group, OrvNumber shortcut)
{
    if (launchEngine_)
        launchEngine_->LaunchShortcut(group, shortcut);
}

void TfrmAppBar::sbGroupsClick(BarButton* button)
{
    // A switch that fails part way shows what the build managed to make,
    // and says why the rest is missing.
    RunReportingErrors(reportError_, [&] {
        SelectGroup(static_cast<OrvNumber>(button->Tag()));
        BuildShortcutBar();
    });
}

void TfrmAppBar::sbShrtsClick(BarButton* button)
{
    RunReportingErrors(reportError_, [&] {
        delayed_->PendingGroup = CurrentGroup;
        delayed_->PendingShortcut = static_cast<OrvNumber>(button->Tag());
        delayed_->LaunchWithDelay();
    });
}

void TfrmAppBar::pmShrtsItemClick(QAction* item)
{
    const auto [group, shortcut] = ShortcutMenu::ShortcutItemTags(item);
    if (group == 0)
        return;
    RunReportingErrors(reportError_, [&] {
        delayed_->PendingGroup = static_cast<OrvNumber>(group);
        delayed_->PendingShortcut = static_cast<OrvNumber>(shortcut);
        delayed_->LaunchWithDelay();
    });
}

void TfrmAppBar::ToolButton1MouseDown(BarButton* button, Qt::MouseButton)
{
    SetMenuTag(ShortcutButton.pmShortcut, button->Tag());
}

void TfrmAppBar::jtiMainMouseDown(Qt::MouseButton mouseButton)
{
    if (jtiMain)
        jtiMain->SetPopupMenu(mouseButton == Qt::LeftButton ? pmShrts : Main.pmMain);
}

void TfrmAppBar::mnuReInitClick()
{
    RunReportingErrors(reportError_, [&] {
        CurrentGroup = 1;
        CurrentShortcut = 1;
        InitAll();
    });
}

void TfrmAppBar::mnuPrefsClick()
{
    // Whatever the dialog changed reaches the bar through the rebuild, which
    // runs even when the dialog ended with an error.
    RunReportingErrors(reportError_, [&] { ShowPreferences(); });
    mnuReInitClick();
}

void TfrmAppBar::mnuExitClick() { ExitProgram(); }

void TfrmAppBar::mnuAboutClick() { ShowAbout(); }

void TfrmAppBar::mnuManualClick() { ShowManual(); }

void TfrmAppBar::mnuTipsClick() { ShowTips(); }

void TfrmAppBar::ShowPreferences()
{
    const UserRegistry registry;
    const DialogContext dialogContext = SettingsDialogContext();
    SettingsItemDialogs itemDialogs(dialogContext);
    PreferencesContext context{*base_, preferences_, infoBlockStore_, *activation_, files_,
                               CurrentGroup, CurrentShortcut, registry,
                               platform_.launch ? &platform_.launch->shell() : nullptr,
                               QCoreApplication::applicationFilePath(), &itemDialogs, reportError_,
                               [](QWidget* parent, const QString& text) {
                                   QMessageBox::information(parent, QStringLiteral("Orvane"), text);
                               },
                               dialogContext.openHelp};
    TfrmPreferences dialog(context);
    dialog.exec();
}

void TfrmAppBar::ShowAbout()
{
    // Like every dialog, centred on the screen rather than over the thin bar.
    TfrmAbout about(QDir(files_.programDir).filePath(QStringLiteral("about/logo.jpg")),
                    [this] { ShowManual(); });
    about.exec();
}

void TfrmAppBar::ShowTips()
{
    UserRegistry registry;
    TfrmTips tips(OrvaneTips(), RandomTip(static_cast<int>(OrvaneTips().size())), registry);
    tips.exec();
}

void TfrmAppBar::ShowManual()
{
    if (platform_.launch)
        orv::ShowManual(files_.programDir, platform_.launch->shell());
}

void TfrmAppBar::ExitProgram()
{
    emit exitRequested();
    QCoreApplication::quit();
}

bool TfrmAppBar::ShowRunDialog(const QString& title)
{
    if (!platform_.launch)
        return false;
    // Centred on the screen rather than over the thin bar.
    TfrmRunDialog dialog(title, platform_.launch->shell());
    dialog.exec();
    return true;
}

void TfrmAppBar::tmrAutoHideTimer()
{
    if (acAppBar->AutoHide() && !acAppBar->IsMouseNear())
        acAppBar->HideBar();
}

void TfrmAppBar::acAppBarDocked(TacAppBarPlacement placement)
{
    const int alignment = MainPanelAlignment(placement);
    if (alignment < 0)
        return;
    // Docking is applied again whenever the desktop's reservations move; an
    // unchanged edge costs no locked update of the preferences file.
    const QString key = QString::fromLatin1(pref::MP_Align);
    RunReportingErrors(reportError_, [&] {
        if (preferences_.ReadInteger(key, -1) != alignment)
            preferences_.WriteInteger(key, alignment);
    });
}

void TfrmAppBar::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() != QEvent::LanguageChange)
        return;
    setWindowTitle(tr("ORV"));
    RetranslateMenu(Main);
    RetranslateMenu(ShortcutButton);
}

void TfrmAppBar::jddAppBarDrop(const QMimeData& dropped)
{
    RunReportingErrors(reportError_, [&] {
        const QString leftOut = DropFiles(*base_, CurrentGroup, dropped, platform::ProductName);
        BuildShortcutBar();
        BuildShortcutMenu();
        if (!leftOut.isEmpty())
            reportError_(leftOut);
    });
}

void TfrmAppBar::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    PlaceStrip();
}

void TfrmAppBar::contextMenuEvent(QContextMenuEvent* event)
{
    Main.pmMain->popup(event->globalPos());
}

void TfrmAppBar::PlaceStrip()
{
    const int y = bottomAlign_ ? height() - ScrollStrip::kHeight : 0;
    tbScroll->setGeometry(0, y, width(), ScrollStrip::kHeight);
}

// The steps of ApplyPreferences.

void TfrmAppBar::ShowGroupAndShortcutBars(bool show)
{
    tbOrv->setVisible(show);
    tbShortCuts->setVisible(show);
}

void TfrmAppBar::SetOpacity(int alpha) { setWindowOpacity(alpha / 255.0); }

void TfrmAppBar::SetMenuHotKey(int combination)
{
    hkhMenu->GlobalKeys().Item(0)->SetGlobalKey(static_cast<std::uint16_t>(combination));
}

void TfrmAppBar::RemoveShortcutHotKeys() { shortcutHotKeys_->RemoveShortcutHotKeys(); }

void TfrmAppBar::SetBottomAlign(bool bottom)
{
    bottomAlign_ = bottom;
    PlaceStrip();
    acAppBar->SetPlacement(bottom ? bpBottom : bpTop);
}

void TfrmAppBar::RegisterShortcutHotKeys() { shortcutHotKeys_->AddShortcutHotKeys(); }

// The windows the bar opens take this language when they show.
void TfrmAppBar::SwitchLanguage(int language)
{
    SetActiveLanguage(static_cast<Language>(language));
}

void TfrmAppBar::SetAlwaysOnTop(bool onTop) { acAppBar->SetAlwaysOnTop(onTop); }

void TfrmAppBar::SetAutoHide(bool autoHide) { acAppBar->SetAutoHide(autoHide); }

void TfrmAppBar::SetGroupHints(bool show) { tbOrv->SetShowHints(show); }

void TfrmAppBar::SetShortcutHints(bool show) { tbShortCuts->SetShowHints(show); }

void TfrmAppBar::ShowTrayIcon(bool show)
{
    trayIconVisible_ = show;
    if (!jtiMain && show && trayReady_) {
        jtiMain = new TCoolTrayIcon(this);
        jtiMain->SetPopupMenu(Main.pmMain);
        connect(jtiMain, &TCoolTrayIcon::MouseDown, this, &TfrmAppBar::jtiMainMouseDown);
    }
    if (jtiMain)
        jtiMain->SetIconVisible(show);
}

void TfrmAppBar::ShowMainPanel(bool show) { setVisible(show); }

bool TfrmAppBar::MainPanelVisible() const { return isVisible(); }

void TfrmAppBar::SetSliding(bool enabled) { acAppBar->Sliding().Enabled = enabled; }

void TfrmAppBar::SetSlideTime(int milliseconds)
{
    acAppBar->Sliding().SlideTime = static_cast<quint16>(milliseconds);
}

void TfrmAppBar::SetFloatingWindow(bool on)
{
    // Each pass with the preference on makes the window anew.
    frmWin_.reset();
    if (!on)
        return;
    frmWin_ = std::make_unique<TfrmWin>(preferences_, pmShrts, platform_.floating);
    frmWin_->ShowFloating();
}

void TfrmAppBar::ConfigureInfoBlock(InfoBlock block, bool active, const InfoBlockSettings& settings)
{
    tbInfoBlock->Configure(block, active, settings);
}

void TfrmAppBar::LayoutStrip()
{
    tbInfoBlock->Layout();
    PlaceStrip();
    tbScroll->Relayout();
}

}  // namespace orv
