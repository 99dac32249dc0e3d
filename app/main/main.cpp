#include "app/AppEntry.h"
#include "launch/BatchLaunch.h"
#include "platform/x11/NativePlatform.h"
#include "shell/TCoolTrayIcon.h"

#include <QApplication>
#include <QTimer>

#include <vector>

namespace {
// A batch launch shows nothing, so it must also work from a console with no
// display: there Qt gets its offscreen platform instead of aborting.
bool NeedsOffscreenPlatform(int argc, char* argv[])
{
    return argc > 1 && orv::IsBatchArgument(QString::fromLocal8Bit(argv[1])) &&
           qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") &&
           qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM");
}

// The bar docks, grabs keys and types through X11: in a Wayland session it
// runs as an X client (through the compositor's X server) rather than as a
// Wayland one, where none of that exists.
bool NeedsXcbPlatform()
{
    return !qEnvironmentVariableIsEmpty("DISPLAY") && !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") &&
           qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM");
}
}  // namespace

int main(int argc, char* argv[])
{
    std::vector<char*> args(argv, argv + argc);
    char platformOption[] = "-platform";
    char offscreen[] = "offscreen";
    char xcb[] = "xcb";
    if (NeedsOffscreenPlatform(argc, argv))
        args.insert(args.begin() + 1, {platformOption, offscreen});
    else if (NeedsXcbPlatform())
        args.insert(args.begin() + 1, {platformOption, xcb});
    int count = static_cast<int>(args.size());
    args.push_back(nullptr);

    QApplication app(count, args.data());
    // No display name of its own: Qt would append it to every window title
    // ("ORV — Orvane"); where a name is shown it falls back to this one.
    QApplication::setApplicationName(QStringLiteral("Orvane"));
    // Every window's icon is sent to the X server in several sizes: done
    // once the event loop runs, it does not hold up the bar's appearance.
    QTimer::singleShot(0, [] { QApplication::setWindowIcon(orv::TCoolTrayIcon::ProgramIcon()); });
    // The bar may be hidden while the tray icon runs the program.
    QApplication::setQuitOnLastWindowClosed(false);

    orv::platform::NativePlatform platform;
    return orv::RunOrvane(QApplication::arguments(), platform.Services());
}
