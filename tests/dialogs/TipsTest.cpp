/*
 * Tests the tips dialog, which is built from a tip list, a starting index and a UserRegistry. The
 * tests check its fixed captions, which tip it shows, how Next steps through the list and wraps,
 * that every text fits its control, how RandomTip spreads its picks, and that the show-at-startup
 * box keeps its state in the registry between openings.
 */
#include "dialogs/TfrmTips.h"
#include "dialogs/TipsOfDay.h"
#include "store/registry/UserRegistry.h"
#include "tests/support/ScratchHome.h"

#include <QApplication>
#include <QCheckBox>
#include <QCoreApplication>
#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

namespace orv {
namespace {

TEST(TipsWindow, ShowsItsRussianTextsAndTheChosenTip)
{
    QTemporaryDir dir;
    UserRegistry registry(dir.filePath("registry.ini"));
    // The index passed to the constructor picks the tip shown first, so the tip label should hold
    // entry 8 of the list.
    TfrmTips tips(OrvaneTips(), 8, registry);
    EXPECT_EQ(tips.windowTitle(), "Советы");
    EXPECT_EQ(tips.lblHeader->text(), "А вы знали что...");
    EXPECT_EQ(tips.cbShowAtStartup->text(), "&Показывать при запуске");
    EXPECT_EQ(tips.btnNext->text(), "Следующий");
    EXPECT_EQ(tips.btnClose->text(), "Закрыть");
    EXPECT_EQ(tips.lblTip->text(),
              "Вы можете назначить часто запускаемым ярлыкам \"горячую клавишу\", по нажатию "
              "которой запустится ярлык");
    // The tip label needs an accessible name as well as its text.
    EXPECT_FALSE(tips.lblTip->accessibleName().isEmpty());
}

TEST(TipsWindow, TheTipsAreSixteenDistinctOnesWithoutAddresses)
{
    const QStringList& tips = OrvaneTips();
    ASSERT_EQ(tips.size(), 16);
    // A set built from the list shrinks if any tip repeats, so a size of 16 proves all of them
    // differ.
    EXPECT_EQ(QSet<QString>(tips.begin(), tips.end()).size(), 16);
    EXPECT_EQ(tips[11], "Вы можете добавлять файлы на главную панель путем Drag-and-Drop. Добавлять "
                        "можно сколько угодно файло за раз.");
    for (const QString& tip : tips) {
        EXPECT_FALSE(tip.contains("http") || tip.contains("www") || tip.contains('@'))
            << tip.toStdString();
    }
}

TEST(TipsWindow, NextWrapsAfterTheLastAndNeedsTwoTips)
{
    QTemporaryDir dir;
    UserRegistry registry(dir.filePath("registry.ini"));
    // Starting at 14 of 16 tips, a mouse click goes to 15 and then Space on the button goes to 0.
    // This shows that Next wraps to the start and that both kinds of activation advance.
    TfrmTips tips(OrvaneTips(), 14, registry);
    ASSERT_TRUE(tips.btnNext->isEnabled());
    QTest::mouseClick(tips.btnNext, Qt::LeftButton);
    EXPECT_EQ(tips.CurrentTip(), 15);
    QTest::keyClick(tips.btnNext, Qt::Key_Space);
    EXPECT_EQ(tips.CurrentTip(), 0);
    EXPECT_EQ(tips.lblTip->text(), OrvaneTips().first());

    const struct {
        QStringList list;
        bool next;
    } cases[] = {{{}, false}, {{"only one"}, false}, {{"one", "two"}, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.list.size());
        TfrmTips few(c.list, 5, registry);
        EXPECT_EQ(few.btnNext->isEnabled(), c.next);
        // A start of 5 is past the end of each of these lists, and the expected text is the last
        // tip. For the empty list, value(-1) gives an empty string, so the label must be empty.
        EXPECT_EQ(few.lblTip->text(), c.list.value(c.list.size() - 1));
    }
}

// Every tip fits its frame whole, and the buttons and the box show their
// whole captions.
TEST(TipsWindow, EveryTipAndCaptionFits)
{
    QTemporaryDir dir;
    UserRegistry registry(dir.filePath("registry.ini"));
    TfrmTips tips(OrvaneTips(), 0, registry);
    tips.show();
    QApplication::processEvents();
    // The area free for text is the contents rect shrunk by the label's margin on all four sides.
    const QRect text = tips.lblTip->contentsRect().marginsRemoved(
        QMargins(tips.lblTip->margin(), tips.lblTip->margin(), tips.lblTip->margin(), tips.lblTip->margin()));
    for (const QString& tip : OrvaneTips()) {
        // A height of 10000 leaves word wrap unbounded, so boundingRect reports the full height
        // each tip needs at the label's width.
        const QRect needed = tips.lblTip->fontMetrics().boundingRect(
            QRect(0, 0, text.width(), 10000), Qt::TextWordWrap, tip);
        EXPECT_LE(needed.height(), text.height()) << tip.toStdString();
    }
    // A control at least as wide as its size hint shows its caption without clipping.
    for (const QWidget* control : std::initializer_list<const QWidget*>{
             tips.lblHeader, tips.cbShowAtStartup, tips.btnNext, tips.btnClose})
        EXPECT_GE(control->width(), control->sizeHint().width()) << control->objectName().toStdString();
}

TEST(TipsWindow, FirstTipsDifferFromOpeningToOpening)
{
    QSet<int> firsts;
    // Forty draws over 16 tips should give more than four distinct first tips. With no tips at
    // all, RandomTip returns 0.
    for (int i = 0; i < 40; ++i) {
        const int tip = RandomTip(16);
        ASSERT_GE(tip, 0);
        ASSERT_LT(tip, 16);
        firsts << tip;
    }
    EXPECT_GT(firsts.size(), 4);
    EXPECT_EQ(RandomTip(0), 0);
}

// The box's state lives in the user's configuration folder, under the
// application title: checked while absent, then as the user left it.
TEST(TipsWindow, StartUpFlagRoundTripsThroughTheUserRegistry)
{
    // ScratchHome moves the configuration folder, so the registry's default file lands under it.
    // The application name is set because the test expects the file under that home and the key
    // name under that title; the old name is put back at the end.
    const test::ScratchHome home;
    const QString oldName = QCoreApplication::applicationName();
    QCoreApplication::setApplicationName("Orvane");

    UserRegistry registry;
    EXPECT_TRUE(registry.fileName().startsWith(home.path()));
    {
        TfrmTips tips(OrvaneTips(), 0, registry);
        EXPECT_TRUE(tips.cbShowAtStartup->isChecked()) << "absent: checked";
        tips.show();
        // Space clears the box, which starts checked. Escape then closes the dialog, and the
        // cleared state is written, as the readBool below shows.
        QTest::keyClick(tips.cbShowAtStartup, Qt::Key_Space);
        QTest::keyClick(&tips, Qt::Key_Escape);
        EXPECT_FALSE(tips.isVisible());
    }
    EXPECT_EQ(registry.readBool("Software\\JEDI-VCL\\TipsStartup", "Orvane_todORV"), false);
    {
        TfrmTips tips(OrvaneTips(), 0, registry);
        EXPECT_FALSE(tips.cbShowAtStartup->isChecked());
        tips.cbShowAtStartup->setChecked(true);
        // Closing with the button writes the state again, and ReadTipsAtStartup reads back the
        // checked value.
        QTest::mouseClick(tips.btnClose, Qt::LeftButton);
    }
    EXPECT_TRUE(ReadTipsAtStartup(registry));

    QCoreApplication::setApplicationName(oldName);
}

}  // namespace
}  // namespace orv
