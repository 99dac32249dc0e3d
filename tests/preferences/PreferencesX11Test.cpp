#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

#include <functional>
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

bool WaitFor(const std::function<bool()>& done, int ms = 15000)
{
    QElapsedTimer clock;
    clock.start();
    while (!done()) {
        if (clock.elapsed() > ms)
            return false;
        QThread::msleep(100);
    }
    return true;
}

// The real program in a program folder and a home of its own: the
// preferences dialog opened from the bar's menu, used by keyboard.
class PreferencesX11Test : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (qEnvironmentVariableIsEmpty("DISPLAY"))
            GTEST_SKIP() << "needs an X server";
        ASSERT_TRUE(dir.isValid() && home.isValid());
        const QString program = dir.filePath("orvane");
        ASSERT_TRUE(QFile::copy(qEnvironmentVariable("ORV_BIN_DIR") + "/orvane", program));
        const QString user = QString::fromLocal8Bit(getpwuid(geteuid())->pw_name);
        preferences = dir.filePath(QStringLiteral("orv_cfg_%1.dat").arg(user));
        QFile base(dir.filePath(QStringLiteral("orv_base_%1.dat").arg(user)));
        ASSERT_TRUE(base.open(QIODevice::WriteOnly));
        base.write("[GROUPS]\nGROUPSVALUE=1\nGROUP1SHORTCUTS=0\n[GROUP1]\nGROUPNAME=One\n");
        base.close();

        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("XDG_RUNTIME_DIR", home.path());
        environment.insert("HOME", home.path());
        environment.insert("XDG_CONFIG_HOME", home.filePath("config"));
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

    QStringList Windows(const QStringList& how)
    {
        return Output("xdotool", QStringList{"search", "--onlyvisible", "--pid", QString::number(bar.processId())} + how)
            .split('\n', Qt::SkipEmptyParts);
    }

    QString DockWindow()
    {
        QString dock;
        WaitFor([&] {
            for (const QString& window : Windows({}))
                if (Output("xprop", {"-id", window, "_NET_WM_WINDOW_TYPE"}).contains("_NET_WM_WINDOW_TYPE_DOCK"))
                    dock = window;
            return !dock.isEmpty();
        });
        return dock;
    }

    QList<long> Strut(const QString& window)
    {
        return Numbers(Output("xprop", {"-id", window, "_NET_WM_STRUT_PARTIAL"}));
    }

    QString Stored(const QString& key)
    {
        QFile file(preferences);
        if (!file.open(QIODevice::ReadOnly))
            return {};
        static const QRegularExpression line(QStringLiteral("^(\\w+)=(.*)$"), QRegularExpression::MultilineOption);
        for (const auto& match : line.globalMatch(QString::fromUtf8(file.readAll())))
            if (match.captured(1) == key)
                return match.captured(2).trimmed();
        return {};
    }

    QTemporaryDir dir;
    QTemporaryDir home;
    QString preferences;
    QProcess bar;
};

TEST_F(PreferencesX11Test, BottomAlignSetInTheDialogDocksTheBarAtTheBottomWhenItCloses)
{
    const QString dock = DockWindow();
    ASSERT_FALSE(dock.isEmpty()) << "no dock window appeared";
    ASSERT_TRUE(WaitFor([&] { return Strut(dock).size() == 12 && Strut(dock)[2] > 0; }));
    const QList<long> root = Numbers(Output("xdotool", {"getdisplaygeometry"}).prepend("="));
    ASSERT_EQ(root.size(), 2);

    // The bar's menu from its background, then its first item.
    Output("xdotool", {"mousemove", "--sync", QString::number(root[0] - 60), "16", "click", "3"});
    QThread::msleep(500);
    Output("xdotool", {"key", "--delay", "150", "Down", "Return"});
    QString dialog;
    ASSERT_TRUE(WaitFor([&] {
        dialog = Windows({"--name", "^Preferences$"}).value(0);
        return !dialog.isEmpty();
    })) << "the preferences dialog did not open";
    Output("xdotool", {"windowactivate", "--sync", dialog});
    QThread::msleep(300);
    // The tree has the focus: down to "Main Panel", then along its boxes to
    // "Bottom align".
    Output("xdotool", {"key", "--delay", "120", "Down", "Down", "Down", "Down", "Down"});
    Output("xdotool", {"key", "--delay", "120", "Tab", "Tab", "Tab", "Tab", "Tab", "Tab", "space"});
    ASSERT_TRUE(WaitFor([&] { return Stored("BottomAlign") == "1"; }, 5000)) << "Bottom align was not set";
    // Nothing reaches the bar while the dialog is open.
    QThread::msleep(300);
    EXPECT_GT(Strut(dock).value(2), 0);

    Output("xdotool", {"key", "Escape"});
    ASSERT_TRUE(WaitFor([&] { return !Windows({}).contains(dialog); })) << "the dialog did not close";
    // At the bottom edge, standing on any panel that reserves a strip there.
    QList<long> strut;
    ASSERT_TRUE(WaitFor([&] {
        strut = Strut(dock);
        return strut.size() == 12 && strut[2] == 0 && strut[3] >= 32;
    })) << Output("xprop", {"-id", dock, "_NET_WM_STRUT_PARTIAL"}).toStdString();
    // The bar may still be sliding to its new edge.
    QString geometry;
    EXPECT_TRUE(WaitFor([&] {
        geometry = Output("xdotool", {"getwindowgeometry", dock});
        return geometry.contains(QStringLiteral("Position: 0,%1").arg(root[1] - strut[3]));
    }, 5000)) << geometry.toStdString();
    EXPECT_EQ(bar.state(), QProcess::Running);
}

}  // namespace
}  // namespace orv
