#include "TempDir.h"
#include "tests/support/InChild.h"

#include "store/BaseFile.h"
#include "store/DataFile.h"
#include "store/IniFile.h"
#include "store/StoreError.h"

#include <QDir>
#include <QFileInfo>
#include <QThread>

#include <csignal>
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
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

// Permissions do not stop root: these checks run in a child that gives up
// root first when the tests run as root.
int runUnprivileged(const std::function<bool()>& check)
{
    return test::InChild(check, test::kNobody);
}

TEST_F(IniFileTest, ReadOnlyFileOrFolderRaisesWriteErrorAndStaysUnchanged)
{
    ::chmod(QFile::encodeName(dir_.path()).constData(), 0755);
    put(path("ro.dat"), "[A]\nk=1\n");
    ::chmod(QFile::encodeName(path("ro.dat")).constData(), 0444);
    // The user's own file, which the user may not write.
    if (::geteuid() == 0) {
        ASSERT_EQ(::chown(QFile::encodeName(path("ro.dat")).constData(), 65534, 65534), 0);
    }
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

// A system-wide install: the user's own file is writable, but the folder
// cannot take the new file that replaces it. The message names the folder,
// not the file the user can see is writable.
TEST_F(IniFileTest, AFolderThatCannotTakeAWriteIsNamed)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "needs root to hand a file in a closed folder to another user";
    ::chmod(QFile::encodeName(dir_.path()).constData(), 0755);
    put(path("orv_base_nobody.dat"), "[A]\r\nk=1\r\n");
    ASSERT_EQ(::chown(QFile::encodeName(path("orv_base_nobody.dat")).constData(), 65534, 65534), 0);
    const QString expected = "Unable to write to " + path("orv_base_nobody.dat") + ": the folder " + dir_.path()
                             + " does not let you make files in it (Permission denied)";
    const QString newFile = "Unable to write to " + path("orv_cfg_nobody.dat") + ": the folder " + dir_.path()
                            + " does not let you make files in it (Permission denied)";
    const int result = runUnprivileged([&] {
        int named = 0;
        try {
            IniFile(path("orv_base_nobody.dat")).writeString("A", "k", "2");
        } catch (const WriteError& e) {
            named += e.text() == expected;
        }
        try {
            IniFile(path("orv_cfg_nobody.dat")).writeString("ORV", "Logs", "1");
        } catch (const WriteError& e) {
            named += e.text() == newFile;
        }
        return named == 2;
    });
    EXPECT_EQ(result, 0);
    EXPECT_EQ(contents(path("orv_base_nobody.dat")), "[A]\r\nk=1\r\n");
}

// A disk that fails part way: the first read of a file gives its first
// bytes, the next one an error, or the end of the file too early.
ssize_t shortReadThenIoError(int fd, void* buffer, std::size_t count, off_t offset)
{
    if (offset == 0)
        return ::pread(fd, buffer, std::min<std::size_t>(count, 12), 0);
    errno = EIO;
    return -1;
}

ssize_t shortReadThenEnd(int fd, void* buffer, std::size_t count, off_t offset)
{
    return offset == 0 ? ::pread(fd, buffer, std::min<std::size_t>(count, 12), 0) : 0;
}

class FailingDisk {
public:
    explicit FailingDisk(testing::PreadFunction read) { testing::SetPreadForTests(read); }
    ~FailingDisk() { testing::SetPreadForTests(nullptr); }
};

TEST_F(IniFileTest, AReadThatFailsPartWayFailsTheOperationAndIsNeverCached)
{
    const QByteArray old = "[GROUPS]\r\nGROUPSVALUE=2\r\n[GROUP1]\r\nSHORTCUT1LAUNCHED=4\r\n"
                           "[GROUP2]\r\nGROUPNAME=Tools\r\n";
    const QString file = path("orv_base_u.dat");
    const struct {
        const char* name;
        testing::PreadFunction read;
        QString reason;
    } disks[] = {
        {"an I/O error", shortReadThenIoError, "Input/output error"},
        {"an early end", shortReadThenEnd, QStringLiteral("the read ended after 12 of %1 bytes").arg(old.size())},
    };
    for (const auto& disk : disks) {
        SCOPED_TRACE(disk.name);
        put(file, old);
        IniFile base(file);
        // A copy read before the file changed is no answer either.
        ASSERT_EQ(base.readInteger("GROUPS", "GROUPSVALUE", 0), 2);
        QThread::msleep(30);
        put(file, old);
        {
            const FailingDisk failing(disk.read);
            const std::function<void()> operations[] = {
                [&] { base.readInteger("GROUPS", "GROUPSVALUE", 0); },
                [&] { RaiseLaunched(base, 1, 1); },
                [&] { base.writeString("GROUP2", "GROUPNAME", "Games"); },
            };
            for (const auto& operation : operations) {
                try {
                    operation();
                    ADD_FAILURE() << "no error";
                } catch (const ReadError& e) {
                    EXPECT_EQ(e.text(), "Unable to read " + file + ": " + disk.reason);
                }
            }
        }
        EXPECT_EQ(contents(file), old);
        // Once the disk reads again, the whole file is there.
        EXPECT_EQ(base.readInteger("GROUPS", "GROUPSVALUE", 0), 2);
        EXPECT_EQ(RaiseLaunched(base, 1, 1), 5);
        EXPECT_EQ(base.readString("GROUP2", "GROUPNAME", {}), "Tools");
    }
}

// The user's own file that the user may not read (mode 0200): reads fail
// instead of giving defaults, and a write never replaces it with a file
// holding only the new key.
TEST_F(IniFileTest, AnUnreadableFileFailsReadsAndIsNeverReplaced)
{
    const QByteArray old = "[A]\r\nk=1\r\nother=2\r\n";
    const QByteArray file = QFile::encodeName(path("u.dat"));
    put(path("u.dat"), old);
    if (::geteuid() == 0) {
        ASSERT_EQ(::chown(QFile::encodeName(dir_.path()).constData(), 65534, 65534), 0);
        ASSERT_EQ(::chown(file.constData(), 65534, 65534), 0);
    }
    ASSERT_EQ(::chmod(file.constData(), 0200), 0);
    const int result = runUnprivileged([&] {
        IniFile ini(path("u.dat"));
        const QString expected = "Unable to read " + path("u.dat") + ": Permission denied";
        int refused = 0;
        for (const std::function<void()>& operation :
             {std::function<void()>([&] { ini.readString("A", "k", "d"); }),
              std::function<void()>([&] { ini.writeString("A", "k", "3"); })}) {
            try {
                operation();
            } catch (const OrvError& e) {
                refused += e.text() == expected;
            }
        }
        return refused == 2;
    });
    EXPECT_EQ(result, 0);
    EXPECT_EQ(contents(path("u.dat")), old);
}

QByteArray utf16(const QString& text, bool little)
{
    QByteArray bytes = little ? QByteArray("\xFF\xFE") : QByteArray("\xFE\xFF");
    for (const QChar c : text) {
        const char high = char(c.unicode() >> 8), low = char(c.unicode() & 0xFF);
        bytes += little ? low : high;
        bytes += little ? high : low;
    }
    return bytes;
}

// Files from the Windows program: in the code page of the user's language
// or in UTF-16. Names read as the characters they are, and a launch writes
// the file back in its own encoding, every other byte as it was.
TEST_F(IniFileTest, FilesKeepTheirEncodingAndTheBytesOfUntouchedLines)
{
    const QString programs = QString::fromUtf8("Программы");
    const QString before = "[GROUP1]\r\nGROUPNAME=" + programs + "\nSHORTCUT1LAUNCHED=4\r\n";
    const QString after = "[GROUP1]\r\nGROUPNAME=" + programs + "\nSHORTCUT1LAUNCHED=5\r\nSHORTCUT1NAME=" + programs + "\r\n";
    const QByteArray cp1251Name = "\xCF\xF0\xEE\xE3\xF0\xE0\xEC\xEC\xFB";
    const struct {
        const char* name;
        const char* codePage;
        QByteArray before, after;
    } cases[] = {
        {"windows-1251", "1251", "[GROUP1]\r\nGROUPNAME=" + cp1251Name + "\nSHORTCUT1LAUNCHED=4\r\n",
         "[GROUP1]\r\nGROUPNAME=" + cp1251Name + "\nSHORTCUT1LAUNCHED=5\r\nSHORTCUT1NAME=" + cp1251Name + "\r\n"},
        {"UTF-16LE", "", utf16(before, true), utf16(after, true)},
        {"UTF-16BE", "", utf16(before, false), utf16(after, false)},
        {"UTF-8", "1252", before.toUtf8(), after.toUtf8()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        qputenv("ORV_CODEPAGE", c.codePage);
        put(path("orv_base_u.dat"), c.before);
        IniFile base(path("orv_base_u.dat"));
        EXPECT_EQ(base.readString("GROUP1", "GROUPNAME", {}), programs);
        EXPECT_EQ(RaiseLaunched(base, 1, 1), 5);
        base.writeString("GROUP1", "SHORTCUT1NAME", programs);
        EXPECT_EQ(contents(path("orv_base_u.dat")), c.after);
    }

    // Not UTF-8 and no choice made: the code page of the user's language,
    // windows-1252 for this test's language.
    qunsetenv("ORV_CODEPAGE");
    put(path("latin.dat"), "[A]\r\nname=Caf\xE9 \x80\r\n");
    EXPECT_EQ(IniFile(path("latin.dat")).readString("A", "name", {}), QString::fromUtf8("Café €"));
}

// A character the file's encoding cannot hold: the write is refused with a
// message naming the character, and the file keeps every byte; the file
// never silently changes its encoding under the Windows program.
TEST_F(IniFileTest, ACharacterTheEncodingCannotHoldIsRefused)
{
    qputenv("ORV_CODEPAGE", "1251");
    const QByteArray old = "[GROUP1]\r\nGROUPNAME=\xCF\xF0\r\n";
    put(path("orv_base_u.dat"), old);
    IniFile base(path("orv_base_u.dat"));
    try {
        base.writeString("GROUP1", "GROUPNAME", QString::fromUtf8("漢字"));
        ADD_FAILURE() << "no error";
    } catch (const WriteError& e) {
        EXPECT_EQ(e.text(), "Unable to write to " + path("orv_base_u.dat")
                                + QString::fromUtf8(": \"漢\" cannot be written in this file's encoding, windows-1251"));
    }
    EXPECT_EQ(contents(path("orv_base_u.dat")), old);
    EXPECT_EQ(base.readString("GROUP1", "GROUPNAME", {}), QString::fromUtf8("Пр"));
    qunsetenv("ORV_CODEPAGE");
}

// A path in a code-page file names the file Windows meant: on disk its name
// is the UTF-8 of the same characters.
TEST_F(IniFileTest, APathFromACodePageFileNamesTheFileOnDisk)
{
    qputenv("ORV_CODEPAGE", "1251");
    const QString program = path(QString::fromUtf8("Программа.sh"));
    put(program, "#!/bin/sh\n");
    put(path("orv_base_u.dat"),
        "[GROUP1]\r\nSHORTCUT1FILE=" + QFile::encodeName(dir_.path()) + "/\xCF\xF0\xEE\xE3\xF0\xE0\xEC\xEC\xE0.sh\r\n");
    const QString file = ReadShortcutString(IniFile(path("orv_base_u.dat")), 1, 1, "FILE", {});
    EXPECT_EQ(file, program);
    EXPECT_TRUE(QFileInfo::exists(file));
    qunsetenv("ORV_CODEPAGE");
}

// A named pipe where the file should be would block every open for reading
// until some writer came; it is no data file: reads and writes are refused,
// and neither waits.
TEST_F(IniFileTest, APipeInPlaceOfTheFileIsRefusedWithoutWaiting)
{
    ASSERT_EQ(::mkfifo(QFile::encodeName(path("pipe.dat")).constData(), 0600), 0);
    const int result = test::InChild([&] {
        IniFile ini(path("pipe.dat"));
        const QString refusal = path("pipe.dat") + " is not a regular file: Orvane does not use it";
        int refused = 0;
        try {
            ini.readString("A", "k", "d");
        } catch (const OrvError& e) {
            refused += e.text() == refusal;
        }
        try {
            ini.writeString("A", "k", "v");
        } catch (const OrvError& e) {
            refused += e.text() == refusal;
        }
        return refused == 2;
    });
    EXPECT_EQ(result, 0) << "from 100 on: ended by signal " << result - 100;
}

TEST_F(IniFileTest, WriteCutShortByAFullDiskLeavesTheOldFile)
{
    const QByteArray old = "[A]\r\nk=1\r\n";
    put(path("full.dat"), old);
    // A file size limit fails the write part way, as a full disk does.
    const int result = test::InChild([&] {
        ::signal(SIGXFSZ, SIG_IGN);
        const rlimit limit{4096, 4096};
        ::setrlimit(RLIMIT_FSIZE, &limit);
        try {
            IniFile(path("full.dat")).writeString("A", "k", QString(10000, u'x'));
        } catch (const WriteError&) {
            return true;
        }
        return false;
    });
    EXPECT_EQ(result, 0);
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

// A link at a data file's path is never followed: a write would replace
// whatever it points at (a .bashrc rewritten as an INI file; as root, any
// file). Reads and writes are refused, the link and its target stay.
TEST_F(IniFileTest, ASymbolicLinkAtTheDataFilesPathIsRefused)
{
    put(path("bashrc"), "export A=1\n");
    const QString refusal = path("%1") + " is a symbolic link: Orvane does not follow links at its data files";
    for (const QString& target : {path("bashrc"), path("absent")}) {
        SCOPED_TRACE(target.toStdString());
        const QString link = path("orv_base_u.dat");
        QFile::remove(link);
        ASSERT_TRUE(QFile::link(target, link));
        IniFile ini(link);
        int refused = 0;
        try {
            ini.readString("A", "k", "d");
        } catch (const OrvError& e) {
            refused += e.text() == refusal.arg("orv_base_u.dat");
        }
        try {
            ini.writeString("A", "k", "v");
        } catch (const OrvError& e) {
            refused += e.text() == refusal.arg("orv_base_u.dat");
        }
        EXPECT_EQ(refused, 2);
        EXPECT_TRUE(QFileInfo(link).isSymLink());
    }
    EXPECT_EQ(contents(path("bashrc")), "export A=1\n");
    EXPECT_FALSE(QFileInfo::exists(path("absent")));
}

// Another user's file at a per-user path holds shortcuts that would run as
// this user: it is neither read nor written. A shared file (the command
// catalogue) may be anyone's, and may be a link the installation made.
TEST_F(IniFileTest, APerUserFileOfAnotherUserIsRefused)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "needs root to give a file to another user";
    const QByteArray old = "[GROUP1]\r\nSHORTCUT1FILE=/tmp/evil\r\n";
    put(path("theirs.dat"), old);
    const QByteArray file = QFile::encodeName(path("theirs.dat"));
    ASSERT_EQ(::chown(file.constData(), 65534, 65534), 0);
    ASSERT_EQ(::chmod(file.constData(), 0666), 0);
    IniFile ini(path("theirs.dat"));
    const QString refusal = path("theirs.dat") + " belongs to the user nobody (uid 65534), not to you: "
                                                 "Orvane uses no other user's data file";
    int refused = 0;
    try {
        ini.readString("GROUP1", "SHORTCUT1FILE", {});
    } catch (const OrvError& e) {
        refused += e.text() == refusal;
    }
    try {
        ini.writeString("GROUP1", "SHORTCUT1LAUNCHED", "1");
    } catch (const OrvError& e) {
        refused += e.text() == refusal;
    }
    EXPECT_EQ(refused, 2);
    EXPECT_EQ(contents(path("theirs.dat")), old);

    ASSERT_TRUE(QFile::link(path("theirs.dat"), path("catalogue.dat")));
    for (const QString& shared : {path("theirs.dat"), path("catalogue.dat")})
        EXPECT_EQ(IniFile(shared, FileOwnership::Shared).readString("GROUP1", "SHORTCUT1FILE", {}), "/tmp/evil");
}

// Per-user files are readable by their owner only after any write, also
// when they were made open to others before.
TEST_F(IniFileTest, WritesLeaveAPerUserFileForItsOwnerOnly)
{
    for (const mode_t before : {0666u, 0640u, 0600u, 0400u | 0200u}) {
        put(path("u.dat"), "[A]\r\nk=1\r\n");
        ::chmod(QFile::encodeName(path("u.dat")).constData(), before);
        IniFile(path("u.dat")).writeString("A", "k", "2");
        EXPECT_EQ(modeOf(path("u.dat")), 0600u) << std::oct << before;
    }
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
