// Player commands carried out on a fake MPRIS player that runs on a private
// session bus, through the launch engine and the native services.
#include "PrivateBus.h"
#include "launch/AppActions.h"
#include "launch/LaunchEngine.h"
#include "platform/x11/NativeLaunchPlatform.h"
#include "store/BaseFile.h"
#include "store/ControlStore.h"
#include "store/FileLocations.h"
#include "store/IniFile.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QMutex>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>

#include <gtest/gtest.h>

#include <atomic>
#include <memory>

namespace orv {
namespace {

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

class MprisPlayerCommands : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        bus = new test::PrivateBus;
        const QByteArray address = bus->Address();
        ASSERT_FALSE(address.isEmpty());
        // Before the first use of the session bus in this process.
        qputenv("DBUS_SESSION_BUS_ADDRESS", address);
        static int argc = 1;
        static char name[] = "launch_mpris_test";
        static char* argv[] = {name, nullptr};
        app = new QCoreApplication(argc, argv);

        // The player answers from a thread of its own while the launch
        // waits for its replies.
        playerThread = new QThread;
        playerThread->start();
        player = new FakePlayer;
        player->moveToThread(playerThread);
        QDBusConnection connection = QDBusConnection::connectToBus(QString::fromUtf8(address), "fake");
        ASSERT_TRUE(connection.isConnected());
        ASSERT_TRUE(connection.registerObject("/org/mpris/MediaPlayer2", player,
                                              QDBusConnection::ExportAllSlots |
                                                  QDBusConnection::ExportAllProperties));
        ASSERT_TRUE(connection.registerService(kService));
    }

    static void TearDownTestSuite()
    {
        QDBusConnection::disconnectFromBus("fake");
        playerThread->quit();
        playerThread->wait();
        delete player;
        delete playerThread;
        delete bus;
    }

    MprisPlayerCommands() : files{dir.path(), "tester"}, base(files.base()), preferences(files.preferences())
    {
        WriteShortcutString(base, 1, 1, "TYPE", "COMMAND");
    }

    void Launch(const QString& keyword)
    {
        WriteShortcutString(base, 1, 1, "COMMAND", keyword);
        engine.LaunchShortcut(1, 1);
    }

    static inline test::PrivateBus* bus = nullptr;
    static inline QCoreApplication* app = nullptr;
    static inline QThread* playerThread = nullptr;
    static inline FakePlayer* player = nullptr;

    QTemporaryDir dir;
    FileLocations files;
    IniFile base;
    TAHMControlStore preferences;
    std::unique_ptr<platform::LaunchPlatform> platform = platform::CreateNativeLaunchPlatform();
    AppActions actions;
    LaunchEngine engine{base, preferences, files, *platform, actions};
};

TEST_F(MprisPlayerCommands, PlayPauseFollowsThePlaybackStatus)
{
    player->TakeCalls();
    player->SetStatus("Playing");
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
    EXPECT_EQ(player->TakeCalls(),
              (QStringList{"Next", "Previous", "Stop", "Seek -5000000", "Seek 5000000"}));
    EXPECT_NEAR(player->Volume(), 0.55, 1e-9);
    player->SetVolume(0.02);
    Launch("VOLUMEDOWN");
    EXPECT_DOUBLE_EQ(player->Volume(), 0.0);
    EXPECT_EQ(ReadShortcutInteger(base, 1, 1, "LAUNCHED", 0), 9);
}

// A player that is slow to answer does not stop the bar: its timers (and
// with them repaints and hot keys) go on while the command waits.
TEST_F(MprisPlayerCommands, ASlowPlayerDoesNotStopTheEventLoop)
{
    player->TakeCalls();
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
