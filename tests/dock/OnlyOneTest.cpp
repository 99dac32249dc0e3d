/*
 * Checks the single-copy guard three ways: the argument rule that lets a batch launch run beside
 * another copy, separate processes sharing a temporary lock folder, and guards built inside this
 * process. The process tests start the program named by ORV_PROBE with the lock folder as its
 * first argument. They read its first output line to see whether it got past the guard, then close
 * its input so it ends. The folder tests change XDG_RUNTIME_DIR and XDG_CONFIG_HOME for the whole
 * process and restore them at the end. The last test needs a running event loop to answer a modal
 * box.
 */
#include "shell/TacOnlyOne.h"

#include <QApplication>
#include <QDir>
#include <QMessageBox>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <csignal>
#include <sys/stat.h>
#include <unistd.h>

namespace orv {
namespace {

// An argument list, program name first, and whether MayRunBeside must let it run while another
// copy holds the guard.
struct BesideCase {
    QStringList arguments;
    bool mayRun;
};

class MayRunBesideTest : public testing::TestWithParam<BesideCase> {};

TEST_P(MayRunBesideTest, OnlyABatchLaunchRunsBesideAnotherCopy)
{
    EXPECT_EQ(TacOnlyOne::MayRunBeside(GetParam().arguments), GetParam().mayRun)
        << qPrintable(GetParam().arguments.join(' '));
}

// The cases pin the rule: the argument after the program name must begin with /twk= in any letter
// case, with any value or none. A leading space, a dash, a missing = or the flag after another
// argument all refuse, as does an empty list.
INSTANTIATE_TEST_SUITE_P(
    Arguments, MayRunBesideTest,
    testing::Values(BesideCase{{"orvane"}, false}, BesideCase{{"orvane", "/twk=2"}, true},
                    BesideCase{{"orvane", "/TWK=2"}, true}, BesideCase{{"orvane", "/Twk="}, true},
                    BesideCase{{"orvane", "/twk=abc"}, true}, BesideCase{{"orvane", "/twk"}, false},
                    BesideCase{{"orvane", " /twk=2"}, false}, BesideCase{{"orvane", "-twk=2"}, false},
                    BesideCase{{"orvane", "--x", "/twk=2"}, false}, BesideCase{{}, false}));

// Copies of a guarded program as separate processes sharing a lock folder.
class OnlyOneProcessTest : public testing::Test {
protected:
    // The lock folder goes first so every copy started here competes for the same guard. A failed
    // start is recorded as a test failure, but the process is still returned to the caller, who
    // owns it.
    std::unique_ptr<QProcess> Start(const QStringList& extra = {})
    {
        auto p = std::make_unique<QProcess>();
        p->start(qEnvironmentVariable("ORV_PROBE"), QStringList{dir.path()} + extra);
        EXPECT_TRUE(p->waitForStarted());
        return p;
    }

    // Waits up to 10 seconds for the copy to end by itself, then checks that it was not killed and
    // that it exited with exitCode. Returns the trimmed output still unread, so a copy whose
    // running line Running already consumed gives an empty string.
    static QString Output(QProcess& p, int exitCode)
    {
        EXPECT_TRUE(p.waitForFinished(10000));
        EXPECT_EQ(p.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(p.exitCode(), exitCode);
        return QString::fromLocal8Bit(p.readAllStandardOutput()).trimmed();
    }

    // True when the copy's first output within 10 seconds is exactly running. The read consumes
    // that line.
    static bool Running(QProcess& p)
    {
        return p.waitForReadyRead(10000) && p.readAllStandardOutput().trimmed() == "running";
    }

    // One lock folder for all copies of a test, removed with the fixture.
    QTemporaryDir dir;
};

TEST_F(OnlyOneProcessTest, ASecondCopyIsRefusedWithExitCodeOneAndTheFirstRunsOn)
{
    auto first = Start();
    ASSERT_TRUE(Running(*first));

    // While the first copy holds the guard, a plain second copy must print the refusal and exit
    // with 1, and the first must keep running.
    auto second = Start();
    EXPECT_EQ(Output(*second, 1), "Another copy of Orvane already runned!");
    EXPECT_EQ(first->state(), QProcess::Running);

    // A batch launch gets in beside the holder even with the flag in capitals.
    auto batch = Start({"/TWK=2"});
    EXPECT_TRUE(Running(*batch));
    batch->closeWriteChannel();
    EXPECT_EQ(Output(*batch, 0), "");

    // Closing the first copy's input ends it and frees the guard, so a third plain copy gets in.
    first->closeWriteChannel();
    EXPECT_EQ(Output(*first, 0), "");
    auto third = Start();
    EXPECT_TRUE(Running(*third));
    third->closeWriteChannel();
    third->waitForFinished();
}

TEST_F(OnlyOneProcessTest, TheGuardEndsWithACrashedCopy)
{
    auto first = Start();
    ASSERT_TRUE(Running(*first));
    ::kill(static_cast<pid_t>(first->processId()), SIGKILL);
    // SIGKILL lets no code in the copy run, so the lock can only be freed by the process ending;
    // the second copy getting in shows it was.
    ASSERT_TRUE(first->waitForFinished());
    auto second = Start();
    EXPECT_TRUE(Running(*second));
    second->closeWriteChannel();
    second->waitForFinished();
}

TEST_F(OnlyOneProcessTest, AProgramTheFirstCopyStartedDoesNotKeepTheGuard)
{
    // With --spawn-child the copy forks a child in its own session that execs sleep 30, then exits
    // with 0 at once.
    auto first = Start({"--spawn-child"});
    const QString out = Output(*first, 0);  // its child sleeps on
    ASSERT_TRUE(out.startsWith("running\nchild ")) << qPrintable(out);
    // The last space-separated word is the id: for running\nchild 4321 it is 4321, since the
    // newline is not a separator.
    const auto child = static_cast<pid_t>(out.section(' ', -1).toInt());
    // Until it has become the program it was started as, a child holds every
    // descriptor of its parent.
    QFile comm(QStringLiteral("/proc/%1/comm").arg(child));
    // Checks the command name for up to 5 seconds, so the second copy is started only after the
    // exec has happened.
    ASSERT_TRUE(QTest::qWaitFor([&] {
        comm.open(QIODevice::ReadOnly);
        const bool started = comm.readAll().trimmed() == "sleep";
        comm.close();
        return started;
    }, 5000));
    // The guard must be free while the child still lives, so the lock must not pass with the child
    // into sleep.
    auto second = Start();
    EXPECT_TRUE(Running(*second));
    second->closeWriteChannel();
    second->waitForFinished();
    // A failed parse gives 0, and kill with 0 would signal this test's whole process group, so
    // only a positive id is signalled.
    if (child > 0)
        ::kill(child, SIGTERM);
}

// The two guards here share one name and one folder inside a single process, and they must still
// exclude each other.
TEST(OnlyOneTest, TwoGuardsInOneProcessExcludeEachOther)
{
    QTemporaryDir dir;
    TacOnlyOne first(QStringLiteral("Orvane"), dir.path());
    EXPECT_FALSE(first.AnotherCopyRuns());
    // The lock file is the program name plus .lock inside the given folder.
    EXPECT_EQ(first.LockPath(), dir.filePath(QStringLiteral("Orvane.lock")));
    // This temporary guard lives only for the statement, while first still holds the lock; another
    // name uses another file and is free.
    EXPECT_TRUE(TacOnlyOne(QStringLiteral("Orvane"), dir.path()).AnotherCopyRuns());
    EXPECT_FALSE(TacOnlyOne(QStringLiteral("Other"), dir.path()).AnotherCopyRuns());
}

// A guard that cannot be made is not another copy, but the program does
// not run unguarded either: it says why and ends.
TEST(OnlyOneTest, AGuardThatCannotBeMadeFailsClosed)
{
    // The folder does not exist, so no lock file can be created in it.
    TacOnlyOne guard(QStringLiteral("Orvane"), QStringLiteral("/nonexistent/folder"));
    EXPECT_FALSE(guard.AnotherCopyRuns());
    // With no lock there is no path. The reason, with the system's error text, is in Problem, so a
    // caller must check Problem as well as AnotherCopyRuns.
    EXPECT_TRUE(guard.LockPath().isEmpty());
    EXPECT_EQ(guard.Problem(), "Orvane cannot make sure that only one copy of it runs: "
                               "/nonexistent/folder/Orvane.lock cannot be made (No such file or directory).");
    // A usable folder leaves Problem empty.
    EXPECT_TRUE(TacOnlyOne(QStringLiteral("Orvane"), QDir::tempPath()).Problem().isEmpty());
}

// Without a runtime folder, the folder in /tmp is refused when another user
// made it (who could then switch the guard off) or when others may write to
// it; the lock goes to the user's own configuration folder instead, and
// with no such folder either the guard fails closed.
TEST(OnlyOneTest, AForeignFolderInTmpIsRefusedForOneOnlyTheUserControls)
{
    // RuntimeDir reads these variables from the process environment, so they are saved here and
    // restored at the end for later tests.
    const QByteArray savedRuntime = qgetenv("XDG_RUNTIME_DIR");
    const QByteArray savedConfig = qgetenv("XDG_CONFIG_HOME");
    qunsetenv("XDG_RUNTIME_DIR");
    QTemporaryDir tmp, home;
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(home.filePath("config")));
    // The fallback name is orvane- followed by the user id, e.g. orvane-1000 for uid 1000.
    const QByteArray inTmp = QFile::encodeName(tmp.filePath(QStringLiteral("orvane-%1").arg(::getuid())));
    ASSERT_EQ(::mkdir(inTmp.constData(), 0700), 0);
    EXPECT_EQ(TacOnlyOne::RuntimeDir(tmp.path()), QString::fromLocal8Bit(inTmp));

    // Each refused case must fall back to config/orvane under XDG_CONFIG_HOME, created with mode
    // 0700.
    const auto foreign = [&](const char* how) {
        SCOPED_TRACE(how);
        const QString own = home.filePath("config/orvane");
        EXPECT_EQ(TacOnlyOne::RuntimeDir(tmp.path()), own);
        struct stat st {};
        ASSERT_EQ(::stat(QFile::encodeName(own).constData(), &st), 0);
        EXPECT_EQ(st.st_mode & 0777, 0700u);
    };
    ::chmod(inTmp.constData(), 0777);
    foreign("open to others");
    // Only root can give the folder to another user, so this case runs only as root.
    if (::geteuid() == 0) {
        ::chmod(inTmp.constData(), 0700);
        ASSERT_EQ(::chown(inTmp.constData(), 65534, 65534), 0);
        foreign("another user's");
    }
    // A configuration folder that cannot be made: no place is left.
    QFile::remove(home.filePath("config/orvane"));
    // A plain file where the configuration folder should be means config/orvane cannot be created,
    // so RuntimeDir must return an empty path.
    QDir(home.filePath("config")).removeRecursively();
    QFile blocker(home.filePath("config"));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    EXPECT_TRUE(TacOnlyOne::RuntimeDir(tmp.path()).isEmpty());

    // An unset variable reads as empty, so an empty saved value is restored by unsetting.
    if (savedConfig.isEmpty())
        qunsetenv("XDG_CONFIG_HOME");
    else
        qputenv("XDG_CONFIG_HOME", savedConfig);
    if (!savedRuntime.isEmpty())
        qputenv("XDG_RUNTIME_DIR", savedRuntime);
}

TEST(OnlyOneTest, KeepsTheLockInTheUsersPrivateRuntimeFolder)
{
    const QByteArray saved = qgetenv("XDG_RUNTIME_DIR");
    QTemporaryDir runtime;
    ::chmod(QFile::encodeName(runtime.path()).constData(), 0700);
    // The folder is set to 0700 first, so it counts as private and is returned unchanged.
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime.path()));
    EXPECT_EQ(TacOnlyOne::RuntimeDir(), runtime.path());

    // A runtime folder others may write to is not used.
    ::chmod(QFile::encodeName(runtime.path()).constData(), 0777);
    // This fallback is the real /tmp folder of this user, e.g. /tmp/orvane-1000, and it must be
    // created with mode 0700.
    const QString fallback = QStringLiteral("/tmp/orvane-%1").arg(::getuid());
    EXPECT_EQ(TacOnlyOne::RuntimeDir(), fallback);
    struct stat st {};
    ASSERT_EQ(::stat(QFile::encodeName(fallback).constData(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0700u);

    // With no runtime variable at all, the same fallback is chosen.
    qunsetenv("XDG_RUNTIME_DIR");
    EXPECT_EQ(TacOnlyOne::RuntimeDir(), fallback);
    if (!saved.isEmpty())
        qputenv("XDG_RUNTIME_DIR", saved);
}

TEST(OnlyOneTest, TheRefusalIsShownInAMessageBox)
{
    QString shown;
    // The box is modal, so the call below waits in its own event loop. This zero-delay timer runs
    // inside that loop, waits up to 5 seconds for the box, records its text and accepts it so the
    // call can return.
    QTimer::singleShot(0, [&] {
        if (!QTest::qWaitFor([] { return QApplication::activeModalWidget() != nullptr; }, 5000))
            return;
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            shown = box->text();
            box->accept();
        }
    });
    TacOnlyOne::ShowAnotherCopyMessage();
    // If no message box appeared, shown stays empty and this check fails.
    EXPECT_EQ(shown, "Another copy of Orvane already runned!");
}

}  // namespace
}  // namespace orv
