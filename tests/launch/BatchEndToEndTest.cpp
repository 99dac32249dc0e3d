// A batch launch of a real base file with the real launch services, and
// through the program itself: the shortcuts start small scripts that leave
// marker files.
#include "launch/AppActions.h"
#include "launch/BatchLaunch.h"
#include "launch/LaunchEngine.h"
#include "platform/SystemInfo.h"
#include "platform/x11/NativeLaunchPlatform.h"
#include "store/BaseFile.h"
#include "store/ControlStore.h"
#include "store/FileLocations.h"
#include "store/IniFile.h"
#include "store/PreferenceKeys.h"

#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

#include <unistd.h>

namespace orv {
namespace {

// Writes its start time, working folder, arguments, session and one
// environment variable to the file named by its first argument.
const QByteArray kMarkerScript = R"(#!/bin/sh
out=$1
shift
{
  date +%s.%N
  pwd
  echo "$#"
  for a in "$@"; do echo "$a"; done
  cut -d' ' -f6 /proc/$$/stat
  echo "${DESKTOP_AUTOSTART_ID-unset}"
} > "$out.part" && mv "$out.part" "$out"
)";

// Seconds since the epoch, as the scripts write them.
double Now() { return double(QDateTime::currentMSecsSinceEpoch()) / 1000.0; }

QStringList WaitForMarker(const QString& path)
{
    QElapsedTimer waited;
    waited.start();
    while (!QFile::exists(path) && waited.elapsed() < 10000)
        QThread::msleep(10);
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.readAll()).split('\n', Qt::SkipEmptyParts);
}

class BatchEndToEnd : public ::testing::Test {
protected:
    void SetUp() override
    {
        files = {program.path(), platform::PosixSystemInfo().GetUserName()};
        script = program.filePath("marker.sh");
        QFile file(script);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(kMarkerScript);
        file.close();
        file.setPermissions(file.permissions() | QFile::ExeOwner);
        QDir(program.path()).mkdir("work");

        IniFile base(files.base());
        base.writeString("GROUPS", "GROUP3SHORTCUTS", "4");
        auto set = [&](int s, const char* key, const QString& value) {
            WriteShortcutString(base, 3, OrvNumber(s), key, value);
        };
        set(1, "TYPE", "FILE");
        set(1, "FILE", script);
        set(1, "PARAMETERS", QString("\"%1\" \"two words\" plain").arg(marks.filePath("one")));
        set(1, "DIR", program.filePath("work"));
        set(2, "TYPE", "FILE");
        set(2, "FILE", script);
        set(2, "PARAMETERS", marks.filePath("two"));
        set(2, "WAIT", "1");
        set(3, "TYPE", "SEPARATOR");
        set(4, "FILE", script);  // no TYPE: a file launch all the same
        set(4, "PARAMETERS", marks.filePath("four"));
        set(4, "VISIBLE", "0");
        TAHMControlStore(files.preferences()).WriteBool(pref::Logs, true);
    }

    // What the batch of group 3 leaves behind.
    void ExpectEveryShortcutStarted(double batchStart)
    {
        const IniFile base(files.base());
        const QStringList one = WaitForMarker(marks.filePath("one"));
        const QStringList two = WaitForMarker(marks.filePath("two"));
        const QStringList four = WaitForMarker(marks.filePath("four"));
        ASSERT_EQ(one.size(), 7) << one.join('|').toStdString();
        ASSERT_EQ(two.size(), 5) << two.join('|').toStdString();
        ASSERT_EQ(four.size(), 5) << four.join('|').toStdString();

        // Parameters split like a command line, the working folder honoured, and
        // without one the script's own folder.
        EXPECT_EQ(one.mid(1, 4), (QStringList{program.filePath("work"), "2", "two words", "plain"}));
        EXPECT_EQ(two.at(1), program.path());
        // Its own session, and the bar's start id not passed on.
        EXPECT_NE(one.at(5).toLongLong(), static_cast<long long>(::getsid(0)));
        EXPECT_EQ(one.at(6), "unset");
        // The second shortcut waited its second (the first may start late,
        // but never the second early).
        EXPECT_LT(one.at(0).toDouble(), two.at(0).toDouble());
        EXPECT_GE(two.at(0).toDouble() - batchStart, 1.0);

        for (int s = 1; s <= 4; ++s)
            EXPECT_EQ(ReadShortcutInteger(base, 3, OrvNumber(s), "LAUNCHED", 0), 1) << s;

        QFile logFile(files.launchLog());
        ASSERT_TRUE(logFile.open(QIODevice::ReadOnly));
        const QString log = QString::fromUtf8(logFile.readAll());
        const QString rule(59, '=');
        const QString entry = QRegularExpression::escape(rule + "\r\n") + "Time: [^\r\n]+\r\nDate: [^\r\n]+\r\n\r\n" +
                        "Group: 3\r\nShortcut: %1\r\nLaunched: %2\r\n" + QRegularExpression::escape(rule + "\r\n") + "\r\n";
        const QString escapedScript = QRegularExpression::escape(script);
        auto entryOf = [&](int s, const QString& launched) { return entry.arg(QString::number(s), launched); };
        const QRegularExpression whole("^" + entryOf(1, escapedScript) + entryOf(2, escapedScript) +
                                       entryOf(3, "") + entryOf(4, "") + "$");
        EXPECT_TRUE(whole.match(log).hasMatch()) << log.toStdString();
    }

    QTemporaryDir program, marks;
    FileLocations files;
    QString script;
};

TEST_F(BatchEndToEnd, StartsEveryShortcutInOrderAfterItsDelay)
{
    qputenv("DESKTOP_AUTOSTART_ID", "bar-only");
    IniFile base(files.base());
    const TAHMControlStore preferences(files.preferences());
    const auto platform = platform::CreateNativeLaunchPlatform();
    AppActions actions;
    LaunchEngine engine(base, preferences, files, *platform, actions);
    BatchLaunchHooks hooks;
    hooks.launch = [&](OrvNumber g, OrvNumber s) { engine.LaunchShortcut(g, s); };
    QStringList reports;
    hooks.report = [&](const QString& message) { reports << message; };

    const double batchStart = Now();
    EXPECT_EQ(RunBatchLaunch("/TWK=3", base, hooks), 1);
    EXPECT_TRUE(reports.isEmpty()) << reports.join('\n').toStdString();

    ExpectEveryShortcutStarted(batchStart);
}

TEST_F(BatchEndToEnd, TheProgramRunsTheBatchAndEndsWithCodeOne)
{
    // The program keeps its data beside itself: a copy in the test's folder.
    const QString orvane = program.filePath("orvane");
    ASSERT_TRUE(QFile::copy(qEnvironmentVariable("ORV_BIN_DIR") + "/orvane", orvane));
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove("DISPLAY");  // a batch needs no display
    environment.insert("DESKTOP_AUTOSTART_ID", "bar-only");
    QProcess run;
    run.setProcessEnvironment(environment);

    run.start(orvane, {"/twk=1000"});
    ASSERT_TRUE(run.waitForFinished(20000));
    EXPECT_EQ(run.exitCode(), 2);
    EXPECT_TRUE(run.readAllStandardError().contains("/twk=1000"));
    EXPECT_FALSE(QFile::exists(files.launchLog()));

    const double batchStart = Now();
    run.start(orvane, {"/twk=3"});
    ASSERT_TRUE(run.waitForFinished(20000));
    EXPECT_EQ(run.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(run.exitCode(), 1);
    ExpectEveryShortcutStarted(batchStart);
}

}  // namespace
}  // namespace orv
