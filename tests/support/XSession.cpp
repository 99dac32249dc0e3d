/*
 * Starts and tears down a private X session and offers probes built on xprop and xwininfo. The
 * constructor makes a scratch home, starts Xvfb and learns its display number through a pipe, and
 * exports DISPLAY and the xcb platform. It then starts openbox and waits until openbox announces
 * itself on the root window. The destructor stops the panel, the window manager and the server in
 * that order, then deletes the home. Spawn and Stop track each child by pid, with -1 meaning not
 * running; WaitFor and Spin pump Qt events while they wait.
 */
#include "tests/support/XSession.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QProcess>
#include <QRegularExpression>
#include <QThread>

#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace orv::test {

XSession::XSession(bool withPanel, bool onSecondScreen)
{
    char scratch[] = "/tmp/orv-xsession-XXXXXX";
    // Every early return leaves ok_ false, so Ok() reports the failure.
    if (!::mkdtemp(scratch))
        return;
    home_ = scratch;

    int fds[2];
    if (::pipe(fds) != 0)
        return;
    // Xvfb writes its display number, followed by a newline, to this inherited descriptor.
    const QByteArray fd = QByteArray::number(fds[1]);
    std::vector<QByteArray> server{"Xvfb", "-displayfd", fd, "-screen", "0", "1280x800x24"};
    if (onSecondScreen)
        server.insert(server.end(), {"-screen", "1", "1024x768x24"});
    server.insert(server.end(), {"-nolisten", "tcp", "-noreset"});
    xvfb_ = Spawn(server, false);
    ::close(fds[1]);
    // The parent closed its write end just above, so read sees end of file rather than hanging if
    // Xvfb exits without writing.
    QByteArray number;
    char c;
    while (::read(fds[0], &c, 1) == 1 && c != '\n')
        number.append(c);
    ::close(fds[0]);
    if (number.isEmpty())
        return;
    // A server that reports number 5 yields ":5", or ":5.1" with two screens, so clients land on
    // the second screen.
    display_ = QStringLiteral(":") + QString::fromLatin1(number) + (onSecondScreen ? ".1" : "");
    ::setenv("DISPLAY", display_.toLatin1().constData(), 1);
    ::setenv("QT_QPA_PLATFORM", "xcb", 1);
    // A plain X11 session, whatever session the tests were started from.
    ::unsetenv("WAYLAND_DISPLAY");
    ::unsetenv("XDG_SESSION_TYPE");

    // openbox and tint2 get the scratch HOME; Xvfb does not.
    wm_ = Spawn({"openbox", "--sm-disable"}, true);
    const QDeadlineTimer deadline(10000);
    while (!deadline.hasExpired()) {
        // The window manager counts as up once the root window carries _NET_SUPPORTING_WM_CHECK.
        if (Run(QStringLiteral("xprop"), {"-root", "_NET_SUPPORTING_WM_CHECK"}).contains("window id"))
            break;
        QThread::msleep(50);
    }
    if (withPanel)
        StartPanel();
    // The deadline is read after StartPanel, so time spent waiting for the panel also counts
    // against the window manager's ten seconds.
    ok_ = !deadline.hasExpired();
}

XSession::~XSession()
{
    Stop(panel_);
    Stop(wm_);
    Stop(xvfb_);
    if (!home_.isEmpty())
        QProcess::execute(QStringLiteral("rm"), {"-rf", QString::fromLocal8Bit(home_)});
}

void XSession::StartPanel()
{
    // A running panel is left alone, so repeated calls do nothing.
    if (panel_ > 0)
        return;
    panel_ = Spawn({"tint2"}, true);
    const QDeadlineTimer deadline(10000);
    // Up once its panel is managed: a client whose strut is tint2's.
    auto managed = [] {
        const QString clients = Run(QStringLiteral("xprop"), {"-root", "_NET_CLIENT_LIST"});
        const int hash = clients.indexOf('#');
        if (hash < 0)
            return false;
        for (const QString& id : clients.mid(hash + 1).split(',', Qt::SkipEmptyParts)) {
            const auto strut = CardinalProperty(id.trimmed(), "_NET_WM_STRUT_PARTIAL");
            // Twelve strut values with the bottom one (index 3) at 30 identify tint2's 30-pixel
            // bottom panel.
            if (strut.size() == 12 && strut[3] == 30)
                return true;
        }
        return false;
    };
    // Returns after ten seconds whether or not the panel appeared.
    while (!deadline.hasExpired() && !managed())
        QThread::msleep(50);
}

void XSession::StopPanel()
{
    Stop(panel_);
}

pid_t XSession::Spawn(const std::vector<QByteArray>& argv, bool scratchHome)
{
    const pid_t pid = ::fork();
    if (pid == 0) {
        if (scratchHome)
            ::setenv("HOME", home_.constData(), 1);
        // The child's output and errors go to /dev/null; stdin stays inherited.
        const int devnull = ::open("/dev/null", O_RDWR);
        ::dup2(devnull, STDOUT_FILENO);
        ::dup2(devnull, STDERR_FILENO);
        std::vector<char*> args;
        for (const QByteArray& a : argv)
            args.push_back(const_cast<char*>(a.constData()));
        // execvp needs the null terminator; if exec fails, the child leaves through _exit(127)
        // without running the parent's exit handlers.
        args.push_back(nullptr);
        ::execvp(args[0], args.data());
        ::_exit(127);
    }
    return pid;
}

void XSession::Stop(pid_t& pid)
{
    if (pid <= 0)
        return;
    ::kill(pid, SIGTERM);
    ::waitpid(pid, nullptr, 0);
    // Reset so that a second Stop, such as StopPanel followed by the destructor, does nothing.
    pid = -1;
}

QString Run(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.start(program, arguments);
    // Waits at most ten seconds and returns whatever output arrived by then; a program that fails
    // to start yields an empty string.
    process.waitForFinished(10000);
    return QString::fromLocal8Bit(process.readAllStandardOutput());
}

std::vector<long long> CardinalProperty(const QString& window, const QString& property)
{
    const QStringList target =
        window == QLatin1String("root") ? QStringList{"-root"} : QStringList{"-id", window};
    const QString out = Run(QStringLiteral("xprop"), target + QStringList{"-notype", property});
    std::vector<long long> values;
    const int eq = out.indexOf('=');
    if (eq < 0)
        return values;
    // Turns "_NET_WM_STRUT_PARTIAL = 0, 0, 0, 30" into 0, 0, 0, 30; base 0 also accepts hex with a
    // 0x prefix, and parts that do not parse are dropped.
    for (const QString& part : out.mid(eq + 1).split(',', Qt::SkipEmptyParts)) {
        bool ok = false;
        const long long v = part.trimmed().toLongLong(&ok, 0);
        if (ok)
            values.push_back(v);
    }
    return values;
}

QString TextProperty(const QString& window, const QString& property)
{
    const QString out =
        Run(QStringLiteral("xprop"), {"-id", window, "-notype", property}).trimmed();
    const int eq = out.indexOf('=');
    return eq < 0 ? QString() : out.mid(eq + 1).trimmed();
}

QRect WindowGeometry(const QString& window)
{
    const QString out = Run(QStringLiteral("xwininfo"), {"-id", window});
    auto field = [&](const char* name) {
        const QRegularExpression re(QString::fromLatin1(name) + QStringLiteral(":\\s*(-?\\d+)"));
        // A field missing from the output gives an empty capture, which becomes 0.
        return re.match(out).captured(1).toInt();
    };
    return QRect(field("Absolute upper-left X"), field("Absolute upper-left Y"), field("Width"),
                 field("Height"));
}

bool WaitFor(const std::function<bool()>& done, int ms)
{
    const QDeadlineTimer deadline(ms);
    while (!done()) {
        if (deadline.hasExpired())
            return false;
        // Unlike Eventually, this pumps Qt events between checks, so conditions that depend on
        // this process's own event handling can come true.
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        QThread::msleep(10);
    }
    return true;
}

void Spin(int ms)
{
    // The condition never holds, so Spin always waits the full ms while processing events.
    WaitFor([] { return false; }, ms);
}

}  // namespace orv::test
