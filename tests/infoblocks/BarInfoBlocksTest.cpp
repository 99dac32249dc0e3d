// The info blocks on the bar window (offscreen, recording platform): the
// preference pass shows and configures them, the history file follows the
// command line, and "MP_Align" is written only when the edge changes.
#include "infoblocks/InfoBlockStrip.h"
#include "tests/app/BarFixture.h"

#include <QFileInfo>

#include <sys/stat.h>

namespace orv {
namespace {

class BarInfoBlocks : public test::BarFixture {
protected:
    void WriteActivation(const QString& text) { WriteText(files.infoBlockActivation(), "[Main]\n" + text); }
    ino_t Inode(const QString& path) const
    {
        struct stat st {};
        return ::stat(QFile::encodeName(path).constData(), &st) == 0 ? st.st_ino : 0;
    }
};

TEST_F(BarInfoBlocks, ThePreferencePassShowsTheActiveBlocksAtTheRightEnd)
{
    WriteActivation("Item2Active=1\nItem4Active=1\n");
    WriteText(files.infoBlockStore(), "[ORV]\nClockStyle=Text\nClockWidth=80\nCLWidth=150\n");
    TfrmAppBar& bar = BuiltBar();
    InfoBlockStrip* strip = bar.tbInfoBlock;
    EXPECT_FALSE(InfoBlockStrip::Shown(strip->jceCalculator));
    EXPECT_TRUE(InfoBlockStrip::Shown(strip->acbCL));
    EXPECT_FALSE(InfoBlockStrip::Shown(strip->pnlKeyState));
    EXPECT_TRUE(InfoBlockStrip::Shown(strip->dxfClock));
    EXPECT_EQ(strip->dxfClock->Style(), ClockStyle::Text);
    EXPECT_EQ(strip->dxfClock->width(), 80);
    EXPECT_EQ(strip->acbCL->width(), 150);
    // A missing history is created when the command line is shown.
    EXPECT_TRUE(QFileInfo::exists(files.commandHistory()));
    EXPECT_TRUE(errors.isEmpty());

    // Switched off again: hidden, and the history is no longer touched.
    WriteActivation("Item4Active=1\n");
    QFile::remove(files.commandHistory());
    bar.InitAll();
    EXPECT_FALSE(InfoBlockStrip::Shown(strip->acbCL));
    EXPECT_FALSE(QFileInfo::exists(files.commandHistory()));

    bar.resize(1000, 32);
    const QPoint right = strip->mapTo(&bar, QPoint(strip->width(), 0));
    EXPECT_GE(right.x(), 1000 - 2) << "the strip stands at the bar's right end";
}

TEST_F(BarInfoBlocks, WithoutActivationFileNoBlockShowsAndNothingTicks)
{
    TfrmAppBar& bar = BuiltBar();
    EXPECT_TRUE(bar.tbInfoBlock->findChildren<QWidget*>().isEmpty()) << "no block is made";
    EXPECT_FALSE(bar.tbInfoBlock->InfoBlocksTicking());
    EXPECT_FALSE(bar.tbInfoBlock->tmrHostName.isActive());
    EXPECT_FALSE(QFileInfo::exists(files.commandHistory()));
}

TEST_F(BarInfoBlocks, TheDockedEdgeIsWrittenOnlyWhenItChanges)
{
    TfrmAppBar& bar = BuiltBar();
    const QString key = QStringLiteral("MP_Align");
    EXPECT_EQ(bar.Preferences().ReadInteger(key, -1), 2);
    const ino_t written = Inode(files.preferences());
    ASSERT_NE(written, ino_t(0));
    // The desktop's reservations moved: the bar docks again at the same
    // edge, and the file is left alone (each write replaces its inode).
    for (int i = 0; i < 5; ++i)
        dock.Notify(platform::ABN_POSCHANGED);
    bar.ApplyPreferences();
    EXPECT_EQ(Inode(files.preferences()), written);

    WritePreferences("BottomAlign=1\nMP_Align=2\n");
    bar.ApplyPreferences();
    EXPECT_EQ(bar.Preferences().ReadInteger(key, -1), 3);
}

}  // namespace
}  // namespace orv
