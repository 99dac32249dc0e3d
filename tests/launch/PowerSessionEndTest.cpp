// Shutting down, restarting and logging off through fakes of the desktop's
// session manager and of logind,
// both on one private bus that stands in for the session and the system bus,
// so nothing here can end a real session.
#include "FakeServices.h"
#include "launch/AppActions.h"
#include "launch/CommandRunner.h"
#include "platform/x11/NativeLaunchPlatform.h"
#include "platform/x11/PowerLogind.h"
#include "store/IniFile.h"
#include "store/StoreError.h"

#include <QDBusConnection>
#include <QDBusContext>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QMutex>
#include <QTemporaryDir>
#include <QTimer>

#include <atomic>

#include <gtest/gtest.h>

namespace orv::platform {
namespace {

// What the fakes were asked, in order, from whichever thread answers.
class CallLog {
public:
    void Note(const QString& call)
    {
        QMutexLocker lock(&mutex_);
        calls_ << call;
    }
    QStringList Take()
    {
        QMutexLocker lock(&mutex_);
        return std::exchange(calls_, {});
    }

private:
    QMutex mutex_;
    QStringList calls_;
};

CallLog g_calls;

class FakeLogindManager : public QObject, protected QDBusContext {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.login1.Manager")

public:
    // As while the user reads an authorisation prompt: the answer comes
    // after delayMs, an error when errorName is set.
    std::atomic<int> delayMs = 0;
    QString errorName;

public Q_SLOTS:
    QDBusObjectPath GetSessionByPID(uint)
    {
        g_calls.Note("GetSessionByPID");
        return QDBusObjectPath("/org/freedesktop/login1/session/c1");
    }
    void PowerOff(bool) { Answer("PowerOff"); }
    void Reboot(bool) { Answer("Reboot"); }

private:
    void Answer(const QString& call)
    {
        g_calls.Note(call);
        if (delayMs == 0)
            return;
        setDelayedReply(true);
        const QDBusMessage reply = errorName.isEmpty()
                                       ? message().createReply()
                                       : message().createErrorReply(errorName, "Not authorized");
        QDBusConnection bus = connection();
        QTimer::singleShot(delayMs.load(), [bus, reply]() mutable { bus.send(reply); });
    }
};

class FakeLogindSession : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.login1.Session")

public Q_SLOTS:
    void Terminate() { g_calls.Note("Terminate"); }
};

// A session manager that takes the end of the session or refuses it (one is
// already under way, a program will not lose its work).
class FakeSessionManager : public QObject, protected QDBusContext {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.xfce.Session.Manager")

public:
    bool refuses = false;

public Q_SLOTS:
    void Logout(bool, bool) { Answer("Logout"); }
    void Shutdown(bool) { Answer("Shutdown"); }
    void Restart(bool) { Answer("Restart"); }

private:
    void Answer(const QString& call)
    {
        g_calls.Note(call);
        if (refuses)
            sendErrorReply("org.xfce.SessionManager.Error.InvalidState", "Session manager must be idle");
    }
};

const QString kSessionManager = "org.xfce.SessionManager";
// A name whose owner offers none of the calls looked for there.
const QString kOtherSessionManager = "org.lxqt.session";

class PowerSessionEnd : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        // The one bus stands in for both: nothing here reaches the machine's.
        services = new test::FakeServices("launch_power_session_test", true);
        manager = services->Add(new FakeLogindManager);
        session = services->Add(new FakeLogindSession);
        sessionManager = services->Add(new FakeSessionManager);
        QDBusConnection fakes = test::FakeServices::Connection();
        ASSERT_TRUE(fakes.isConnected());
        ASSERT_TRUE(fakes.registerObject("/org/freedesktop/login1", manager, QDBusConnection::ExportAllSlots));
        ASSERT_TRUE(fakes.registerObject("/org/freedesktop/login1/session/c1", session,
                                         QDBusConnection::ExportAllSlots));
        ASSERT_TRUE(fakes.registerObject("/org/xfce/SessionManager", sessionManager,
                                         QDBusConnection::ExportAllSlots));
        ASSERT_TRUE(fakes.registerService("org.freedesktop.login1"));
    }

    static void TearDownTestSuite() { delete services; }

    void TearDown() override
    {
        for (const QString& name : {kSessionManager, kOtherSessionManager})
            test::FakeServices::Connection().unregisterService(name);
    }

    static inline test::FakeServices* services = nullptr;
    static inline FakeLogindManager* manager = nullptr;
    static inline FakeLogindSession* session = nullptr;
    static inline FakeSessionManager* sessionManager = nullptr;
};

TEST_F(PowerSessionEnd, ProgramsAreAskedFirstAndARefusalStands)
{
    struct Case {
        const char* name;
        quint32 flags;
        QString sessionManager;  // empty: none runs
        bool refuses;
        QStringList expected;
        bool reportsFailure;
    };
    const QList<Case> cases = {
        {"log off, no session manager: logind ends the session", kEwxLogOff, "", false,
         {"GetSessionByPID", "Terminate"}, false},
        {"log off, a session manager without the call: logind", kEwxLogOff, kOtherSessionManager,
         false, {"GetSessionByPID", "Terminate"}, false},
        {"the session manager logs off", kEwxLogOff, kSessionManager, false, {"Logout"}, false},
        {"shut down, no session manager: logind", 9, "", false, {"PowerOff"}, false},
        {"shut down through the session manager", 9, kSessionManager, false, {"Shutdown"}, false},
        {"restart through the session manager", 2, kSessionManager, false, {"Restart"}, false},
        {"forced: logind without asking", 13, kSessionManager, false, {"PowerOff"}, false},
        {"forced restart: logind", 6, kSessionManager, false, {"Reboot"}, false},
        {"restart refused", 2, kSessionManager, true, {"Restart"}, true},
        {"restart, a session manager without the call: logind", 2, kOtherSessionManager, false,
         {"Reboot"}, false},
        // Ending the session behind its back would kill programs that
        // were not allowed to save.
        {"log off refused", kEwxLogOff, kSessionManager, true, {"Logout"}, true},
    };
    for (const Case& c : cases) {
        TearDown();
        if (!c.sessionManager.isEmpty()) {
            ASSERT_TRUE(test::FakeServices::Connection().registerService(c.sessionManager));
        }
        sessionManager->refuses = c.refuses;
        g_calls.Take();
        PowerLogind power;
        const std::optional<SystemFailure> failure = power.ExitWindowsEx(c.flags, c.flags == kEwxLogOff ? kShutdownReasonApplication : 0);
        EXPECT_EQ(g_calls.Take().join(", ").toStdString(), c.expected.join(", ").toStdString()) << c.name;
        EXPECT_EQ(failure.has_value(), c.reportsFailure) << c.name;
    }
}

// While logind waits for the user to authorise, the bar's timers (and with
// them its repaints and hot keys) go on; the answer still arrives, and a
// refusal still reaches the user as the system's error.
TEST_F(PowerSessionEnd, TheBarGoesOnWhileLogindWaitsForTheUser)
{
    int ticks = 0;
    QTimer ticking;
    QObject::connect(&ticking, &QTimer::timeout, [&] { ++ticks; });
    ticking.start(20);
    manager->delayMs = 600;

    PowerLogind power;
    g_calls.Take();
    EXPECT_EQ(power.ExitWindowsEx(13, 0), std::nullopt);
    EXPECT_EQ(g_calls.Take(), QStringList{"PowerOff"});
    EXPECT_GT(ticks, 3) << "the event loop stood still during the call";

    manager->errorName = "org.freedesktop.PolicyKit1.Error.NotAuthorized";
    QTemporaryDir dir;
    IniFile base(dir.filePath("orv_base_tester.dat"));
    WriteShortcutString(base, 1, 1, "PARAM1", "1");
    const auto platform = CreateNativeLaunchPlatform();
    AppActions actions;
    CommandRunner commands(base, *platform, actions);
    ticks = 0;
    try {
        commands.RunCommand(1, 1, "SHUTDOWNCOMPUTER");
        ADD_FAILURE() << "no error";
    } catch (const OrvError& error) {
        EXPECT_EQ(error.text(), QString("System Error.  Code: %1.\nNot authorized").arg(EPERM));
    }
    EXPECT_GT(ticks, 3) << "the event loop stood still during the refused call";
    manager->errorName.clear();
    manager->delayMs = 0;
}

}  // namespace
}  // namespace orv::platform

#include "PowerSessionEndTest.moc"
