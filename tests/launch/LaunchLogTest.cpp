// The launch log is shared by every user of an installation, so whatever
// another user put at its path is met without following links, without
// blocking and without depending on another user's file mode.
#include "LaunchFixture.h"
#include "tests/support/InChild.h"

#include <QDir>

#include <csignal>
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

namespace orv::test {
namespace {

QByteArray Contents(const QString& file)
{
    QFile f(file);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void Put(const QString& file, const QByteArray& bytes)
{
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes);
}

struct Planted {
    const char* name;
    std::function<void(const QString& log, const QString& victim)> plant;
    QString refusal;  // %1: the log's full path
};

void PrintTo(const Planted& planted, std::ostream* out) { *out << planted.name; }

class PlantedLog : public LaunchFixture, public ::testing::WithParamInterface<Planted> {};

// Refused with a message naming the log, before anything is counted or
// started, and without touching what the thing at the path points to.
TEST_P(PlantedLog, IsRefusedWithoutWaitingAndNothingRuns)
{
    const QString victim = dir.filePath("bashrc");
    Put(victim, "export A=1\n");
    SetLogging(true);
    Set(1, 1, "FILE", "/bin/true");
    GetParam().plant(files.launchLog(), victim);
    const QString expected = GetParam().refusal.arg(files.launchLog());
    const int result = InChild([&] { return LaunchError(1, 1) == expected; });
    EXPECT_EQ(result, 0);
    EXPECT_EQ(Contents(victim), "export A=1\n");
    EXPECT_EQ(Get(1, 1, "LAUNCHED"), "<absent>");
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PlantedLog,
    ::testing::Values(
        Planted{"SymbolicLink",
                [](const QString& log, const QString& victim) { ASSERT_TRUE(QFile::link(victim, log)); },
                "%1 is a symbolic link: Orvane does not follow links at its data files"},
        Planted{"DanglingLink",
                [](const QString& log, const QString& victim) { ASSERT_TRUE(QFile::link(victim + ".new", log)); },
                "%1 is a symbolic link: Orvane does not follow links at its data files"},
        Planted{"HardLink",
                [](const QString& log, const QString& victim) {
                    ASSERT_EQ(::link(QFile::encodeName(victim).constData(), QFile::encodeName(log).constData()), 0);
                },
                "%1 has other names (hard links): Orvane does not write to it"},
        Planted{"NamedPipe",
                [](const QString& log, const QString&) {
                    ASSERT_EQ(::mkfifo(QFile::encodeName(log).constData(), 0666), 0);
                },
                "%1 is not a regular file: Orvane does not use it"},
        Planted{"Folder", [](const QString& log, const QString&) { ASSERT_TRUE(QDir().mkdir(log)); },
                "%1 is not a regular file: Orvane does not use it"}),
    [](const auto& param) { return std::string(param.param.name); });

// A write that fails names the file it failed on.
TEST_F(LaunchFixture, AFailedLogWriteNamesTheLog)
{
    SetLogging(true);
    Put(files.launchLog(), QByteArray(4096, 'x'));
    const QString expected = "Unable to write to " + files.launchLog() + ": File too large";
    const int result = InChild([&] {
        ::signal(SIGXFSZ, SIG_IGN);
        const rlimit limit{4096, 4096};
        ::setrlimit(RLIMIT_FSIZE, &limit);
        return LaunchError(1, 1) == expected;
    });
    EXPECT_EQ(result, 0);
}

// The shared log was made by another user with that user's umask (0644):
// this user's launches go on, their entries in a log of the user's own.
TEST(SharedLaunchLog, AnotherUsersLogLeadsToTheUsersOwn)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "needs root to act as two users";
    QTemporaryDir dir;
    const FileLocations files{dir.path(), QStringLiteral("nobody")};
    ASSERT_EQ(::chown(QFile::encodeName(dir.path()).constData(), 65534, 65534), 0);
    Put(files.launchLog(), "root's entry\r\n");
    ::chmod(QFile::encodeName(files.launchLog()).constData(), 0644);
    const int result = InChild(
        [&] {
            IniFile base(files.base());
            TAHMControlStore preferences(files.preferences());
            platform::RecordingLaunchPlatform platform;
            RecordingAppActions actions;
            LaunchEngine engine(base, preferences, files, platform, actions);
            preferences.WriteBool(QString::fromLatin1(pref::Logs), true);
            WriteShortcutString(base, 1, 1, "TYPE", "FILE");
            WriteShortcutString(base, 1, 1, "FILE", "/bin/true");
            engine.LaunchShortcut(1, 1);
            return ReadShortcutInteger(base, 1, 1, "LAUNCHED", 0) == 1 && platform.calls().size() == 1;
        },
        kNobody);
    EXPECT_EQ(result, 0);
    EXPECT_EQ(Contents(files.launchLog()), "root's entry\r\n");
    EXPECT_TRUE(Contents(files.userLaunchLog()).contains("Group: 1\r\nShortcut: 1\r\nLaunched: /bin/true\r\n"));
    EXPECT_EQ(files.userLaunchLog(), dir.filePath("orv_nobody.log"));
    EXPECT_EQ(QFile::permissions(files.userLaunchLog()), QFile::ReadOwner | QFile::WriteOwner | QFile::ReadUser | QFile::WriteUser);
}

}  // namespace
}  // namespace orv::test
