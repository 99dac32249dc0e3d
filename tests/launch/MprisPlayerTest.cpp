// Player commands carried out on a fake MPRIS player that runs on a private
// session bus, through the launch engine and the native services.
#include "FakeServices.h"
#include "NativeLaunchFixture.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QMutex>
#include <QThread>
#include <QTimer>

#include <gtest/gtest.h>

#include <atomic>

namespace orv {
namespace {

// Exported on the private bus: its slots become the player's methods and its two properties are
// read and written from the services' thread, while the tests read and set them directly, so every
// access holds mutex_.
class FakePlayer : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.mpris.MediaPlayer2.Player")
    Q_PROPERTY(QString PlaybackStatus READ PlaybackStatus)
    Q_PROPERTY(double Volume READ Volume WRITE SetVolume)

public:
    QString PlaybackStatus() const
    {
        QMutexLocker lock(&mutex_);
        return status_;
    }
    double Volume() const
    {
        QMutexLocker lock(&mutex_);
        return volume_;
    }
    void SetVolume(double volume)
    {
        QMutexLocker lock(&mutex_);
        volume_ = volume;
    }
    void SetStatus(const QString& status)
    {
        QMutexLocker lock(&mutex_);
        status_ = status;
    }
    // A player busy for this long before it answers.
    std::atomic<int> slowMs = 0;

    QStringList TakeCalls()
    {
        QMutexLocker lock(&mutex_);
        // std::exchange returns the calls gathered so far and leaves the list empty, so each check
        // sees only what has happened since the last TakeCalls.
        return std::exchange(calls_, {});
    }

public Q_SLOTS:
    void PlayPause() { Note("PlayPause"); }
    void Play() { Note("Play"); }
    void Pause() { Note("Pause"); }
    void Stop() { Note("Stop"); }
    void Next() { Note("Next"); }
    void Previous() { Note("Previous"); }
    void Seek(qlonglong offset) { Note(QString("Seek %1").arg(offset)); }

private:
    void Note(const QString& call)
    {
        // The sleep comes before the lock, so a slow player delays its reply while the test thread
        // can still read status and volume.
        QThread::msleep(static_cast<unsigned long>(slowMs.load()));
        QMutexLocker lock(&mutex_);
        calls_ << call;
    }

    mutable QMutex mutex_;
    QString status_ = "Stopped";
    double volume_ = 0.5;
    QStringList calls_;
};

const QString kService = "org.mpris.MediaPlayer2.fake";

class MprisPlayerCommands : public test::NativeLaunchFixture {
protected:
    // Made once per suite: FakeServices also creates the process's QCoreApplication. The player is
    // registered at the MPRIS object path, under a service name with the MPRIS prefix.
    static void SetUpTestSuite()
    {
        services = new test::FakeServices("launch_mpris_test", false);
        player = services->Add(new FakePlayer);
        QDBusConnection connection = test::FakeServices::Connection();
        ASSERT_TRUE(connection.isConnected());
        ASSERT_TRUE(connection.registerObject("/org/mpris/MediaPlayer2", player,
                                              QDBusConnection::ExportAllSlots |
                                                  QDBusConnection::ExportAllProperties));
        ASSERT_TRUE(connection.registerService(kService));
    }

    static void TearDownTestSuite() { delete services; }

    MprisPlayerCommands()
    {
        // Every test launches group 1, shortcut 1 as a COMMAND; Launch only changes the keyword.
        WriteShortcutString(base, 1, 1, "TYPE", "COMMAND");
    }

    void Launch(const QString& keyword)
    {
        WriteShortcutString(base, 1, 1, "COMMAND", keyword);
        engine.LaunchShortcut(1, 1);
    }

    static inline test::FakeServices* services = nullptr;
    static inline FakePlayer* player = nullptr;
};

TEST_F(MprisPlayerCommands, PlayPauseFollowsThePlaybackStatus)
{
    player->TakeCalls();
    player->SetStatus("Playing");
    // "Playing" and "Paused" both give PlayPause while "Stopped" gives Play, so the command reads
    // PlaybackStatus before choosing.
    Launch("PLAY/PAUSE");
    EXPECT_EQ(player->TakeCalls(), QStringList{"PlayPause"});
    player->SetStatus("Paused");
    Launch("PLAY/PAUSE");
    EXPECT_EQ(player->TakeCalls(), QStringList{"PlayPause"});
    player->SetStatus("Stopped");
    Launch("PLAY/PAUSE");
    EXPECT_EQ(player->TakeCalls(), QStringList{"Play"});
}

TEST_F(MprisPlayerCommands, TrackSeekAndVolumeCommands)
{
    player->TakeCalls();
    player->SetVolume(0.5);
    for (const char* keyword : {"NEXTTRACK", "PREVIOUSTRACK", "STOP", "REWIND", "FASTFORWARD", "VOLUMEUP",
                                "TOGGLEEQ", "CLEARPL"})
        Launch(keyword);
    // TOGGLEEQ and CLEARPL reach no player method. The seeks are five seconds, since MPRIS offsets
    // are in microseconds, and VOLUMEUP raises 0.5 to 0.55.
    EXPECT_EQ(player->TakeCalls(),
              (QStringList{"Next", "Previous", "Stop", "Seek -5000000", "Seek 5000000"}));
    EXPECT_NEAR(player->Volume(), 0.55, 1e-9);
    player->SetVolume(0.02);
    Launch("VOLUMEDOWN");
    // From 0.02, VOLUMEDOWN ends at 0.0, not below zero.
    EXPECT_DOUBLE_EQ(player->Volume(), 0.0);
    // Nine launches, eight in the loop plus VOLUMEDOWN, are counted whether or not they reach the
    // player.
    EXPECT_EQ(ReadShortcutInteger(base, 1, 1, "LAUNCHED", 0), 9);
}

// A player that is slow to answer does not stop the bar: its timers (and
// with them repaints and hot keys) go on while the command waits.
TEST_F(MprisPlayerCommands, ASlowPlayerDoesNotStopTheEventLoop)
{
    player->TakeCalls();
    // With a 500 ms reply and a 20 ms timer, more than three ticks show the loop kept running;
    // slowMs is set back to 0 before checking, so later tests are not slowed.
    player->slowMs = 500;
    int ticks = 0;
    QTimer ticking;
    QObject::connect(&ticking, &QTimer::timeout, [&] { ++ticks; });
    ticking.start(20);
    Launch("NEXTTRACK");
    player->slowMs = 0;
    EXPECT_EQ(player->TakeCalls(), QStringList{"Next"});
    EXPECT_GT(ticks, 3) << "the event loop stood still during the call";
}

}  // namespace
}  // namespace orv

#include "MprisPlayerTest.moc"
