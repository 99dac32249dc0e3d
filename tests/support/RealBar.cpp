/*
 * Provides helpers that drive the real program and inspect its X windows through xdotool and
 * xprop, plus the RealBarTest fixture. SetUp copies the built program into a temporary folder,
 * then hands over to Prepare. Start runs that copy with XDG_RUNTIME_DIR pointed at a private
 * folder. Windows, WindowWith and DockWindow find its windows by process id and poll with
 * Eventually, because the windows appear asynchronously. TearDown stops the process.
 */
#include "tests/support/RealBar.h"
#include "tests/support/XSession.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QThread>

#include <pwd.h>
#include <unistd.h>

namespace orv::test {

QString Output(const QString& program, const QStringList& arguments)
{
    return Run(program, arguments).trimmed();
}

bool Eventually(const std::function<bool()>& done, int ms)
{
    // Polls without processing Qt events, so it suits conditions brought about by other processes.
    // done runs at least once, and false is returned only after a check that found the time past
    // ms.
    QElapsedTimer clock;
    clock.start();
    while (!done()) {
        if (clock.elapsed() > ms)
            return false;
        QThread::msleep(50);
    }
    return true;
}

QSize ScreenSize()
{
    const QStringList size = Output("xdotool", {"getdisplaygeometry"}).split(' ');
    // Output that is not exactly two space-separated fields yields an invalid QSize.
    return size.size() == 2 ? QSize(size[0].toInt(), size[1].toInt()) : QSize();
}

QRect Geometry(const QString& window)
{
    const QString text = Output("xdotool", {"getwindowgeometry", window});
    // DotMatchesEverything lets the match span the lines between Position and Geometry; the
    // pattern is static, so it is built only once.
    static const QRegularExpression pattern(QStringLiteral("Position: (-?\\d+),(-?\\d+).*Geometry: (\\d+)x(\\d+)"),
                                            QRegularExpression::DotMatchesEverythingOption);
    const auto match = pattern.match(text);
    if (!match.hasMatch())
        return {};
    return QRect(match.captured(1).toInt(), match.captured(2).toInt(), match.captured(3).toInt(),
                 match.captured(4).toInt());
}

QString ActivateOtherWindow(QProcess& other)
{
    other.start("xmessage", {"-geometry", "+300+300", "the window in front"});
    if (!other.waitForStarted())
        return {};
    QString front;
    // xmessage does not name its process on its window; its class is enough.
    Eventually([&] {
        // Only the first matching window is kept; the result of Eventually is ignored because
        // front itself tells whether a window appeared.
        front = Output("xdotool", {"search", "--onlyvisible", "--class", "Xmessage"}).section('\n', 0, 0);
        return !front.isEmpty();
    }, 5000);
    if (!front.isEmpty())
        Output("xdotool", {"windowactivate", "--sync", front});
    return front;
}

void RealBarTest::SetUp()
{
    if (qEnvironmentVariableIsEmpty("DISPLAY"))
        GTEST_SKIP() << "needs an X server";
    ASSERT_TRUE(dir.isValid() && runtime.isValid());
    program = dir.filePath("orvane");
    // Needs ORV_BIN_DIR set; QFile::copy does not overwrite, and the fresh temporary folder holds
    // no file of that name.
    ASSERT_TRUE(QFile::copy(qEnvironmentVariable("ORV_BIN_DIR") + "/orvane", program));
    Prepare();
}

QString RealBarTest::DataFile(const QString& kind) const
{
    const QString user = QString::fromLocal8Bit(getpwuid(geteuid())->pw_name);
    return dir.filePath(QStringLiteral("orv_%1_%2.dat").arg(kind, user));
}

void RealBarTest::Write(const QString& path, const QByteArray& bytes)
{
    ASSERT_TRUE(QDir().mkpath(QFileInfo(path).absolutePath()));
    QFile file(path);
    // Write is static and returns void, so a failed assertion returns only from Write; callers
    // carry on unless they check HasFatalFailure.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
}

void RealBarTest::Start(const QProcessEnvironment& extra)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("XDG_RUNTIME_DIR", runtime.path());
    // Inserted last, so extra overrides both the system values and XDG_RUNTIME_DIR.
    environment.insert(extra);
    bar.setProcessEnvironment(environment);
    bar.start(program, {});
    ASSERT_TRUE(bar.waitForStarted());
}

void RealBarTest::Stop()
{
    if (bar.state() == QProcess::NotRunning)
        return;
    bar.terminate();
    // Allows five seconds for a clean exit after SIGTERM, then sends SIGKILL; the final wait reaps
    // the process either way.
    if (!bar.waitForFinished(5000))
        bar.kill();
    bar.waitForFinished();
}

QStringList RealBarTest::Windows(const QStringList& how) const
{
    return Output("xdotool", QStringList{"search", "--onlyvisible", "--pid", QString::number(bar.processId())} + how)
        .split('\n', Qt::SkipEmptyParts);
}

QString RealBarTest::WindowWith(const QString& property, const QString& value) const
{
    QString found;
    Eventually([&] {
        // When several windows match, the last one in xdotool's order wins.
        for (const QString& window : Windows())
            if (Output("xprop", {"-id", window, property}).contains(value))
                found = window;
        return !found.isEmpty();
    });
    return found;
}

QString RealBarTest::DockWindow() const
{
    return WindowWith("_NET_WM_WINDOW_TYPE", "_NET_WM_WINDOW_TYPE_DOCK");
}

}  // namespace orv::test
