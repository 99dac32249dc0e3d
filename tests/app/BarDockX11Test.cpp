#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

#include <pwd.h>
#include <unistd.h>

namespace orv {
namespace {

QString Output(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.start(program, arguments);
    process.waitForFinished(10000);
    return QString::fromLocal8Bit(process.readAllStandardOutput()).trimmed();
}

QList<long> Numbers(const QString& text)
{
    QList<long> numbers;
    static const QRegularExpression number(QStringLiteral("-?\\d+"));
    for (const auto& match : number.globalMatch(text.section('=', 1)))
        numbers << match.captured().toLong();
    return numbers;
}

// The real program, started in a program folder of its own on the test's X
// server with its window manager, docks as a panel at the top edge.
class BarDockX11Test : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (qEnvironmentVariableIsEmpty("DISPLAY"))
            GTEST_SKIP() << "needs an X server";
        ASSERT_TRUE(dir.isValid() && runtime.isValid());
        const QString program = dir.filePath("orvane");
        ASSERT_TRUE(QFile::copy(qEnvironmentVariable("ORV_BIN_DIR") + "/orvane", program));
        const passwd* entry = getpwuid(geteuid());
        QFile base(dir.filePath(QStringLiteral("orv_base_%1.dat").arg(entry->pw_name)));
        ASSERT_TRUE(base.open(QIODevice::WriteOnly));
        marker = dir.filePath("launched");
        const QString script = dir.filePath("mark.sh");
        QFile scriptFile(script);
        ASSERT_TRUE(scriptFile.open(QIODevice::WriteOnly));
        scriptFile.write(QStringLiteral("#!/bin/sh\ntouch '%1'\n").arg(marker).toUtf8());
        scriptFile.close();
        QFile::setPermissions(script, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        base.write(QStringLiteral("[GROUPS]\nGROUPSVALUE=2\nGROUP1SHORTCUTS=2\n[GROUP1]\nGROUPNAME=One\n"
                                  "SHORTCUT1NAME=Mark\nSHORTCUT1FILE=%1\nSHORTCUT2NAME=Web\n"
                                  "SHORTCUT2TYPE=URL\n[GROUP2]\nGROUPNAME=Two\n")
                       .arg(script)
                       .toUtf8());
        base.close();

        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // A guard of its own, so a bar running elsewhere does not refuse it.
        environment.insert("XDG_RUNTIME_DIR", runtime.path());
        bar.setProcessEnvironment(environment);
        bar.start(program, {});
        ASSERT_TRUE(bar.waitForStarted());
    }

    void TearDown() override
    {
        if (bar.state() != QProcess::NotRunning) {
            bar.terminate();
            if (!bar.waitForFinished(5000))
                bar.kill();
            bar.waitForFinished();
        }
    }

    // The bar's mapped window, once it carries its dock type.
    QString DockWindow()
    {
        QElapsedTimer clock;
        clock.start();
        while (clock.elapsed() < 15000) {
            const QStringList windows =
                Output("xdotool", {"search", "--onlyvisible", "--pid", QString::number(bar.processId())})
                    .split('\n', Qt::SkipEmptyParts);
            for (const QString& window : windows) {
                if (Output("xprop", {"-id", window, "_NET_WM_WINDOW_TYPE"}).contains("_NET_WM_WINDOW_TYPE_DOCK"))
                    return window;
            }
            QThread::msleep(100);
        }
        return {};
    }

    QTemporaryDir dir;
    QTemporaryDir runtime;
    QString marker;
    QProcess bar;
};

TEST_F(BarDockX11Test, DocksAtTheTopReservingItsStrip)
{
    const QString window = DockWindow();
    ASSERT_FALSE(window.isEmpty()) << "no dock window appeared";
    const QList<long> root = Numbers(Output("xdotool", {"getdisplaygeometry"}).prepend("="));
    ASSERT_EQ(root.size(), 2);

    const QList<long> strut = Numbers(Output("xprop", {"-id", window, "_NET_WM_STRUT_PARTIAL"}));
    ASSERT_EQ(strut.size(), 12);
    EXPECT_EQ(strut[2], 32);  // top
    EXPECT_EQ(strut[3], 0);   // bottom

    QList<long> workArea;
    QElapsedTimer clock;
    clock.start();
    do {
        workArea = Numbers(Output("xprop", {"-root", "_NET_WORKAREA"}));
        if (workArea.size() >= 4 && workArea[1] >= 32)
            break;
        QThread::msleep(100);
    } while (clock.elapsed() < 5000);
    ASSERT_GE(workArea.size(), 4);
    EXPECT_EQ(workArea[1], 32);

    const QString geometry = Output("xdotool", {"getwindowgeometry", window});
    EXPECT_TRUE(geometry.contains(QStringLiteral("Geometry: %1x32").arg(root[0]))) << geometry.toStdString();
    EXPECT_TRUE(geometry.contains("Position: 0,0")) << geometry.toStdString();
    // The caption is the window's own, with nothing appended.
    EXPECT_EQ(Output("xprop", {"-id", window, "_NET_WM_NAME"}).section('=', 1).trimmed().toStdString(),
              "\"ORV\"");
    EXPECT_EQ(bar.state(), QProcess::Running);
}

TEST_F(BarDockX11Test, ClickOnTheBarLeavesTheFocusWhereItWas)
{
    ASSERT_FALSE(DockWindow().isEmpty());
    QProcess other;
    other.start("xmessage", {"-geometry", "+300+300", "the window in front"});
    ASSERT_TRUE(other.waitForStarted());
    QString front;
    QElapsedTimer clock;
    clock.start();
    while (front.isEmpty() && clock.elapsed() < 5000) {
        // xmessage does not name its process on its window; its class is enough.
        front = Output("xdotool", {"search", "--onlyvisible", "--class", "Xmessage"}).section('\n', 0, 0);
        QThread::msleep(50);
    }
    ASSERT_FALSE(front.isEmpty());
    Output("xdotool", {"windowactivate", "--sync", front});
    ASSERT_EQ(Output("xdotool", {"getactivewindow"}), front);

    // The first group button stands at the left end of the bar.
    Output("xdotool", {"mousemove", "--sync", "13", "16", "click", "1"});
    QThread::msleep(300);
    EXPECT_EQ(Output("xdotool", {"getactivewindow"}), front);
    other.kill();
    other.waitForFinished();
}

TEST_F(BarDockX11Test, ClickOnAShortcutLaunchesIt)
{
    ASSERT_FALSE(DockWindow().isEmpty());
    // Two group buttons, the empty one and the separator (3 x 26 + 8 px),
    // then the first shortcut.
    Output("xdotool", {"mousemove", "--sync", "99", "16", "click", "1"});
    QElapsedTimer clock;
    clock.start();
    while (!QFile::exists(marker) && clock.elapsed() < 5000)
        QThread::msleep(50);
    EXPECT_TRUE(QFile::exists(marker));
}

}  // namespace
}  // namespace orv
