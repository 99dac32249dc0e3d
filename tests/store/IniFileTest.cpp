#include "TempDir.h"

#include "store/IniFile.h"
#include "store/StoreError.h"

#include <QDir>
#include <QFileInfo>
#include <QThread>

#include <csignal>
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace orv {
namespace {

using test::TempDirTest;

mode_t modeOf(const QString& file)
{
    struct stat st;
    return ::stat(QFile::encodeName(file).constData(), &st) == 0 ? (st.st_mode & 07777) : 0;
}

class IniFileTest : public TempDirTest {};

TEST_F(IniFileTest, MissingFileReadsAsEmptyAndIsNotCreatedByReading)
{
    IniFile ini(path("none.dat"));
    EXPECT_EQ(ini.readString("A", "k", "d"), "d");
    EXPECT_EQ(ini.readInteger("A", "k", 7), 7);
    EXPECT_TRUE(ini.readSectionKeys("A").isEmpty());
    EXPECT_FALSE(QFileInfo::exists(path("none.dat")));
}

TEST_F(IniFileTest, FirstWriteCreatesTheFileForItsOwnerOnly)
{
    const mode_t oldMask = ::umask(0);
    IniFile ini(path("new.dat"));
    ini.writeString("A", "k", "v");
    ::umask(oldMask);
    EXPECT_EQ(modeOf(path("new.dat")), 0600u);
    EXPECT_EQ(contents(path("new.dat")), "[A]\r\nk=v\r\n");
    // No temporary or lock file stays behind.
    EXPECT_EQ(QDir(dir_.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"new.dat"});
}

TEST_F(IniFileTest, WriteKeepsThePermissionsOfAnExistingFile)
{
    put(path("shared.dat"), "[A]\r\nk=1\r\n");
    ::chmod(QFile::encodeName(path("shared.dat")).constData(), 0640);
    IniFile(path("shared.dat")).writeString("A", "k", "2");
    EXPECT_EQ(modeOf(path("shared.dat")), 0640u);
}

TEST_F(IniFileTest, ChangeThatWritesNothingLeavesNoFile)
{
    IniFile ini(path("none.dat"));
    ini.eraseSection("A");
    EXPECT_FALSE(QFileInfo::exists(path("none.dat")));
}

TEST_F(IniFileTest, EveryReadSeesWhatAnotherWriterWrote)
{
    IniFile reader(path("base.dat"));
    IniFile writer(path("base.dat"));
    EXPECT_EQ(reader.readInteger("G", "LAUNCHED", 0), 0);
    for (int i = 1; i <= 50; ++i) {
        writer.writeInteger("G", "LAUNCHED", i);
        ASSERT_EQ(reader.readInteger("G", "LAUNCHED", 0), i);
    }
    // Also a change in place of the same size, as an editor makes it.
    put(path("base.dat"), "[G]\r\nLAUNCHED=77\r\n");
    EXPECT_EQ(reader.readInteger("G", "LAUNCHED", 0), 77);
    put(path("base.dat"), "[G]\r\nLAUNCHED=78\r\n");
    EXPECT_EQ(reader.readInteger("G", "LAUNCHED", 0), 78);
    QFile::remove(path("base.dat"));
    EXPECT_EQ(reader.readInteger("G", "LAUNCHED", 0), 0);
}

// A file put back in place with its old time and size (a backup restored
// with cp -p, say) is another version: reads see it, and the next write
// goes on from it instead of bringing back what was replaced.
TEST_F(IniFileTest, AFileRestoredWithItsOldTimeIsSeen)
{
    const QByteArray file = QFile::encodeName(path("base.dat"));
    const timespec backupTime[2] = {{1'600'000'000, 0}, {1'600'000'000, 0}};
    put(path("base.dat"), "[G]\r\nLAUNCHED=12\r\n");
    ASSERT_EQ(::utimensat(AT_FDCWD, file.constData(), backupTime, 0), 0);
    QThread::msleep(50);  // past the time in which a fresh copy is not trusted
    IniFile ini(path("base.dat"));
    EXPECT_EQ(ini.readInteger("G", "LAUNCHED", 0), 12);

    put(path("base.dat"), "[G]\r\nLAUNCHED=11\r\n");
    ASSERT_EQ(::utimensat(AT_FDCWD, file.constData(), backupTime, 0), 0);
    EXPECT_EQ(ini.readInteger("G", "LAUNCHED", 0), 11);
    put(path("base.dat"), "[G]\r\nLAUNCHED=10\r\n");
    ASSERT_EQ(::utimensat(AT_FDCWD, file.constData(), backupTime, 0), 0);
    ini.writeString("G", "NAME", "x");
    EXPECT_EQ(contents(path("base.dat")), "[G]\r\nLAUNCHED=10\r\nNAME=x\r\n");
}

TEST_F(IniFileTest, RefusedWriteNamesTheFullPath)
{
    IniFile ini(path("missing-folder/base.dat"));
    try {
        ini.writeString("A", "k", "v");
        FAIL() << "no error";
    } catch (const WriteError& e) {
        EXPECT_EQ(e.text(), "Unable to write to " + path("missing-folder/base.dat"));
    }
}

// Permissions do not stop root, so these checks run in a child that gives
// up root first when the tests run as root.
int runUnprivileged(const std::function<bool()>& check)
{
    const pid_t child = ::fork();
    if (child == 0) {
        if (::geteuid() == 0 && (::setgid(65534) != 0 || ::setuid(65534) != 0))
            ::_exit(2);
        ::_exit(check() ? 0 : 1);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : 3;
}

TEST_F(IniFileTest, ReadOnlyFileOrFolderRaisesWriteErrorAndStaysUnchanged)
{
    ::chmod(QFile::encodeName(dir_.path()).constData(), 0755);
    put(path("ro.dat"), "[A]\nk=1\n");
    ::chmod(QFile::encodeName(path("ro.dat")).constData(), 0444);
    const int readOnlyFile = runUnprivileged([&] {
        IniFile ini(path("ro.dat"));
        try {
            ini.writeString("A", "k", "2");
        } catch (const WriteError& e) {
            return e.text() == "Unable to write to " + path("ro.dat") && ini.readString("A", "k", {}) == "1";
        }
        return false;
    });
    EXPECT_EQ(readOnlyFile, 0);
    EXPECT_EQ(contents(path("ro.dat")), "[A]\nk=1\n");

    // A folder the user may not write: no new file, no temporary left.
    const int readOnlyFolder = runUnprivileged([&] {
        try {
            IniFile(path("new.dat")).writeBool("A", "k", true);
        } catch (const WriteError&) {
            return !QFileInfo::exists(path("new.dat"));
        }
        return false;
    });
    EXPECT_EQ(readOnlyFolder, 0);
    EXPECT_EQ(QDir(dir_.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"ro.dat"});
}

// A named pipe where the file should be would block every open for reading
// until some writer came; it is no data file: reads give defaults, writes
// are refused, and neither waits.
TEST_F(IniFileTest, APipeInPlaceOfTheFileIsRefusedWithoutWaiting)
{
    ASSERT_EQ(::mkfifo(QFile::encodeName(path("pipe.dat")).constData(), 0600), 0);
    const pid_t child = ::fork();
    if (child == 0) {
        ::alarm(10);  // a hang ends the child by the alarm signal
        IniFile ini(path("pipe.dat"));
        if (ini.readString("A", "k", "d") != "d")
            ::_exit(1);
        try {
            ini.writeString("A", "k", "v");
        } catch (const WriteError&) {
            ::_exit(0);
        }
        ::_exit(1);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0)
        << (WIFSIGNALED(status) ? "ended by signal " + std::to_string(WTERMSIG(status)) : "");
}

TEST_F(IniFileTest, WriteCutShortByAFullDiskLeavesTheOldFile)
{
    const QByteArray old = "[A]\r\nk=1\r\n";
    put(path("full.dat"), old);
    // A file size limit fails the write part way, as a full disk does.
    const pid_t child = ::fork();
    if (child == 0) {
        ::signal(SIGXFSZ, SIG_IGN);
        const rlimit limit{4096, 4096};
        ::setrlimit(RLIMIT_FSIZE, &limit);
        try {
            IniFile(path("full.dat")).writeString("A", "k", QString(10000, u'x'));
        } catch (const WriteError&) {
            ::_exit(0);
        }
        ::_exit(1);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    EXPECT_EQ(contents(path("full.dat")), old);
    EXPECT_EQ(QDir(dir_.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"full.dat"});
}

TEST_F(IniFileTest, TransactionWritesOnceOrNotAtAll)
{
    IniFile ini(path("t.dat"));
    ini.writeString("A", "k", "1");
    EXPECT_THROW(ini.transact([](IniAccess& edit) {
        edit.writeString("A", "k", "2");
        edit.writeString("B", "j", "3");
        throw OrvError("stop");
    }),
                 OrvError);
    EXPECT_EQ(contents(path("t.dat")), "[A]\r\nk=1\r\n");
    EXPECT_EQ(ini.readString("A", "k", {}), "1");

    ini.transact([&](IniAccess& edit) {
        edit.writeString("A", "k", "2");
        // Reads and writes through the file itself join the transaction.
        EXPECT_EQ(ini.readString("A", "k", {}), "2");
        ini.writeString("B", "j", "3");
        EXPECT_EQ(contents(path("t.dat")), "[A]\r\nk=1\r\n");
    });
    EXPECT_EQ(contents(path("t.dat")), "[A]\r\nk=2\r\n[B]\r\nj=3\r\n");
}

TEST_F(IniFileTest, SecondUpdaterOfTheSameFileInOneProcessIsRefusedNotDeadlocked)
{
    IniFile first(path("t.dat"));
    IniFile second(path("t.dat"));
    first.transact([&](IniAccess&) { EXPECT_THROW(second.writeString("A", "k", "v"), OrvError); });
}

TEST_F(IniFileTest, FilesOfTheUserBesideTheDataFileStay)
{
    const QStringList theirs = {".orv_base_u.dat.backup", ".orv_base_u.dat.old123", "orv_base_u.dat.bak"};
    for (const QString& name : theirs)
        put(path(name), "mine");
    IniFile(path("orv_base_u.dat")).writeString("A", "k", "v");
    for (const QString& name : theirs)
        EXPECT_EQ(contents(path(name)), "mine") << name.toStdString();
}

TEST_F(IniFileTest, WritesThroughASymbolicLinkReachItsTarget)
{
    put(path("real.dat"), "[A]\r\nk=1\r\n");
    ASSERT_TRUE(QFile::link(path("real.dat"), path("link.dat")));
    IniFile(path("link.dat")).writeString("A", "k", "2");
    EXPECT_TRUE(QFileInfo(path("link.dat")).isSymLink());
    EXPECT_EQ(contents(path("real.dat")), "[A]\r\nk=2\r\n");
}

TEST_F(IniFileTest, ViewSeesOneVersionAndSurvivesWritesInside)
{
    IniFile ini(path("v.dat"));
    ini.writeString("A", "k", "1");
    ini.view([&](const IniAccess& snapshot) {
        ini.writeString("A", "k", "2");
        EXPECT_EQ(snapshot.readString("A", "k", {}), "1");
    });
    EXPECT_EQ(ini.readString("A", "k", {}), "2");
}

}  // namespace
}  // namespace orv
