/*
 * Chooses between the two ways the program runs. With a batch argument it builds a launch engine
 * over the user's stores and returns the batch's exit code, with no window. Otherwise it takes a
 * single-instance lock, builds the bar, initialises it and runs the event loop. Both paths find
 * the user's files through the platform's system information.
 */
#include "app/AppEntry.h"

#include "app/ErrorBox.h"
#include "app/TfrmAppBar.h"
#include "launch/AppActions.h"
#include "launch/BatchLaunch.h"
#include "launch/LaunchEngine.h"
#include "platform/SystemInfo.h"
#include "shell/TacOnlyOne.h"
#include "store/ControlStore.h"
#include "store/FileLocations.h"
#include "store/IniFile.h"

#include <QApplication>
#include <QThread>

#include <cstdio>

namespace orv {

namespace {
FileLocations Locate(const platform::SystemInfo* system)
{
    // With no system service the locations are default-constructed instead of failing, and the
    // stores open whatever that empty value names.
    if (!system)
        return {};
    return LocateFiles(system->ProgramDir(), system->GetUserName());
}

void ToStandardError(const QString& text)
{
    std::fprintf(stderr, "%s\n", qPrintable(text));
    // Flushed at once so each report appears before any delay the batch sleeps through next.
    std::fflush(stderr);
}
}  // namespace

int RunBatch(const QString& argument, const platform::PlatformServices& services)
{
    const FileLocations files = Locate(services.system);
    TAHMControlStore preferences(files.preferences());
    IniFile base(files.base());
    // A batch has no bar: the program's own actions do nothing here.
    AppActions noActions;

    BatchLaunchHooks hooks;
    hooks.sleep = [](int seconds) {
        if (seconds > 0)
            QThread::sleep(static_cast<unsigned long>(seconds));
    };
    hooks.report = ToStandardError;
    std::unique_ptr<LaunchEngine> engine;
    // Without a launch service no engine is made, and the launch hook below then does nothing.
    if (services.launch)
        engine = std::make_unique<LaunchEngine>(base, preferences, files, *services.launch, noActions);
    // The hook refers to the local engine by reference; both live only until this function
    // returns.
    hooks.launch = [&engine](OrvNumber group, OrvNumber shortcut) {
        if (engine)
            engine->LaunchShortcut(group, shortcut);
    };
    return RunBatchLaunch(argument, base, hooks);
}

int RunOrvane(const QStringList& arguments, const platform::PlatformServices& services)
{
    // value(1) gives an empty string, not a failure, when the program got no arguments.
    const QString first = arguments.value(1);
    if (IsBatchArgument(first))
        return RunBatch(first, services);

    // Taken before the bar exists, so a refused copy never shows or docks.
    TacOnlyOne aooMain(QStringLiteral("Orvane"));
    if (aooMain.AnotherCopyRuns()) {
        TacOnlyOne::ShowAnotherCopyMessage();
        return 1;
    }
    if (!aooMain.Problem().isEmpty()) {
        ShowErrorBox(nullptr, aooMain.Problem());
        return 1;
    }

    TfrmAppBar bar(Locate(services.system), services);
    RunReportingErrors(bar.Errors(), [&] { bar.InitAll(); });
    // The event loop shows the bar whatever the preferences decided.
    bar.show();
    return QApplication::exec();
}

}  // namespace orv
