/*
 * Runs the built program as a separate process with a /twk=N argument and checks its exit code,
 * which shortcut scripts ran and in what order, and the SHORTCUTnLAUNCHED values it writes back to
 * the base file. SetUp gives each test a fresh temporary folder holding a copy of the executable,
 * three scripts and the base file. Run starts the program and waits for it. Markers polls the
 * shared marker file. Launched rereads the base file. A last test starts the program with no
 * argument and checks that it keeps running offscreen.
 */
#include "store/IniFile.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

#include <pwd.h>
#include <unistd.h>

namespace orv {
namespace {

QString LoginName()
{
    // Looks up the account of the effective user, which the child process also runs under, because
    // the base file name carries this name; if there is no passwd entry it falls back to $USER.
    const passwd* entry = getpwuid(geteuid());
    return entry ? QString::fromLocal8Bit(entry->pw_name) : qEnvironmentVariable("USER");
}

// A program folder of its own: the built executable beside a base file
// whose shortcuts run scripts that append their number to one marker file.
class BatchEntryTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        program = dir.filePath("orvane");
        // QFile::copy fails if the target exists, so this relies on the fresh temporary folder; a
        // missing ORV_BIN_DIR makes the source path "/orvane" and stops the test here.
        ASSERT_TRUE(QFile::copy(qEnvironmentVariable("ORV_BIN_DIR") + "/orvane", program));
        markers = dir.filePath("markers.txt");
        // The base file written next gives group 1 no shortcuts, which the empty-group test uses,
        // and gives group 2 three FILE shortcuts whose two WAIT entries account for the 2000 ms
        // the first test expects.
        for (int n = 1; n <= 3; ++n)
            WriteScript(n);
        // Group 2: shortcut 2 hidden and delayed, shortcut 3 delayed.
        Write(dir.filePath(QStringLiteral("orv_base_%1.dat").arg(LoginName())),
              QStringLiteral("[GROUPS]\r\nGROUPSVALUE=2\r\nGROUP1SHORTCUTS=0\r\nGROUP2SHORTCUTS=3\r\n"
                             "[GROUP2]\r\n"
                             "SHORTCUT1TYPE=FILE\r\nSHORTCUT1FILE=%1/s1.sh\r\n"
                             "SHORTCUT2TYPE=FILE\r\nSHORTCUT2FILE=%1/s2.sh\r\nSHORTCUT2WAIT=1\r\n"
                             "SHORTCUT2VISIBLE=0\r\n"
                             "SHORTCUT3TYPE=FILE\r\nSHORTCUT3FILE=%1/s3.sh\r\nSHORTCUT3WAIT=1\r\n")
                  .arg(dir.path()));
    }

    static void Write(const QString& path, const QString& text)
    {
        QFile file(path);
        // ASSERT_TRUE inside a helper returns only from the helper, so SetUp goes on after a
        // failed write.
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text.toUtf8());
    }

    void WriteScript(int n)
    {
        const QString path = dir.filePath(QStringLiteral("s%1.sh").arg(n));
        // The marker path is single-quoted for the shell so a temporary path with spaces still
        // works.
        Write(path, QStringLiteral("#!/bin/sh\necho %1 >> '%2'\n").arg(n).arg(markers));
        // Owner read/write/execute lets the program execute the script file directly.
        QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }

    int Run(const QString& argument, QString* errorOutput = nullptr)
    {
        QProcess process;
        process.start(program, {argument});
        // EXPECT rather than ASSERT, so a 30 s timeout is reported and the test still reads the
        // exit state.
        EXPECT_TRUE(process.waitForFinished(30000));
        if (errorOutput)
            *errorOutput = QString::fromLocal8Bit(process.readAllStandardError());
        // A crash or kill yields -1, which cannot equal the expected codes 1 or 2.
        return process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    }

    // The marker lines once `count` scripts have written (or after 5 s).
    QStringList Markers(int count) const
    {
        QElapsedTimer clock;
        clock.start();
        QStringList lines;
        // Rereads the file every 20 ms. If fewer lines ever appear, it returns the last read after
        // 5 s; for example, Markers(3) returns {"1","2"} when one script never ran, so the
        // comparison fails.
        while (clock.elapsed() < 5000) {
            QFile file(markers);
            if (file.open(QIODevice::ReadOnly))
                lines = QString::fromUtf8(file.readAll()).split('\n', Qt::SkipEmptyParts);
            if (lines.size() >= count)
                break;
            QThread::msleep(20);
        }
        return lines;
    }

    QString Launched(int shortcut) const
    {
        return IniFile(dir.filePath(QStringLiteral("orv_base_%1.dat").arg(LoginName())))
            .readString("GROUP2", QStringLiteral("SHORTCUT%1LAUNCHED").arg(shortcut), "");
    }

    QTemporaryDir dir;
    QString program;
    QString markers;
};

TEST_F(BatchEntryTest, LaunchesEveryShortcutInOrderAfterItsDelayAndExitsWithOne)
{
    QElapsedTimer clock;
    clock.start();
    // Mixed case in "/TwK" against "/twk" in the other tests shows the switch is matched
    // case-insensitively.
    EXPECT_EQ(Run("/TwK=2"), 1);
    EXPECT_GE(clock.elapsed(), 2000) << "the delays were not waited";
    // Shortcut 2 has VISIBLE=0 but must still run, and between 1 and 3.
    EXPECT_EQ(Markers(3), (QStringList{"1", "2", "3"}));
    for (int shortcut = 1; shortcut <= 3; ++shortcut)
        EXPECT_EQ(Launched(shortcut), "1") << shortcut;
    EXPECT_FALSE(QFile::exists(dir.filePath("orv.log"))) << "the log is off by default";
}

TEST_F(BatchEntryTest, EmptyGroupLaunchesNothing)
{
    EXPECT_EQ(Run("/twk=1"), 1);
    // Gives a wrongly started script time to write before the file is checked.
    QThread::msleep(200);
    EXPECT_FALSE(QFile::exists(markers));
}

TEST_F(BatchEntryTest, BadGroupNumberIsReportedAndLaunchesNothing)
{
    // A non-number, 128, and an empty number must each give exit code 2 and name the argument on
    // stderr.
    for (const char* argument : {"/twk=abc", "/twk=128", "/twk="}) {
        QString errorOutput;
        EXPECT_EQ(Run(argument, &errorOutput), 2) << argument;
        EXPECT_TRUE(errorOutput.contains(argument)) << errorOutput.toStdString();
    }
    QThread::msleep(200);
    EXPECT_FALSE(QFile::exists(markers));
    EXPECT_EQ(Launched(1), "");
}

TEST_F(BatchEntryTest, NormalStartRunsWithoutAnX11Session)
{
    QTemporaryDir runtime;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("QT_QPA_PLATFORM", "offscreen");
    environment.insert("XDG_RUNTIME_DIR", runtime.path());
    QProcess bar;
    bar.setProcessEnvironment(environment);
    bar.start(program, {});
    ASSERT_TRUE(bar.waitForStarted());
    // waitForFinished returning false after 1.5 s means the bar is still running; if it exits
    // early, its stderr is shown.
    EXPECT_FALSE(bar.waitForFinished(1500)) << bar.readAllStandardError().toStdString();
    bar.kill();
    bar.waitForFinished();
    EXPECT_FALSE(QFile::exists(markers)) << "a normal start launched something";
}

}  // namespace
}  // namespace orv
