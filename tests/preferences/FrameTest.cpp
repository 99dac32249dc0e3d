#include "PreferencesFixture.h"

#include "dialogs/preferences/PageMain.h"
#include "dialogs/preferences/PageMainPanel.h"

#include <QAbstractItemView>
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

void PreferencesFixture::ShowNode(int node) { Dialog().tvPrefs->setCurrentItem(Dialog().Node(node)); }

namespace {

using FrameTest = PreferencesFixture;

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
        ShowNode(c.node);
        EXPECT_EQ(Dialog().Node(c.node)->text(0), c.label);
        EXPECT_EQ(Dialog().pcPrefs->currentIndex(), c.page) << c.label;
        EXPECT_EQ(Dialog().pcPrefs->currentWidget()->objectName(),
                  Dialog().Page(c.page)->objectName());
        EXPECT_TRUE(Dialog().Node(c.node)->isExpanded() || Dialog().Node(c.node)->childCount() == 0);
    }
    EXPECT_EQ(Dialog().tvPrefs->topLevelItemCount(), 3);
    EXPECT_EQ(Dialog().Node(kSettingsNode)->childCount(), 6);
    EXPECT_EQ(Dialog().Node(kInfoBlocksNode)->childCount(), 7);
}

TEST_F(FrameTest, RussianRelabelsSomeNodesAndTheCaptions)
{
    context.language = 2;
    TfrmPreferences& dialog = Dialog();
    EXPECT_EQ(dialog.windowTitle(), "Настройки");
    EXPECT_EQ(dialog.Node(1)->text(0), "Группы");
    EXPECT_EQ(dialog.Node(2)->text(0), "Ярлыки");
    EXPECT_EQ(dialog.Node(kSettingsNode)->text(0), "Настройка");
    EXPECT_EQ(dialog.Node(4)->text(0), "Общая");
    EXPECT_EQ(dialog.Node(8)->text(0), "Авто-выключение");
    EXPECT_EQ(dialog.Node(7)->text(0), "Log");
    EXPECT_EQ(dialog.Node(kItemsNode)->text(0), "Items");
    EXPECT_EQ(dialog.Node(17)->text(0), "Username/IP");
    EXPECT_EQ(dialog.findChild<QLabel*>("lblERR")->text(), "Выберите один из под-элементов");
    EXPECT_EQ(dialog.findChild<QAbstractButton*>("scbHide")->text(), "Автоматически скрывать");
    EXPECT_EQ(dialog.findChild<QWidget*>("btnGNew")->toolTip(), "Новая группа");
    EXPECT_EQ(dialog.findChild<QWidget*>("btnGNew")->accessibleName(), "Новая группа");
    EXPECT_EQ(dialog.findChild<QWidget*>("jhkHotKey")->accessibleName(), "Хоткей меню:");
    // Every label fits beside its indentation, uncut.
    const QFontMetrics metrics(dialog.tvPrefs->font());
    for (int node = 0; node < kPreferenceNodeCount; ++node) {
        const int levels = dialog.Node(node)->parent() ? 2 : 1;
        EXPECT_LE(levels * dialog.tvPrefs->indentation() + metrics.horizontalAdvance(dialog.Node(node)->text(0)),
                  dialog.tvPrefs->viewport()->width())
            << dialog.Node(node)->text(0).toStdString();
    }
    // Rows without a Russian text keep the English one.
    EXPECT_EQ(dialog.findChild<QAbstractButton*>("ascBottom")->text(), "Bottom align");
}

TEST_F(FrameTest, OpeningShowsTheMenuHotKeyAndWritesBothOpacitiesBack)
{
    PutPreferences("Menu_HK=49227\nAB=999\n");
    TfrmPreferences& dialog = Dialog();
    EXPECT_EQ(dialog.tsMain->jhkHotKey->HotKey(), 49227);  // Ctrl+Alt+K
    EXPECT_EQ(dialog.tsMainPanel->tbAB->value(), 255);
    EXPECT_EQ(Pref("AB"), "255");    // out of the bar's range: stored as shown
    EXPECT_EQ(Pref("FWAB"), "255");  // absent: the default, written
    EXPECT_EQ(Pref("Menu_HK"), "49227");
    EXPECT_TRUE(errors.isEmpty());
}

TEST_F(FrameTest, AMenuHotKeyOutOfRangeStopsTheOpeningSteps)
{
    for (const char* bad : {"-1", "65536"}) {
        PutPreferences(QByteArray("Menu_HK=") + bad + "\nAB=200\n");
        errors.clear();
        TfrmPreferences& dialog = Dialog();
        EXPECT_EQ(errors, QStringList{"Range check error"}) << bad;
        // The page and the tree are set before the hot key is read...
        EXPECT_EQ(dialog.pcPrefs->currentIndex(), PreferencePage::tsSettingsERR);
        // ...the track bars after it: they keep their design position.
        EXPECT_EQ(dialog.tsMainPanel->tbAB->value(), 125);
        EXPECT_EQ(Pref("AB"), "200");
        EXPECT_EQ(Pref("FWAB"), "<absent>");
        Close();
        EXPECT_EQ(Pref("Menu_HK"), QString::fromLatin1(bad));
        EXPECT_EQ(Pref("Logs"), "1");  // closing still writes every bound control
    }
}

TEST_F(FrameTest, OkClosesAndHelpOpensTheManual)
{
    TfrmPreferences& dialog = Dialog();
    dialog.bbHelp->click();
    EXPECT_EQ(manualShown, 1);
    dialog.bbOK->click();
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
}

TEST_F(FrameTest, EveryControlCanBeNamedByAScreenReader)
{
    context.language = 2;
    for (QWidget* widget : Dialog().findChildren<QWidget*>()) {
        const bool control = qobject_cast<QAbstractButton*>(widget) || qobject_cast<QLineEdit*>(widget)
                             || qobject_cast<QComboBox*>(widget) || qobject_cast<QAbstractSlider*>(widget)
                             || qobject_cast<QAbstractItemView*>(widget);
        if (!control || widget->objectName().isEmpty() || widget->objectName().startsWith("qt_"))
            continue;
        const auto* button = qobject_cast<QAbstractButton*>(widget);
        const bool named = !widget->accessibleName().isEmpty() || (button && !button->text().isEmpty());
        EXPECT_TRUE(named) << widget->objectName().toStdString();
    }
}

}  // namespace
}  // namespace orv::test
