/*
 * Checks RunBatchLaunch against a temporary base file, with hooks that write each launch and sleep
 * into events and each report into reports, so nothing is started and nothing waits. Run builds
 * fresh hooks on each call, but events and reports persist across calls within one test; failing
 * lists shortcut numbers whose launch throws OrvError. The cases show that a finished batch
 * returns 1, and that an unusable group argument or an unreadable base file returns 2 with one
 * report. They also show that group numbers and shortcut counts are read as signed 8-bit values.
 */
#include "launch/BatchLaunch.h"
#include "store/IniFile.h"
#include "store/StoreError.h"

#include <QDir>
#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace orv {
namespace {

// Only the prefix is checked here, and case does not matter. Text after "=" is not examined, so
// "/twk=" and "/twk=x" still count as batch arguments even though RunBatchLaunch later rejects
// them with code 2.
TEST(BatchArgument, PrefixIsComparedInSmallLetters)
{
    for (const char* yes : {"/twk=2", "/TWK=2", "/Twk=2", "/twk=", "/twk=x"})
        EXPECT_TRUE(IsBatchArgument(yes)) << yes;
    for (const char* no : {"", "/tw", "twk=1", "-twk=1", " /twk=1", "/twk 1"})
        EXPECT_FALSE(IsBatchArgument(no)) << no;
}

// A base file and a batch that writes down what it does.
class Batch : public ::testing::Test {
protected:
    // The path is taken from dir, which is declared before base, so the temporary folder already
    // exists when base is built.
    Batch() : base(dir.filePath("orv_base_tester.dat")) {}

    int Run(const QString& argument)
    {
        BatchLaunchHooks hooks;
        hooks.launch = [this](OrvNumber g, OrvNumber s) {
            events << QString("launch %1/%2").arg(g).arg(s);
            // Only the shortcut number is matched, so failing = {2} fails shortcut 2 of whichever
            // group is run.
            if (failing.contains(s))
                throw OrvError("Access is denied");
        };
        hooks.sleep = [this](int seconds) { events << QString("sleep %1").arg(seconds); };
        hooks.report = [this](const QString& message) { reports << message; };
        return RunBatchLaunch(argument, base, hooks);
    }

    QTemporaryDir dir;
    IniFile base;
    QStringList events, reports;
    QList<int> failing;
};

TEST_F(Batch, LaunchesEveryShortcutInOrderAfterItsDelay)
{
    base.writeString("GROUPS", "GROUP2SHORTCUTS", "3");
    base.writeString("GROUP2", "SHORTCUT2WAIT", "5");
    base.writeString("GROUP2", "SHORTCUT3VISIBLE", "0");
    // The sleep comes before launch 2/2, so a shortcut's WAIT delays that shortcut itself, not the
    // one after it. Shortcut 3 is still launched although VISIBLE is 0.
    EXPECT_EQ(Run("/Twk=2"), 1);
    EXPECT_EQ(events, (QStringList{"launch 2/1", "sleep 5", "launch 2/2", "launch 2/3"}));
    EXPECT_TRUE(reports.isEmpty());
}

TEST_F(Batch, AGroupWithoutACountLaunchesItsFirstShortcut)
{
    // No GROUP9SHORTCUTS key exists, so the count falls back to one shortcut.
    EXPECT_EQ(Run("/twk=9"), 1);
    EXPECT_EQ(events, QStringList{"launch 9/1"});
}

TEST_F(Batch, CountsAreSignedEightBit)
{
    base.writeString("GROUPS", "GROUP1SHORTCUTS", "0");
    base.writeString("GROUPS", "GROUP2SHORTCUTS", "-4");
    // 200 read as signed 8-bit is 200 - 256 = -56. Zero and negative counts launch nothing, yet
    // each run still ends with code 1.
    base.writeString("GROUPS", "GROUP3SHORTCUTS", "200");  // -56
    for (const char* argument : {"/twk=1", "/twk=2", "/twk=3"})
        EXPECT_EQ(Run(argument), 1);
    EXPECT_TRUE(events.isEmpty());
}

TEST_F(Batch, GroupNumbersAreSignedEightBit)
{
    // -128 and 127 are the two ends of the signed 8-bit range, and both are accepted.
    EXPECT_EQ(Run("/twk=-128"), 1);
    EXPECT_EQ(Run("/twk=127"), 1);
    EXPECT_EQ(events, (QStringList{"launch -128/1", "launch 127/1"}));
}

TEST_F(Batch, ANegativeDelayDoesNotWait)
{
    // A negative WAIT produces no sleep call at all, rather than "sleep -3".
    base.writeString("GROUP1", "SHORTCUT1WAIT", "-3");
    Run("/twk=1");
    EXPECT_EQ(events, QStringList{"launch 1/1"});
}

TEST_F(Batch, AFailedLaunchIsReportedAndTheBatchGoesOn)
{
    base.writeString("GROUPS", "GROUP1SHORTCUTS", "3");
    failing = {2};
    EXPECT_EQ(Run("/twk=1"), 1);
    EXPECT_EQ(events, (QStringList{"launch 1/1", "launch 1/2", "launch 1/3"}));
    EXPECT_EQ(reports, QStringList{"Access is denied"});
}

TEST_F(Batch, AGroupNumberThatIsNotAnEightBitIntegerLaunchesNothing)
{
    base.writeString("GROUPS", "GROUP1SHORTCUTS", "3");
    // The list covers empty text, letters, trailing text, values just outside the range (128 and
    // -129), hex, and a value too large for any int. reports is cleared for each argument, but
    // events is not, so a single stray launch would fail the final check.
    for (const char* argument : {"/twk=", "/twk=x", "/twk=1x", "/twk=128", "/twk=-129", "/twk=0x10",
                                 "/twk=99999999999"}) {
        reports.clear();
        EXPECT_EQ(Run(argument), 2) << argument;
        ASSERT_EQ(reports.size(), 1) << argument;
        EXPECT_TRUE(reports.first().contains(argument)) << reports.first().toStdString();
    }
    EXPECT_TRUE(events.isEmpty());
}

// A base file that cannot be read (here a folder in its place) stops the
// batch before anything runs, with the store's error and an exit code that
// tells a script so.
TEST_F(Batch, ABaseFileThatCannotBeReadLaunchesNothing)
{
    // A folder is created at the base file's own path, so the store cannot read it as a file.
    ASSERT_TRUE(QDir().mkdir(base.fileName()));
    EXPECT_EQ(Run("/twk=1"), 2);
    EXPECT_TRUE(events.isEmpty());
    EXPECT_EQ(reports, QStringList{base.fileName() + " is not a regular file: Orvane does not use it"});
}

}  // namespace
}  // namespace orv
