#pragma once

#include <QProcess>
#include <QProcessEnvironment>
#include <QRect>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>

namespace orv::test {

// What a program wrote to its output, trimmed.
QString Output(const QString& program, const QStringList& arguments);
// Checks `done` every 50 ms until it holds or `ms` have passed: for what
// another process brings about, where each check may start programs.
bool Eventually(const std::function<bool()>& done, int ms = 15000);
// The size of the X screen as xdotool reports it; empty when it cannot.
QSize ScreenSize();
// Where a window stands and how large it is, as xdotool reports it.
QRect Geometry(const QString& window);
// Another program's window (xmessage) shown and made the active one; its
// id, or empty when it did not appear.
QString ActivateOtherWindow(QProcess& other);

// The real program copied into a program folder of its own and run on the
// test's X server (DISPLAY) with a single-instance guard of its own, so a
// bar running elsewhere does not refuse it.
class RealBarTest : public ::testing::Test {
protected:
    // Skips without an X server; copies the program, then Prepare().
    void SetUp() final;
    void TearDown() override { Stop(); }
    // What a fixture adds before its tests: its files, and mostly Start().
    virtual void Prepare() {}

    // This user's data file of the kind ("base", "cfg", "ib", "elist") in
    // the program folder.
    QString DataFile(const QString& kind) const;
    // Makes the folders on the way.
    static void Write(const QString& path, const QByteArray& bytes);
    // `extra` on top of the test's environment and the guard's folder.
    void Start(const QProcessEnvironment& extra = {});
    void Stop();
    // The program's visible windows, narrowed by further xdotool search
    // options.
    QStringList Windows(const QStringList& how = {}) const;
    // Its visible window whose `property` mentions `value`, once there is
    // one; empty when none came.
    QString WindowWith(const QString& property, const QString& value) const;
    QString DockWindow() const;

    QTemporaryDir dir;
    QTemporaryDir runtime;
    QString program;
    QProcess bar;
};

}  // namespace orv::test
