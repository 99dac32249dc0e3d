/*
 * Checks DelayedLaunch, which reads a shortcut's WAIT seconds from an IniDocument and either
 * launches at once or arms its timer tmrWait to launch later. The launch callback records the
 * shortcut and an error callback collects texts. The tests wait in real time, so their limits
 * leave room for late timers. A new request replaces a pending one: no delay drops it and launches
 * at once, the same delay keeps the running countdown, and another delay restarts it.
 */
#include "launch/DelayedLaunch.h"
#include "store/IniDocument.h"
#include "store/StoreError.h"

#include <QElapsedTimer>
#include <QTest>

#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

namespace orv {
namespace {

// Shortcuts 1..3 of group 1 with the given WAIT seconds; shortcut 4 has
// none. Launches are recorded with the time they happened at.
class DelayedLaunchTest : public ::testing::Test {
protected:
    struct Launch {
        OrvNumber group, shortcut;
        qint64 atMs;
    };

    // Writes the WAIT key of a shortcut in group 1. DelayedLaunch reads it on each click.
    void SetWait(OrvNumber shortcut, const QString& seconds)
    {
        WriteShortcutString(base_, 1, shortcut, QStringLiteral("WAIT"), seconds);
    }

    void Click(OrvNumber shortcut)
    {
        // LaunchWithDelay reads the pending group and shortcut, so they are set before the call.
        delayed_.PendingGroup = 1;
        delayed_.PendingShortcut = shortcut;
        delayed_.LaunchWithDelay();
    }

    std::vector<OrvNumber> Launched() const
    {
        std::vector<OrvNumber> shortcuts;
        for (const Launch& launch : launches_)
            shortcuts.push_back(launch.shortcut);
        return shortcuts;
    }

    IniDocument base_;
    // Started when the fixture is built, so atMs counts from before the first click.
    QElapsedTimer clock_ = [] {
        QElapsedTimer started;
        started.start();
        return started;
    }();
    std::vector<Launch> launches_;
    std::vector<QString> errors_;
    std::function<void()> onLaunch_;
    // Declared after every member its callbacks use, so those are built first. The launch callback
    // runs onLaunch_ after recording, which lets a test act inside a launch.
    DelayedLaunch delayed_{base_,
                           [this](OrvNumber group, OrvNumber shortcut) {
                               launches_.push_back({group, shortcut, clock_.elapsed()});
                               if (onLaunch_)
                                   onLaunch_();
                           },
                           [this](const QString& text) { errors_.push_back(text); }};
};

TEST_F(DelayedLaunchTest, WithoutDelayLaunchesAtOnce)
{
    // A WAIT of zero, a non-number or a negative value all mean no delay and must leave no timer
    // running.
    for (const QString& wait : {QStringLiteral("0"), QStringLiteral("x"), QStringLiteral("-3")}) {
        launches_.clear();
        SetWait(1, wait);
        Click(1);
        EXPECT_EQ(Launched(), std::vector<OrvNumber>{1}) << wait.toStdString();
        EXPECT_FALSE(delayed_.tmrWait.isActive());
    }
    Click(4);  // no WAIT at all
    EXPECT_EQ(Launched(), (std::vector<OrvNumber>{1, 4}));
}

TEST_F(DelayedLaunchTest, ADelayWaitsItsSecondsAndLaunchesOnce)
{
    SetWait(1, QStringLiteral("1"));
    Click(1);
    EXPECT_TRUE(launches_.empty());
    EXPECT_TRUE(delayed_.tmrWait.isActive());
    // WAIT is in seconds, so 1 gives 1000 ms.
    EXPECT_EQ(delayed_.tmrWait.interval(), 1000);
    QTest::qWait(1400);
    ASSERT_EQ(Launched(), std::vector<OrvNumber>{1});
    EXPECT_GE(launches_[0].atMs, 1000) << "never before its delay has run out";
    EXPECT_FALSE(delayed_.tmrWait.isActive());
    QTest::qWait(1200);
    EXPECT_EQ(launches_.size(), 1u) << "the timer fires once per request";
}

TEST_F(DelayedLaunchTest, ZeroDelayDropsThePendingLaunch)
{
    SetWait(1, QStringLiteral("1"));
    SetWait(2, QStringLiteral("0"));
    Click(1);
    Click(2);
    // The click on 2 with no delay launches at once and stops the countdown of 1.
    EXPECT_EQ(Launched(), std::vector<OrvNumber>{2});
    EXPECT_FALSE(delayed_.tmrWait.isActive());
    QTest::qWait(1300);
    EXPECT_EQ(Launched(), std::vector<OrvNumber>{2}) << "1 was never to be launched";
}

TEST_F(DelayedLaunchTest, SameDelayKeepsTheCountdownAndLaunchesTheLatest)
{
    SetWait(1, QStringLiteral("2"));
    SetWait(2, QStringLiteral("2"));
    Click(1);
    QTest::qWait(1000);
    Click(2);
    // A restart would leave about 2000 ms; about 1000 must remain.
    EXPECT_LT(delayed_.tmrWait.remainingTime(), 1300) << "the countdown went on";
    QTest::qWait(1400);
    ASSERT_EQ(Launched(), std::vector<OrvNumber>{2});
    EXPECT_LT(launches_[0].atMs, 2600) << "launched when the first countdown ran out";
    QTest::qWait(1000);
    EXPECT_EQ(launches_.size(), 1u);
}

TEST_F(DelayedLaunchTest, OtherDelayRestartsTheCountdown)
{
    SetWait(1, QStringLiteral("2"));
    SetWait(2, QStringLiteral("1"));
    Click(1);
    QTest::qWait(500);
    Click(2);
    EXPECT_EQ(delayed_.tmrWait.interval(), 1000);
    // The second click at 500 ms restarts with 1000 ms, so the launch comes no earlier than 500 +
    // 1000 = 1500.
    EXPECT_GT(delayed_.tmrWait.remainingTime(), 800) << "restarted with the new delay";
    QTest::qWait(1300);
    ASSERT_EQ(Launched(), std::vector<OrvNumber>{2});
    EXPECT_GE(launches_[0].atMs, 1500);
    QTest::qWait(800);
    EXPECT_EQ(Launched(), std::vector<OrvNumber>{2}) << "1 is never launched";
}

TEST_F(DelayedLaunchTest, TimerIsStoppedBeforeALaunchThatRunsAnEventLoop)
{
    SetWait(1, QStringLiteral("1"));
    // A launch that opens a modal window keeps the event loop running.
    onLaunch_ = [this] {
        // The timer must already be stopped here, so the nested wait cannot launch 1 a second
        // time.
        EXPECT_FALSE(delayed_.tmrWait.isActive());
        onLaunch_ = nullptr;
        QTest::qWait(1300);
    };
    Click(1);
    QTest::qWait(1300);
    EXPECT_EQ(Launched(), std::vector<OrvNumber>{1});
}

TEST_F(DelayedLaunchTest, ErrorOfATimedLaunchIsReported)
{
    SetWait(1, QStringLiteral("1"));
    // The throw happens from the timer, with no caller to catch it, so the error callback must get
    // the text.
    onLaunch_ = [] { throw OrvError(QStringLiteral("Unable to write to /x/orv.log")); };
    Click(1);
    QTest::qWait(1300);
    EXPECT_EQ(errors_, std::vector<QString>{QStringLiteral("Unable to write to /x/orv.log")});

    // A std::runtime_error is reported by its what() text as well.
    onLaunch_ = [] { throw std::runtime_error("disk on fire"); };
    Click(1);
    QTest::qWait(1300);
    ASSERT_EQ(errors_.size(), 2u);
    EXPECT_EQ(errors_[1], QStringLiteral("disk on fire"));

    SetWait(2, QStringLiteral("0"));
    // With no delay the launch runs inside Click, so its exception leaves Click and the error
    // callback is not called.
    EXPECT_THROW(Click(2), std::runtime_error);  // an immediate launch's error is the caller's
    EXPECT_EQ(errors_.size(), 2u);
}

}  // namespace
}  // namespace orv
