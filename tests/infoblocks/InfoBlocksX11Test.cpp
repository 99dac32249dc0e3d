// The real program with its command line and lock lights, on the test's X
// server under openbox, driven with real clicks and key presses (xdotool).
#include "tests/support/RealBar.h"

#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QThread>

#include <gtest/gtest.h>

#include <cstdlib>

namespace orv {
namespace {

using test::Eventually;
using test::Output;

// Pixels of the lights' "on" colour in the bar's strip of the screen.
int GreenPixelsOnTheBar()
{
    QProcess shot;
    shot.start("/usr/bin/import", {"-window", "root", "-crop", "1280x32+0+0", "png:-"});
    shot.waitForFinished(10000);
    const QImage image = QImage::fromData(shot.readAllStandardOutput(), "PNG");
    int green = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            green += image.pixel(x, y) == qRgb(0, 255, 0) ? 1 : 0;
    return green;
}

// Command line (200 px) and lock lights (131 px) at the right end of a
// 1280-pixel bar: the strip is 2 + 200 + 2 + 131 + 2 pixels wide.
constexpr int kCommandLineX = 1280 - 337 + 2 + 60;
constexpr int kBarMiddleY = 16;

class InfoBlocksX11Test : public test::RealBarTest {
protected:
    void Prepare() override
    {
        if (test::ScreenSize() != QSize(1280, 800))
            GTEST_SKIP() << "the block positions assume a 1280x800 screen";
        Write(DataFile("ib"), "[Main]\r\nItem2Active=1\r\nItem3Active=1\r\n");
        history = DataFile("elist");
        Write(history, "notepad\r\n");
        Start();
        ASSERT_TRUE(Eventually([&] { return !Windows().isEmpty(); }, 15000));
        QThread::msleep(500);
    }

    QString history;
};

// The server keeps its lock state from earlier clients, so each toggle is
// judged by the change it makes: one light's worth of green more or less,
// and back again.
TEST_F(InfoBlocksX11Test, LightsFollowRealLockKeyToggles)
{
    const int before = GreenPixelsOnTheBar();
    int light = 0;
    for (const char* key : {"Caps_Lock", "Num_Lock"}) {
        Output("xdotool", {"key", key});
        int now = before;
        EXPECT_TRUE(Eventually([&] { return std::abs((now = GreenPixelsOnTheBar()) - before) > 20; }, 2000))
            << key << " did not change its light";
        if (light == 0)
            light = std::abs(now - before);
        EXPECT_NEAR(std::abs(now - before), light, light / 4) << key;
        Output("xdotool", {"key", key});
        EXPECT_TRUE(Eventually([&] { return GreenPixelsOnTheBar() == before; }, 2000)) << key;
    }
}

TEST_F(InfoBlocksX11Test, ACommandTypedIntoTheBarStartsAndLandsInTheHistory)
{
    QProcess other;
    const QString front = test::ActivateOtherWindow(other);
    ASSERT_FALSE(front.isEmpty());
    ASSERT_EQ(Output("xdotool", {"getactivewindow"}), front);

    const QString marker = dir.filePath("started marker");
    const QString command = QStringLiteral("sh -c 'touch \"$1\"' sh %1").arg(QString(marker).replace(" ", "\\ "));
    Output("xdotool", {"mousemove", "--sync", QString::number(kCommandLineX),
                       QString::number(kBarMiddleY), "click", "1"});
    // Typed with the lock modifiers cleared: the server may hold Caps Lock on.
    Output("xdotool", {"type", "--clearmodifiers", "--delay", "20", command});
    Output("xdotool", {"key", "Return"});
    EXPECT_TRUE(Eventually([&] { return QFile::exists(marker); })) << command.toStdString();
    QFile file(history);
    ASSERT_TRUE(Eventually([&] { return file.size() > 9; }));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), "notepad\r\n" + command.toUtf8() + "\r\n");
    // Enter gave the keyboard back to the window the user was in.
    EXPECT_TRUE(Eventually([&] { return Output("xdotool", {"getactivewindow"}) == front; }));

    // Escape too. (A "--sync" move to where the pointer already is would
    // wait for ever: this click lands a little further right.)
    Output("xdotool", {"mousemove", "--sync", QString::number(kCommandLineX + 20),
                       QString::number(kBarMiddleY), "click", "1"});
    EXPECT_TRUE(Eventually([&] { return Output("xdotool", {"getactivewindow"}) != front; }));
    Output("xdotool", {"type", "abc"});
    Output("xdotool", {"key", "Escape"});
    EXPECT_TRUE(Eventually([&] { return Output("xdotool", {"getactivewindow"}) == front; }));
    other.kill();
    other.waitForFinished();
}

}  // namespace
}  // namespace orv
