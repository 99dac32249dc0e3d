/*
 * Tests the preferences dialog frame: the node tree and the stacked pages it selects, the texts in
 * both languages, the hot key and opacities read and written while opening and closing, and screen
 * reader names. The text checks are tables of rows. Each row pairs a control name with a reader
 * lambda and its English and Russian text, and is handed to ExpectTexts with the language
 * expected. ShowNode, shared by all preference tests, selects a tree node so that the dialog's own
 * tree handling switches the page.
 */
#include "PreferencesFixture.h"
#include "tests/app/LanguageScope.h"

#include "dialogs/preferences/PageMain.h"
#include "dialogs/preferences/PageMainPanel.h"

#include <QAbstractItemView>
#include <QAction>
#include <QGroupBox>
#include <QAbstractSlider>
#include <QComboBox>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>
#include <QStackedWidget>
#include <QTreeWidget>

#include "shell/THotKeyEdit.h"

namespace orv::test {

// Makes a node current in the tree rather than setting the page index, so the dialog's
// tree-to-page link is what gets tested.
void PreferencesFixture::ShowNode(int node) { Dialog().tvPrefs->setCurrentItem(Dialog().Node(node)); }

namespace {

using FrameTest = PreferencesFixture;

// The Items node is current and expanded while Settings stays collapsed. Tooltips must show even
// when the window is inactive, and opening must report no error.
TEST_F(FrameTest, OpensOnTheHintPageWithItemsSelectedAndExpanded)
{
    TfrmPreferences& dialog = Dialog();
    EXPECT_EQ(dialog.windowTitle(), "Preferences");
    EXPECT_EQ(dialog.pcPrefs->currentIndex(), PreferencePage::tsSettingsERR);
    EXPECT_EQ(dialog.findChild<QLabel*>("lblERR")->text(), "Select one of the sub-items");
    EXPECT_EQ(dialog.tvPrefs->currentItem(), dialog.Node(kItemsNode));
    EXPECT_TRUE(dialog.Node(kItemsNode)->isExpanded());
    EXPECT_FALSE(dialog.Node(kSettingsNode)->isExpanded());
    EXPECT_GE(dialog.width(), 485);
    EXPECT_GE(dialog.height(), 360);
    EXPECT_TRUE(dialog.testAttribute(Qt::WA_AlwaysShowToolTips));
    EXPECT_TRUE(errors.isEmpty());
}

TEST_F(FrameTest, TreeNodesShowTheirPages)
{
    struct Case {
        int node;
        const char* label;
        PreferencePage page;
    };
    // Each top-level node follows a child, so it must leave that child's page.
    for (const Case& c : std::initializer_list<Case>{
             {1, "Groups", tsGroups},          {2, "Shortcuts", tsShortcuts},
             {kSettingsNode, "Settings", tsShortcuts},
             {4, "Main", tsMain},              {5, "Main Panel", tsMainPanel},
             {6, "Floating window", tsFW},     {7, "Log", tsLog},
             {8, "Auto Shutdown", tsAutoS},    {9, "Mode 2", tsMode2},
             {kInfoBlocksNode, "Info Blocks", tsMode2},
             {11, "Settings", tsInfoBlocks},   {12, "Calculator", tsCalculator},
             {13, "Command Line", tsCommLine}, {14, "Key State", tsKeyState},
             {15, "Clock", tsClock},           {16, "Uptime", tsUptime},
             {17, "Username/IP", tsHostName},  {kItemsNode, "Items", tsHostName}}) {
        // Nodes are shown in table order. For example, node 3 right after node 2 must still show
        // tsShortcuts.
        ShowNode(c.node);
        EXPECT_EQ(Dialog().Node(c.node)->text(0), c.label);
        // Index and widget name are both compared, so the enum value and the stack order must
        // agree.
        EXPECT_EQ(Dialog().pcPrefs->currentIndex(), c.page) << c.label;
        EXPECT_EQ(Dialog().pcPrefs->currentWidget()->objectName(),
                  Dialog().Page(c.page)->objectName());
        // A node with children must be expanded once it is shown.
        EXPECT_TRUE(Dialog().Node(c.node)->isExpanded() || Dialog().Node(c.node)->childCount() == 0);
    }
    // These counts fix the tree shape: three top-level nodes, six under Settings and seven under
    // Info Blocks.
    EXPECT_EQ(Dialog().tvPrefs->topLevelItemCount(), 3);
    EXPECT_EQ(Dialog().Node(kSettingsNode)->childCount(), 6);
    EXPECT_EQ(Dialog().Node(kInfoBlocksNode)->childCount(), 7);
}

// The dialog's texts by control name, as the user sees them.
QString Caption(const TfrmPreferences& dialog, const char* name)
{
    // The dialog itself is named by "TfrmPreferences", and its caption is the window title.
    if (dialog.objectName() == QLatin1String(name))
        return dialog.windowTitle();
    // The casts are tried in turn for buttons, labels, group boxes, menu actions and pages. A
    // page's caption is its window title, so "tsMain" reads "Main Settings".
    QObject* control = dialog.findChild<QObject*>(QLatin1String(name));
    if (auto* button = qobject_cast<QAbstractButton*>(control))
        return button->text();
    if (auto* label = qobject_cast<QLabel*>(control))
        return label->text();
    if (auto* box = qobject_cast<QGroupBox*>(control))
        return box->title();
    if (auto* item = qobject_cast<QAction*>(control))
        return item->text();
    if (auto* page = qobject_cast<PreferencesPage*>(control))
        return page->windowTitle();
    // A missing or unhandled control produces a text naming it, so the row fails with a readable
    // value.
    return QStringLiteral("<no control %1>").arg(QLatin1String(name));
}

QString Hint(const TfrmPreferences& dialog, const char* name)
{
    // Returns the tooltip only when the accessible name matches it. A missing control or a
    // mismatch both give "<unnamed>".
    const auto* control = dialog.findChild<QWidget*>(QLatin1String(name));
    // A glyph button's hint is also what a screen reader says.
    return control && control->accessibleName() == control->toolTip() ? control->toolTip()
                                                                       : QStringLiteral("<unnamed>");
}

// Joins the texts of the direct child buttons of the named control in child order, so rgSize gives
// "Small,Normal,Large".
QString Items(const TfrmPreferences& dialog, const char* name)
{
    QStringList items;
    for (const auto* button : dialog.findChild<QWidget*>(QLatin1String(name))
                                  ->findChildren<QAbstractButton*>(Qt::FindDirectChildrenOnly))
        items << button->text();
    return items.join(',');
}

using PreferencesText = TranslatedText<TfrmPreferences>;

PreferencesText CaptionRow(const char* name, const char* english, const char* russian)
{
    // The lambda captures the name pointer. Every call below passes a string literal.
    return {name, [name](const TfrmPreferences& d) { return Caption(d, name); }, english, russian};
}

PreferencesText HintRow(const char* name, const char* english, const char* russian)
{
    return {name, [name](const TfrmPreferences& d) { return Hint(d, name); }, english, russian};
}

PreferencesText NodeRow(int node, const char* english, const char* russian)
{
    // Reads column 0 of the tree node. The row name is "node" for each node row, so the node
    // number tells them apart.
    return {"node", [node](const TfrmPreferences& d) { return d.Node(node)->text(0); }, english, russian};
}

const std::vector<PreferencesText>& PreferencesTexts()
{
    // The table is built once. The readers take the dialog as an argument, so the same rows serve
    // every dialog the tests open.
    static const std::vector<PreferencesText> rows{
        CaptionRow("TfrmPreferences", "Preferences", "Настройки"),
        CaptionRow("tsGroups", "Groups", "Группы"),
        CaptionRow("lblAvGroups", "Available groups:", "Доступные группы:"),
        CaptionRow("tsShortcuts", "Shortcuts", "Ярлыки"),
        CaptionRow("lblGroups", "Group:", "Группа:"),
        CaptionRow("lblAbShortcuts", "Available shortcuts:", "Доступные ярлыки:"),
        CaptionRow("mnuEditGroup", "Edit current group", "Редактировать текущую группу"),
        CaptionRow("mnuNewGroup", "New Group", "Новая группа"),
        CaptionRow("mnuGRemove", "Remove group", "Удалить группу"),
        CaptionRow("mnuMoveGUp", "Move group up", "Переместить группу вверх"),
        CaptionRow("mnuMoveGDown", "Move group down", "Переместить группу вниз"),
        CaptionRow("mnuShrtEdit", "Edit current shortcut", "Редактировать текущий ярлык"),
        CaptionRow("mnuShrtNew", "New ShortCut", "Новый ярлык"),
        CaptionRow("mnuShrtRemove", "Remove shortcut", "Удалить ярлык"),
        CaptionRow("mnuShrtUp", "Move shortcut up", "Переместить ярлык вверх"),
        CaptionRow("mnuShrtDown", "Move shortcut down", "Переместить ярлык вниз"),
        CaptionRow("mnuSMove", "Move shortcut to another group", "Переместить ярлык в другую группу"),
        CaptionRow("cbAutoRun", "Autorun", "Автозапуск"),
        CaptionRow("scbTray", "Icon in tray", "Иконка в трее"),
        CaptionRow("scbHide", "Automatically hide", "Автоматически скрывать"),
        CaptionRow("scbAOT", "Always on top", "Всегда сверху"),
        CaptionRow("scbHints", "Hints", "Подсказки"),
        CaptionRow("scbAppBar", "Visible", "Видимая"),
        CaptionRow("rgSize", "Floating window size", "Размер плав. окошка"),
        CaptionRow("scbFW", "Visible", "Видимо"),
        CaptionRow("lblERR", "Select one of the sub-items", "Выберите один из под-элементов"),
        CaptionRow("Label2", "Hotkey to menu:", "Хоткей меню:"),
        CaptionRow("cbFWAOT", "Always on top", "Всегда сверху"),
        CaptionRow("scbMode2", "Use 'Mode 2' for showing shortcuts (only on Main Panel)",
                   "Использовать 'Режим 2' для показа ярлыков"),
        HintRow("btnGNew", "New group", "Новая группа"),
        HintRow("btnGEdit", "Edit existing group", "Редактировать существующую группу"),
        HintRow("btnGDelete", "Remove group", "Удалить группу"),
        HintRow("btnGUp", "Move group up", "Переместить группу вверх"),
        HintRow("btnGDown", "Move group down", "Переместить группу вниз"),
        HintRow("btnSNew", "New shortcut", "Новый ярлык"),
        HintRow("btnSEdit", "Edit existing shortcut", "Редактировать существующий ярлык"),
        HintRow("btnSRemove", "Remove shortcut", "Удалить ярлык"),
        HintRow("btnSUp", "Move shortcut up", "Переместить ярлык вверх"),
        HintRow("btnSDown", "Move shortcut down", "Переместить ярлык вниз"),
        HintRow("btnSMove", "Move shortcut to another group", "Переместить ярлык в другую группу"),
        {"rgSize.Items", [](const TfrmPreferences& d) { return Items(d, "rgSize"); },
         "Small,Normal,Large", "Маленький,Нормальный,Большой"},
        {"jhkHotKey named by Label2",
         [](const TfrmPreferences& d) { return d.findChild<QWidget*>("jhkHotKey")->accessibleName(); },
         "Hotkey to menu:", "Хоткей меню:"},
        NodeRow(1, "Groups", "Группы"),
        NodeRow(2, "Shortcuts", "Ярлыки"),
        NodeRow(kSettingsNode, "Settings", "Настройка"),
        NodeRow(4, "Main", "Общая"),
        NodeRow(5, "Main Panel", "Гл. панель"),
        NodeRow(6, "Floating window", "Плав. окошко"),
        NodeRow(8, "Auto Shutdown", "Авто-выключение"),
        NodeRow(9, "Mode 2", "Режим 2"),
        // Texts without a Russian version keep the English one.
        NodeRow(kItemsNode, "Items", "Items"),
        NodeRow(7, "Log", "Log"),
        NodeRow(11, "Settings", "Settings"),
        NodeRow(17, "Username/IP", "Username/IP"),
        CaptionRow("ascBottom", "Bottom align", "Bottom align"),
        CaptionRow("tsMain", "Main Settings", "Main Settings"),
        CaptionRow("bbOK", "OK", "OK"),
        HintRow("btnGAllDelete", "Remove group content", "Remove group content"),
        {"rgSize hint", [](const TfrmPreferences& d) { return d.findChild<QWidget*>("rgSize")->toolTip(); },
         "Floating window size", "Floating window size"},
    };
    return rows;
}

// Every label fits beside its indentation, uncut, and the dialog holds its
// laid-out pages.
void ExpectTextsFit(const TfrmPreferences& dialog)
{
    // Tree text is measured in the tree's own font.
    const QFontMetrics metrics(dialog.tvPrefs->font());
    for (int node = 0; node < kPreferenceNodeCount; ++node) {
        // A child node needs two indentation steps and a top-level node one. For example, an
        // indentation of 20 and a 100 pixel child label need a viewport at least 140 wide.
        const int levels = dialog.Node(node)->parent() ? 2 : 1;
        EXPECT_LE(levels * dialog.tvPrefs->indentation() + metrics.horizontalAdvance(dialog.Node(node)->text(0)),
                  dialog.tvPrefs->viewport()->width())
            << dialog.Node(node)->text(0).toStdString();
    }
    // The dialog must be no smaller than its minimum size hint, so the laid-out pages are not
    // squeezed.
    EXPECT_GE(dialog.width(), dialog.minimumSizeHint().width());
    EXPECT_GE(dialog.height(), dialog.minimumSizeHint().height());
}

TEST_F(FrameTest, TextsFollowTheLanguageBothWays)
{
    // Switching is done through LanguageScope inside this test.
    LanguageScope language;
    ExpectTexts(Dialog(), PreferencesTexts(), Language::English);
    language.Switch(Language::Russian);
    ExpectTexts(Dialog(), PreferencesTexts(), Language::Russian);  // an open dialog follows
    ExpectTextsFit(Dialog());
    // Closing makes the next Dialog() call open a new dialog in the current language.
    Close();
    ExpectTexts(Dialog(), PreferencesTexts(), Language::Russian);  // a new one opens in it
    ExpectTextsFit(Dialog());
    language.Switch(Language::English);
    ExpectTexts(Dialog(), PreferencesTexts(), Language::English);
    ExpectTextsFit(Dialog());
}

TEST_F(FrameTest, OpeningShowsTheMenuHotKeyAndWritesBothOpacitiesBack)
{
    // Menu_HK is given and AB is set above the bar's range, while FWAB is left out.
    PutPreferences("Menu_HK=49227\nAB=999\n");
    TfrmPreferences& dialog = Dialog();
    EXPECT_EQ(dialog.tsMain->jhkHotKey->HotKey(), 49227);  // Ctrl+Alt+K
    EXPECT_EQ(dialog.tsMainPanel->tbAB->value(), 255);
    EXPECT_EQ(Pref("AB"), "255");    // out of the bar's range: stored as shown
    EXPECT_EQ(Pref("FWAB"), "255");  // absent: the default, written
    // The hot key value read in is written back unchanged.
    EXPECT_EQ(Pref("Menu_HK"), "49227");
    EXPECT_TRUE(errors.isEmpty());
}

TEST_F(FrameTest, AMenuHotKeyOutOfRangeStopsTheOpeningSteps)
{
    // One value below zero and one past 65535, each tried with a freshly opened dialog.
    for (const char* bad : {"-1", "65536"}) {
        PutPreferences(QByteArray("Menu_HK=") + bad + "\nAB=200\n");
        // Cleared on each pass, so only this opening's errors are compared.
        errors.clear();
        TfrmPreferences& dialog = Dialog();
        EXPECT_EQ(errors, QStringList{"Range check error"}) << bad;
        // The page and the tree are set before the hot key is read...
        EXPECT_EQ(dialog.pcPrefs->currentIndex(), PreferencePage::tsSettingsERR);
        // ...the track bars after it: they keep their design position.
        EXPECT_EQ(dialog.tsMainPanel->tbAB->value(), 125);
        // Neither AB nor FWAB is touched, because the write-back steps after the hot key never
        // ran.
        EXPECT_EQ(Pref("AB"), "200");
        EXPECT_EQ(Pref("FWAB"), "<absent>");
        Close();
        // Closing writes back the bad text as it was read.
        EXPECT_EQ(Pref("Menu_HK"), QString::fromLatin1(bad));
        EXPECT_EQ(Pref("Logs"), "1");  // closing still writes every bound control
    }
}

// Help calls the fixture's manual hook once, and OK hides the dialog with an accepted result.
TEST_F(FrameTest, OkClosesAndHelpOpensTheManual)
{
    TfrmPreferences& dialog = Dialog();
    dialog.bbHelp->click();
    EXPECT_EQ(manualShown, 1);
    dialog.bbOK->click();
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
}

// Runs in Russian so that translated names are what get checked.
TEST_F(FrameTest, EveryControlCanBeNamedByAScreenReader)
{
    LanguageScope language;
    language.Switch(Language::Russian);
    for (QWidget* widget : Dialog().findChildren<QWidget*>()) {
        const bool control = qobject_cast<QAbstractButton*>(widget) || qobject_cast<QLineEdit*>(widget)
                             || qobject_cast<QComboBox*>(widget) || qobject_cast<QAbstractSlider*>(widget)
                             || qobject_cast<QAbstractItemView*>(widget);
        // Only interactive controls with an object name are checked. Qt's own "qt_" children are
        // skipped.
        if (!control || widget->objectName().isEmpty() || widget->objectName().startsWith("qt_"))
            continue;
        const auto* button = qobject_cast<QAbstractButton*>(widget);
        // A button may be named by its text alone, but any other control needs an accessible name.
        const bool named = !widget->accessibleName().isEmpty() || (button && !button->text().isEmpty());
        EXPECT_TRUE(named) << widget->objectName().toStdString();
    }
}

}  // namespace
}  // namespace orv::test
