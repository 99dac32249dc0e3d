// Another process's bar: docks a plain widget at the top with auto-hide
// asked for, prints "autohide=<0|1>" and stays until its input closes.
#include "platform/x11/NativeDockPlatform.h"
#include "shell/TacAppBar.h"

#include <QApplication>
#include <QSocketNotifier>
#include <QWidget>

#include <cstdio>
#include <unistd.h>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    auto desktop = orv::platform::CreateNativeDockPlatform();
    if (!desktop)
        return 2;
    QWidget widget;
    orv::TacAppBar bar(&widget, desktop.get());
    bar.SetPlacement(orv::bpTop);
    bar.SetAutoHide(true);
    widget.show();
    std::printf("autohide=%d\n", bar.AutoHide() ? 1 : 0);
    std::fflush(stdout);
    QSocketNotifier input(STDIN_FILENO, QSocketNotifier::Read);
    QObject::connect(&input, &QSocketNotifier::activated, [&] {
        char c;
        if (::read(STDIN_FILENO, &c, 1) <= 0)
            app.quit();
    });
    return app.exec();
}
