// A refused shutdown reaches the user as the system's error. The system bus
// address points nowhere, so nothing here can ever end the machine's run.
#include "launch/AppActions.h"
#include "launch/CommandRunner.h"
#include "platform/x11/NativeLaunchPlatform.h"
#include "store/IniFile.h"
#include "store/StoreError.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace orv {
namespace {

constexpr const char* kNowhere = "unix:path=/nonexistent/orv-launch-test-bus";

TEST(PowerRefusal, ShutdownWithoutLogindRaisesTheSystemError)
{
    if (qgetenv("DBUS_SYSTEM_BUS_ADDRESS") != kNowhere)
        GTEST_SKIP() << "runs only with the system bus pointing nowhere";
    int argc = 1;
    char name[] = "launch_power_test";
    char* argv[] = {name, nullptr};
    QCoreApplication app(argc, argv);
    QTemporaryDir dir;
    IniFile base(dir.filePath("orv_base_tester.dat"));
    const auto platform = platform::CreateNativeLaunchPlatform();
    AppActions actions;
    CommandRunner commands(base, *platform, actions);

    for (const char* keyword : {"SHUTDOWNCOMPUTER", "RESTARTCOMPUTER"}) {
        try {
            commands.RunCommand(1, 1, keyword);
            ADD_FAILURE() << keyword << ": no error";
        } catch (const OrvError& error) {
            const QStringList lines = error.text().split('\n');
            ASSERT_EQ(lines.size(), 2) << error.text().toStdString();
            EXPECT_TRUE(QRegularExpression("^System Error\\.  Code: [1-9][0-9]*\\.$").match(lines[0]).hasMatch())
                << lines[0].toStdString();
            EXPECT_FALSE(lines[1].isEmpty());
        }
    }
    // Logging off and hibernating fail silently.
    EXPECT_NO_THROW(commands.RunCommand(1, 1, "LOGOFF"));
    EXPECT_NO_THROW(commands.RunCommand(1, 1, "HIBERNATE"));
}

}  // namespace
}  // namespace orv
