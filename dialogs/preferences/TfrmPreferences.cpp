/*
 * Builds the preferences dialog: a tree of sections beside a stack of pages, with Help and OK
 * below. Tree nodes and stack pages are created in table and enum order, and selecting a node
 * becomes a page index through PageForNode; showing a page calls its PageShow. Construction binds
 * every store control, sets the texts, then loads the stored values and sizes the dialog; the
 * first show centres it and runs the opening steps. A language change repeats the texts and the
 * sizing.
 */
#include "dialogs/preferences/TfrmPreferences.h"

#include "dialogs/preferences/PageAutoShutdown.h"
#include "dialogs/preferences/PageCalculator.h"
#include "dialogs/preferences/PageClock.h"
#include "dialogs/preferences/PageCommandLine.h"
#include "dialogs/preferences/PageFloatingWindow.h"
#include "dialogs/preferences/PageGroups.h"
#include "dialogs/preferences/PageHostName.h"
#include "dialogs/preferences/PageInfoBlocks.h"
#include "dialogs/preferences/PageKeyState.h"
#include "dialogs/preferences/PageLog.h"
#include "dialogs/preferences/PageMain.h"
#include "dialogs/preferences/PageMainPanel.h"
#include "dialogs/preferences/PageMode2.h"
#include "dialogs/preferences/PageShortcuts.h"
#include "dialogs/preferences/PageUptime.h"
#include "dialogs/preferences/PreferencesContext.h"
#include "store/StoreError.h"

#include <QFontMetrics>
#include <QFrame>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QStackedWidget>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace orv {

namespace {
// Client area and tree width in device-independent pixels; the dialog grows
// only when the texts of the active language and font need more.
constexpr QSize kClientSize(485, 360);
// Floor for the tree's width; FitTexts widens it when a label needs more.
constexpr int kTreeWidth = 153;
}  // namespace

TfrmPreferences::TfrmPreferences(PreferencesContext& context, QWidget* parent)
    : QDialog(parent), context_(context)
{
    setObjectName(QStringLiteral("TfrmPreferences"));
    // Tooltips show even while the dialog is not the active window.
    setAttribute(Qt::WA_AlwaysShowToolTips);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    CreateTree();
    CreatePages();

    bbHelp = new QPushButton(QStringLiteral("Help"));
    bbHelp->setObjectName(QStringLiteral("bbHelp"));
    // Not auto-default, so Enter pressed in a page's field does not press Help or OK.
    bbHelp->setAutoDefault(false);
    bbOK = new QPushButton(QStringLiteral("OK"));
    bbOK->setObjectName(QStringLiteral("bbOK"));
    bbOK->setAutoDefault(false);
    connect(bbHelp, &QPushButton::clicked, this, &TfrmPreferences::bbHelpClick);
    connect(bbOK, &QPushButton::clicked, this, &QDialog::accept);

    auto* line = new QFrame;
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(bbHelp);
    buttons->addWidget(bbOK);
    auto* top = new QHBoxLayout;
    top->addWidget(tvPrefs);
    top->addWidget(pcPrefs, 1);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(6, 6, 6, 6);
    layout->addLayout(top, 1);
    layout->addWidget(line);
    layout->addLayout(buttons);

    // Texts come before LoadAll and sizing comes last, so the size is measured on the final texts
    // with the stored values in place.
    Retranslate();
    bindings_.LoadAll();
    FitTexts();
}

TfrmPreferences::~TfrmPreferences() = default;

void TfrmPreferences::CreateTree()
{
    tvPrefs = new QTreeWidget;
    tvPrefs->setObjectName(QStringLiteral("tvPrefs"));
    tvPrefs->setAccessibleName(QStringLiteral("Sections"));
    tvPrefs->setHeaderHidden(true);
    tvPrefs->setEditTriggers(QAbstractItemView::NoEditTriggers);
    QTreeWidgetItem* parent = nullptr;
    for (int index = 0; index < kPreferenceNodeCount; ++index) {
        // Each top-level node becomes the parent of the nodes after it, so node 0 must be
        // top-level; every node keeps its absolute index in UserRole for tvPrefsChange.
        auto* node = IsTopLevelNode(index) ? new QTreeWidgetItem(tvPrefs)
                                           : new QTreeWidgetItem(parent);
        node->setData(0, Qt::UserRole, index);
        if (IsTopLevelNode(index))
            parent = node;
        nodes_.push_back(node);
    }
    connect(tvPrefs, &QTreeWidget::currentItemChanged, this,
            [this](QTreeWidgetItem* node) { tvPrefsChange(node); });
}

void TfrmPreferences::CreatePages()
{
    pcPrefs = new QStackedWidget;
    pcPrefs->setObjectName(QStringLiteral("pcPrefs"));
    tsSettingsERR = new PreferencesPage("tsSettingsERR", QString(), context_);
    lblERR = new QLabel;
    lblERR->setObjectName(QStringLiteral("lblERR"));
    lblERR->setAlignment(Qt::AlignCenter);
    lblERR->setWordWrap(true);
    tsSettingsERR->layout()->addWidget(lblERR);

    tsGroups = new PageGroups(context_, *this);
    tsShortcuts = new PageShortcuts(context_, *this);
    // tsFW is created before tsMain, which takes it as an argument.
    tsFW = new PageFloatingWindow(context_, bindings_);
    tsMain = new PageMain(context_, bindings_, *tsFW);
    tsMainPanel = new PageMainPanel(context_, bindings_);
    tsLog = new PageLog(context_, bindings_);
    tsAutoS = new PageAutoShutdown(context_);
    tsMode2 = new PageMode2(context_, bindings_);
    tsInfoBlocks = new PageInfoBlocks(context_);
    tsCalculator = new PageCalculator(context_, bindings_);
    tsCommLine = new PageCommandLine(context_, bindings_);
    tsKeyState = new PageKeyState(context_, bindings_);
    tsClock = new PageClock(context_, bindings_);
    tsUptime = new PageUptime(context_, bindings_);
    tsHostName = new PageHostName(context_, bindings_);
    // Added in PreferencePage order: Page() and PageForNode use the enum value as the stack index.
    for (PreferencesPage* page :
         std::initializer_list<PreferencesPage*>{tsSettingsERR, tsGroups, tsShortcuts, tsMain, tsMainPanel,
                                                 tsFW, tsLog, tsAutoS, tsMode2, tsInfoBlocks, tsCalculator,
                                                 tsCommLine, tsKeyState, tsClock, tsUptime, tsHostName})
        pcPrefs->addWidget(page);
    connect(pcPrefs, &QStackedWidget::currentChanged, this, [this](int index) {
        if (auto* page = qobject_cast<PreferencesPage*>(pcPrefs->widget(index)))
            page->PageShow();
    });
}

QTreeWidgetItem* TfrmPreferences::Node(int index) const
{
    // An index outside the tree gives null instead of reading past the vector.
    return index >= 0 && index < int(nodes_.size()) ? nodes_[std::size_t(index)] : nullptr;
}

PreferencesPage* TfrmPreferences::Page(PreferencePage page) const
{
    // Null when the index has no widget or the widget is not a page.
    return qobject_cast<PreferencesPage*>(pcPrefs->widget(page));
}

void TfrmPreferences::Retranslate()
{
    setWindowTitle(tr("Preferences"));
    lblERR->setText(tr("Select one of the sub-items"));
    for (int index = 0; index < kPreferenceNodeCount; ++index)
        nodes_[std::size_t(index)]->setText(0, PreferenceNodeLabel(index));
}

void TfrmPreferences::FitTexts()
{
    // The tree as wide as its longest label, so none is cut short
    // ("Авто-выключение" would be).
    const QFontMetrics metrics(tvPrefs->font());
    int widest = 0;
    for (int index = 0; index < kPreferenceNodeCount; ++index) {
        // Children sit one indentation deeper than top-level nodes.
        const int levels = IsTopLevelNode(index) ? 1 : 2;
        widest = std::max(widest, levels * tvPrefs->indentation()
                                      + metrics.horizontalAdvance(PreferenceNodeLabel(index)));
    }
    constexpr int kItemMargins = 12;
    // For example, indentation 20, a child label 110 wide and frame 1 give 2 * 20 + 110 + 12 + 2 =
    // 164, wider than the 153 floor.
    tvPrefs->setFixedWidth(std::max(kTreeWidth, widest + kItemMargins + 2 * tvPrefs->frameWidth()));
    // Longer captions widen the dialog instead of being cut.
    setFixedSize(kClientSize.expandedTo(minimumSizeHint()));
}

bool TfrmPreferences::event(QEvent* event)
{
    // The pages receive the change after the dialog: the size is taken once
    // every text is the new one.
    const bool handled = QDialog::event(event);
    if (event->type() == QEvent::LanguageChange) {
        Retranslate();
        FitTexts();
    }
    return handled;
}

void TfrmPreferences::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // Later shows keep the position the user left and do not rerun the opening steps.
    if (shown_)
        return;
    shown_ = true;
    // Centred on the primary screen's free area; with no screen the dialog stays where the window
    // system put it.
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
    FormShow();
}

void TfrmPreferences::FormShow()
{
    try {
        // An OrvError from any step ends the remaining steps and is reported once.
        RunOpeningSteps();
    } catch (const OrvError& error) {
        if (context_.reportError)
            context_.reportError(error.text());
    }
}

void TfrmPreferences::RunOpeningSteps()
{
    // Starts on the placeholder page; selecting the top-level Items node below maps to no page, so
    // the placeholder stays shown while Items is expanded.
    pcPrefs->setCurrentIndex(PreferencePage::tsSettingsERR);
    QTreeWidgetItem* items = Node(kItemsNode);
    items->setExpanded(true);
    tvPrefs->setCurrentItem(items);
    // Run after the page and node are set, so an error here leaves the tree already on Items.
    tsMain->ShowMenuHotKey();
    tsMainPanel->ShowAlpha();
    tsFW->ShowAlpha();
}

void TfrmPreferences::tvPrefsChange(QTreeWidgetItem* node)
{
    // A null current item changes nothing.
    if (!node)
        return;
    // Selecting a node also expands it, so choosing a top-level heading shows its children.
    node->setExpanded(true);
    if (const auto page = PageForNode(node->data(0, Qt::UserRole).toInt()))
        pcPrefs->setCurrentIndex(*page);
}

void TfrmPreferences::bbHelpClick()
{
    // Without a manual handler Help does nothing.
    if (context_.showManual)
        context_.showManual();
}

}  // namespace orv
