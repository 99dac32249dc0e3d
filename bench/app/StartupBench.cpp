// Start-up of the real bar (exec to its window managed on screen) against a
// bare frameless Qt window, its resident memory once up, and its processor
// use while idle. Runs on a private X server with a window manager, as a
// desktop session (tray host and session bus) and as a bare one; skipped
// where no X server can be started.
#include "BaseGenerator.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QSet>
#include <QTemporaryDir>
#include <QThread>

#include <benchmark/benchmark.h>

#include <pwd.h>
#include <unistd.h>

#include <algorithm>
#include <memory>
#include <vector>

namespace orv {
namespace {

constexpr int kWaitMs = 15000;

// Xvfb and openbox, started by the project's script and ended when the
// benchmark program ends; as a desktop also the tint2 tray host and a
// session bus, which every desktop session has: without one, each Qt program
// searches for a bus through the X server when its first window is shown.
class PrivateDisplay {
public:
    explicit PrivateDisplay(bool desktop)
    {
        const QString session =
            desktop ? QStringLiteral("BUS=$(dbus-daemon --session --fork --print-address=1 "
                                     "--print-pid=1) && ")
                    : QStringLiteral("kill $TRAY_PID; TRAY_PID=; BUS=; ");
        shell_.start("bash", {"-c", QStringLiteral("source '%1/scripts/xenv.sh' && xenv_start "
                                                   "1280x800x24 openbox && %2echo \"$DISPLAY\" && "
                                                   "echo \"$BUS\" | head -n1 && read -r _; "
                                                   "[ -n \"$BUS\" ] && kill \"$(echo \"$BUS\" | "
                                                   "tail -n1)\"; xenv_stop")
                                        .arg(ORV_SOURCE_DIR, session)});
        for (QString* line : {&display_, &bus_})
            if (shell_.canReadLine() || shell_.waitForReadyRead(kWaitMs))
                *line = QString::fromLocal8Bit(shell_.readLine()).trimmed();
        // The tray host needs a moment before programs can dock icons in it.
        QThread::msleep(1000);
    }
    ~PrivateDisplay()
    {
        shell_.write("\n");
        shell_.closeWriteChannel();
        if (!shell_.waitForFinished(5000))
            shell_.kill();
    }
    const QString& Display() const { return display_; }
    // The session bus's address; empty without one.
    const QString& Bus() const { return bus_; }

private:
    QProcess shell_;
    QString display_;
    QString bus_;
};

PrivateDisplay& Display(bool desktop = true)
{
    static PrivateDisplay asDesktop(true);
    static PrivateDisplay bareSession(false);
    return desktop ? asDesktop : bareSession;
}

// Program folder with the bar and its shipped files, and a base of groups
// of shortcuts (20 of 30 like a real one unless told); with infoBlocks, all
// six info blocks shown (the clock analog, the host name with its address).
class ProgramFolder {
public:
    explicit ProgramFolder(int groups = 20, int shortcuts = 30, bool infoBlocks = false)
    {
        const QString bin = qEnvironmentVariable("ORV_BIN_DIR");
        QFile::copy(bin + "/orvane", dir_.filePath("orvane"));
        QDir().mkpath(dir_.filePath("icons"));
        for (const QString& name : QDir(bin + "/icons").entryList(QDir::Files))
            QFile::copy(bin + "/icons/" + name, dir_.filePath("icons/" + name));
        QFile::copy(bin + "/orv_commands.dat", dir_.filePath("orv_commands.dat"));
        const passwd* entry = getpwuid(geteuid());
        bench::WriteGeneratedBase(dir_.filePath(QStringLiteral("orv_base_%1.dat").arg(entry->pw_name)),
                                  dir_.path(), groups, shortcuts, 16);
        if (infoBlocks) {
            Write(QStringLiteral("orv_ib_%1.dat").arg(entry->pw_name),
                  "[Main]\r\nItem1Active=1\r\nItem2Active=1\r\nItem3Active=1\r\n"
                  "Item4Active=1\r\nItem5Active=1\r\nItem6Active=1\r\n");
            Write(QStringLiteral("orv_ib_cfg_%1.dat").arg(entry->pw_name),
                  "[ORV]\r\nClockStyle=Analog\r\nUPText=Up:\r\nHNHost=1\r\nHNUser=1\r\nHNIP=1\r\n");
            Write(QStringLiteral("orv_elist_%1.dat").arg(entry->pw_name), "ls\r\nxterm\r\n");
        }
    }
    QString Program() const { return dir_.filePath("orvane"); }

private:
    void Write(const QString& name, const QByteArray& bytes)
    {
        QFile file(dir_.filePath(name));
        if (file.open(QIODevice::WriteOnly))
            file.write(bytes);
    }
    QTemporaryDir dir_;
};

// Watches the window manager's list of managed windows for one that was not
// in it when the watch began. Windows are told apart by their ids rather
// than counted: a window of the previous start may leave the list while the
// watch begins, and a count would then see the new one merely restore it.
class ClientListSpy {
public:
    explicit ClientListSpy(const QProcessEnvironment& environment) : environment_(environment)
    {
        spy_.setProcessEnvironment(environment);
        spy_.start("stdbuf", {"-oL", "xprop", "-root", "-spy", "_NET_CLIENT_LIST"});
        spy_.waitForReadyRead(kWaitMs);
        known_ = Ids(spy_.readAll());
        // xprop prints the list before it asks for changes; a window that
        // came in between would go unseen.
        QThread::msleep(50);
    }
    ~ClientListSpy()
    {
        spy_.kill();
        spy_.waitForFinished();
    }
    // Waits until a new window is in the list; false after kWaitMs.
    bool WaitForNewWindow()
    {
        QElapsedTimer clock;
        clock.start();
        while (clock.elapsed() < kWaitMs) {
            if (!spy_.waitForReadyRead(kPollMs)) {
                // On a busy machine the window may have come in before
                // xprop asked for changes: look at the list itself.
                if (HasNew(CurrentList()))
                    return true;
                continue;
            }
            while (spy_.canReadLine()) {
                if (HasNew(spy_.readLine()))
                    return true;
            }
        }
        return false;
    }

private:
    static constexpr int kPollMs = 250;

    // The window ids of xprop's last line.
    static QSet<QByteArray> Ids(const QByteArray& lines)
    {
        const QByteArray last = lines.trimmed().split('\n').last();
        QSet<QByteArray> ids;
        for (const QByteArray& field : last.mid(last.indexOf('#') + 1).split(','))
            if (const QByteArray id = field.trimmed(); id.startsWith("0x"))
                ids.insert(id);
        return ids;
    }
    bool HasNew(const QByteArray& lines) const
    {
        const QSet<QByteArray> ids = Ids(lines);
        return std::any_of(ids.cbegin(), ids.cend(),
                           [this](const QByteArray& id) { return !known_.contains(id); });
    }
    QByteArray CurrentList() const
    {
        QProcess xprop;
        xprop.setProcessEnvironment(environment_);
        xprop.start("xprop", {"-root", "_NET_CLIENT_LIST"});
        xprop.waitForFinished(kWaitMs);
        return xprop.readAllStandardOutput();
    }
    QProcessEnvironment environment_;
    QProcess spy_;
    QSet<QByteArray> known_;
};

QProcessEnvironment ChildEnvironment(const QString& runtimeDir, bool desktop)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove("QT_QPA_PLATFORM");
    environment.insert("DISPLAY", Display(desktop).Display());
    environment.remove("DBUS_SESSION_BUS_ADDRESS");
    if (!Display(desktop).Bus().isEmpty())
        environment.insert("DBUS_SESSION_BUS_ADDRESS", Display(desktop).Bus());
    environment.insert("XDG_RUNTIME_DIR", runtimeDir);
    return environment;
}

qint64 ResidentKilobytes(qint64 pid)
{
    QFile status(QStringLiteral("/proc/%1/status").arg(pid));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').first().toLongLong();
    return 0;
}

// Times the process's threads were switched in, each a wake-up.
qint64 ContextSwitches(qint64 pid)
{
    qint64 switches = 0;
    const QDir tasks(QStringLiteral("/proc/%1/task").arg(pid));
    for (const QString& task : tasks.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile status(tasks.filePath(task + "/status"));
        if (!status.open(QIODevice::ReadOnly))
            continue;
        for (const QByteArray& line : status.readAll().split('\n'))
            if (line.contains("ctxt_switches:"))
                switches += line.mid(line.indexOf(':') + 1).trimmed().toLongLong();
    }
    return switches;
}

qint64 CpuTicks(qint64 pid)
{
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly))
        return 0;
    const QByteArray text = stat.readAll();
    // Fields after the command name (which may hold spaces): utime is the
    // 12th and stime the 13th of them.
    const QList<QByteArray> fields = text.mid(text.lastIndexOf(')') + 2).split(' ');
    return fields.size() > 12 ? fields[11].toLongLong() + fields[12].toLongLong() : 0;
}

// Starts program and waits until the window manager manages its window.
// Returns the elapsed time in seconds, or a negative value on failure.
double StartAndWaitForWindow(QProcess& process, const QString& program, bool desktop = true)
{
    QTemporaryDir runtime;
    const QProcessEnvironment environment = ChildEnvironment(runtime.path(), desktop);
    ClientListSpy spy(environment);
    process.setProcessEnvironment(environment);
    QElapsedTimer clock;
    clock.start();
    process.start(program, {});
    if (!spy.WaitForNewWindow())
        return -1;
    return double(clock.nsecsElapsed()) / 1e9;
}

void Stop(QProcess& process)
{
    process.terminate();
    if (!process.waitForFinished(5000))
        process.kill();
    process.waitForFinished();
}

bool HaveDisplay(benchmark::State& state, bool desktop = true)
{
    if (Display(desktop).Display().isEmpty()) {
        state.SkipWithError("no private X server could be started");
        return false;
    }
    return true;
}

double Median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values.empty() ? 0 : values[values.size() / 2];
}

// Each iteration starts the bare window and then the bar, so both meet the
// same load on a busy machine; the iteration's time is the bar's. Arguments:
// a desktop session (1) or a bare one (0), and the base's groups and shortcuts
// per group.
void BM_StartupBarAgainstBareWindow(benchmark::State& state)
{
    const bool desktop = state.range(0) != 0;
    if (!HaveDisplay(state, desktop))
        return;
    ProgramFolder folder(int(state.range(1)), int(state.range(2)));
    const QString bare = qEnvironmentVariable("ORV_BIN_DIR") + "/../bench/bare_window";
    std::vector<double> barTimes, bareTimes;
    qint64 barResident = 0, bareResident = 0;
    for (auto _ : state) {
        double seconds[2] = {};
        qint64 resident[2] = {};
        const QString programs[2] = {bare, folder.Program()};
        for (int i = 0; i < 2; ++i) {
            QProcess process;
            seconds[i] = StartAndWaitForWindow(process, programs[i], desktop);
            resident[i] = ResidentKilobytes(process.processId());
            Stop(process);
            if (seconds[i] < 0) {
                state.SkipWithError(i == 0 ? "the bare window did not appear"
                                           : "the bar's window did not appear");
                return;
            }
        }
        bareTimes.push_back(seconds[0] * 1000);
        barTimes.push_back(seconds[1] * 1000);
        bareResident = resident[0];
        barResident = resident[1];
        state.SetIterationTime(seconds[1]);
    }
    const double barMs = Median(barTimes), bareMs = Median(bareTimes);
    state.counters["bar_median_ms"] = barMs;
    state.counters["bare_median_ms"] = bareMs;
    state.counters["ratio"] = bareMs > 0 ? barMs / bareMs : 0;
    state.counters["bar_resident_MB"] = double(barResident) / 1024.0;
    state.counters["bare_resident_MB"] = double(bareResident) / 1024.0;
}
BENCHMARK(BM_StartupBarAgainstBareWindow)
    ->ArgNames({"desktop", "groups", "shortcuts"})
    ->Args({0, 20, 30})
    ->Args({1, 20, 30})
    ->Args({1, 127, 127})
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(7);

// Processor time the running bar takes over idle seconds, as a share of one
// core, and how often its threads wake. Arg: no info blocks (0), all six with
// the analog clock (1).
void BM_IdleBarCpu(benchmark::State& state)
{
    if (!HaveDisplay(state))
        return;
    ProgramFolder folder(20, 30, state.range(0) != 0);
    for (auto _ : state) {
        QProcess process;
        if (StartAndWaitForWindow(process, folder.Program()) < 0) {
            Stop(process);
            state.SkipWithError("the bar did not appear");
            return;
        }
        QThread::msleep(1000);
        const qint64 before = CpuTicks(process.processId());
        const qint64 switchesBefore = ContextSwitches(process.processId());
        QElapsedTimer clock;
        clock.start();
        QThread::msleep(state.range(0) != 0 ? 10000 : 5000);
        const qint64 ticks = CpuTicks(process.processId()) - before;
        const qint64 switches = ContextSwitches(process.processId()) - switchesBefore;
        const double seconds = double(clock.nsecsElapsed()) / 1e9;
        state.counters["idle_cpu_percent"] =
            100.0 * double(ticks) / double(sysconf(_SC_CLK_TCK)) / seconds;
        state.counters["wakeups_per_s"] = double(switches) / seconds;
        Stop(process);
    }
}
BENCHMARK(BM_IdleBarCpu)->Arg(0)->Arg(1)->Iterations(1)->Unit(benchmark::kMillisecond);

// Start-up and resident memory of the bar with all six info blocks against
// the same bar without them, started in turn.
void BM_StartupInfoBlocksAgainstNone(benchmark::State& state)
{
    if (!HaveDisplay(state))
        return;
    ProgramFolder none(20, 30, false), all(20, 30, true);
    std::vector<double> times[2];
    qint64 resident[2] = {};
    for (auto _ : state) {
        const ProgramFolder* folders[2] = {&none, &all};
        double seconds[2] = {};
        for (int i = 0; i < 2; ++i) {
            QProcess process;
            seconds[i] = StartAndWaitForWindow(process, folders[i]->Program());
            QThread::msleep(300);  // the blocks' first ticks and lookups
            resident[i] = ResidentKilobytes(process.processId());
            Stop(process);
            if (seconds[i] < 0) {
                state.SkipWithError("a window did not appear");
                return;
            }
            times[i].push_back(seconds[i] * 1000);
        }
        state.SetIterationTime(seconds[1]);
    }
    const double noneMs = Median(times[0]), allMs = Median(times[1]);
    state.counters["none_median_ms"] = noneMs;
    state.counters["blocks_median_ms"] = allMs;
    state.counters["ratio"] = noneMs > 0 ? allMs / noneMs : 0;
    state.counters["none_resident_MB"] = double(resident[0]) / 1024.0;
    state.counters["blocks_resident_MB"] = double(resident[1]) / 1024.0;
}
BENCHMARK(BM_StartupInfoBlocksAgainstNone)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(7);

}  // namespace
}  // namespace orv
