#pragma once

#include <QRect>
#include <QString>
#include <QStringList>

#include <functional>
#include <sys/types.h>
#include <vector>

namespace orv::test {

// A private X server (Xvfb) with openbox and, when asked, the tint2 panel and
// tray, for one test process. Sets DISPLAY and the xcb platform and clears
// any Wayland session variables, so make it before the QApplication.
// Scratch HOME for the window manager and the panel. onSecondScreen: the
// server has two screens and DISPLAY names the second, as on a desktop of
// one X screen per monitor.
class XSession {
public:
    explicit XSession(bool withPanel, bool onSecondScreen = false);
    XSession(const XSession&) = delete;
    XSession& operator=(const XSession&) = delete;
    ~XSession();

    bool Ok() const { return ok_; }
    QString Display() const { return display_; }
    // tint2: a bottom panel 30 pixels high that reserves its strip, and a tray.
    void StartPanel();
    void StopPanel();

private:
    pid_t Spawn(const std::vector<QByteArray>& argv, bool scratchHome);
    static void Stop(pid_t& pid);

    bool ok_ = false;
    QString display_;
    QByteArray home_;
    pid_t xvfb_ = -1;
    pid_t wm_ = -1;
    pid_t panel_ = -1;
};

// The session of a test binary built with tests/support/XSessionMain.cpp,
// made before anything else.
XSession& Session();

// Runs a program to its end and returns what it wrote.
QString Run(const QString& program, const QStringList& arguments);
// The 32-bit values of a window's property ("root" for the root window);
// empty when the window has no such property.
std::vector<long long> CardinalProperty(const QString& window, const QString& property);
QString TextProperty(const QString& window, const QString& property);
// Where the X server has a window, frame excluded.
QRect WindowGeometry(const QString& window);
// Processes events until `done` holds or `ms` have passed.
bool WaitFor(const std::function<bool()>& done, int ms = 5000);
// Processes events for `ms`.
void Spin(int ms);

}  // namespace orv::test
