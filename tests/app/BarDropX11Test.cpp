#include "store/IniFile.h"
#include "store/BaseFile.h"
#include "store/registry/UserRegistry.h"
#include "tests/support/RealBar.h"

#include <QFile>
#include <QPoint>
#include <QRect>
#include <QThread>

#include <gtest/gtest.h>

namespace orv {
namespace {

using test::Eventually;
using test::Geometry;
using test::Output;

void XDo(const QStringList& arguments) { Output("xdotool", arguments); }

// The mouse carried from `from` to `to` with a button held, in steps a drag
// source and a window manager both follow.
void DragWithMouse(QPoint from, QPoint to)
{
    XDo({"mousemove", "--sync", QString::number(from.x()), QString::number(from.y())});
    XDo({"mousedown", "1"});
    // A hand rests a moment on pressing; the window manager takes the
    // mouse in that moment.
    QThread::msleep(200);
    constexpr int kSteps = 12;
    for (int i = 1; i <= kSteps; ++i) {
        const QPoint at = from + (to - from) * i / kSteps;
        XDo({"mousemove", "--sync", QString::number(at.x()), QString::number(at.y())});
        QThread::msleep(60);
    }
    QThread::msleep(200);
    XDo({"mouseup", "1"});
}

// The real program in a program folder of its own, on the test's X server
// under its window manager, with a base of one group.
class BarDropX11Test : public test::RealBarTest {
protected:
    void Prepare() override
    {
        ASSERT_TRUE(config.isValid() && documents.isValid());
        basePath = DataFile("base");
        prefsPath = DataFile("cfg");
        Write(basePath, "[GROUPS]\nGROUPSVALUE=1\nGROUP1SHORTCUTS=1\n[GROUP1]\nGROUPNAME=One\n"
                        "SHORTCUT1NAME=Web\nSHORTCUT1TYPE=URL\n");
    }

    void TearDown() override
    {
        RealBarTest::TearDown();
        if (source.state() != QProcess::NotRunning) {
            source.kill();
            source.waitForFinished();
        }
    }

    // A registry of its own.
    void Start()
    {
        QProcessEnvironment environment;
        environment.insert("XDG_CONFIG_HOME", config.path());
        RealBarTest::Start(environment);
    }

    int Count() { return ShortcutCount(IniFile(basePath), 1); }
    QString Value(int shortcut, const char* word)
    {
        return ReadShortcutString(IniFile(basePath), 1, static_cast<OrvNumber>(shortcut),
                                  QString::fromLatin1(word), {});
    }

    void StartDragSource(const QList<QByteArray>& uris)
    {
        QStringList arguments{"60", "400"};
        for (const QByteArray& uri : uris)
            arguments << QString::fromLatin1(uri);
        source.start(qEnvironmentVariable("ORV_BIN_DIR") + "/../tests/app_drag_source", arguments);
        ASSERT_TRUE(source.waitForStarted());
        ASSERT_TRUE(Eventually([] {
            return !Output("xdotool", {"search", "--onlyvisible", "--name", "^drag source$"}).isEmpty();
        }));
    }

    QTemporaryDir config, documents;
    QString basePath, prefsPath;
    QProcess source;
};

TEST_F(BarDropX11Test, FilesDraggedFromAnotherProgramBecomeShortcutsThatLaunch)
{
    const QString marker = documents.filePath("launched");
    const QString script = documents.filePath("mark it.sh");
    Write(script, QStringLiteral("#!/bin/sh\ntouch '%1'\n").arg(marker).toUtf8());
    QFile::setPermissions(script, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    Write(documents.filePath("notes.tar.gz"), "x");
    Start();
    ASSERT_FALSE(DockWindow().isEmpty());
    StartDragSource({"file://" + script.toUtf8().toPercentEncoding("/"), "https://example.org/",
                     "file://" + documents.filePath("notes.tar.gz").toUtf8().toPercentEncoding("/")});

    DragWithMouse({100, 440}, {700, 16});
    ASSERT_TRUE(Eventually([&] { return Count() == 3; })) << "count " << Count();
    EXPECT_EQ(Value(2, "NAME"), "mark it");
    EXPECT_EQ(Value(2, "FILE"), script);
    EXPECT_EQ(Value(3, "NAME"), "notes.tar");
    EXPECT_EQ(Value(3, "TYPE"), "FILE");
    ASSERT_TRUE(source.waitForFinished(5000));
    EXPECT_EQ(source.readAllStandardOutput().trimmed(), "dropped 1");  // Qt::CopyAction

    // The group button, the empty one and the separator (2 x 26 + 8 px),
    // then the shortcuts: the new second one stands at once.
    XDo({"mousemove", "--sync", "99", "16", "click", "1"});
    EXPECT_TRUE(Eventually([&] { return QFile::exists(marker); }));
}

TEST_F(BarDropX11Test, AnAutoHiddenBarComesOutForADragAtItsEdge)
{
    Write(prefsPath, "[ORV]\nHide=1\n");
    Write(documents.filePath("report.pdf"), "x");
    Start();
    const QString window = DockWindow();
    ASSERT_FALSE(window.isEmpty());
    XDo({"mousemove", "--sync", "600", "500"});
    ASSERT_TRUE(Eventually([&] { return Geometry(window).y() < 0; })) << "the bar did not hide";
    StartDragSource({"file://" + documents.filePath("report.pdf").toUtf8()});

    // Up to the strip the hidden bar leaves at the edge: the bar comes out
    // under the drag and takes the drop there.
    DragWithMouse({100, 440}, {700, 0});
    EXPECT_TRUE(Eventually([&] { return Geometry(window).y() == 0; }));
    ASSERT_TRUE(Eventually([&] { return Count() == 2; }));
    EXPECT_EQ(Value(2, "NAME"), "report");
}

TEST_F(BarDropX11Test, TheFloatingWindowSnapsToAnEdgeAndComesBackThereAfterARestart)
{
    Write(prefsPath, "[ORV]\nFloating window=1\n");
    Start();
    ASSERT_FALSE(DockWindow().isEmpty());
    QString floating = WindowWith("WM_NAME", "\"Orvane\"");
    ASSERT_FALSE(floating.isEmpty());
    EXPECT_EQ(Geometry(floating), QRect(611, 486, 40, 40));
    const QString states = Output("xprop", {"-id", floating, "_NET_WM_STATE"});
    for (const char* state : {"_NET_WM_STATE_SKIP_TASKBAR", "_NET_WM_STATE_SKIP_PAGER",
                              "_NET_WM_STATE_ABOVE"})
        EXPECT_TRUE(states.contains(state)) << states.toStdString();
    // On every desktop (openbox says so by the desktop number, not by a state).
    EXPECT_TRUE(Output("xprop", {"-id", floating, "_NET_WM_DESKTOP"}).endsWith("4294967295"));

    // Let go 8 pixels from the left edge: it ends flush with it.
    DragWithMouse({631, 506}, {28, 320});
    ASSERT_TRUE(Eventually([&] { return Geometry(floating) == QRect(0, 300, 40, 40); }))
        << Geometry(floating).x() << "," << Geometry(floating).y();
    const UserRegistry registry(config.filePath("orvane/registry.ini"));
    const QString key = QStringLiteral("\\Software\\Orvane\\Floating Window");
    // Stored whole before the bar is stopped: the window state is written
    // last, and a placement without it is none.
    EXPECT_TRUE(Eventually([&] {
        return registry.readInteger(key, "Left") == 0 && registry.readInteger(key, "WindowState").has_value();
    }));
    EXPECT_EQ(registry.readInteger(key, "Top"), 300);

    Stop();
    Start();
    floating = WindowWith("WM_NAME", "\"Orvane\"");
    ASSERT_FALSE(floating.isEmpty());
    EXPECT_EQ(Geometry(floating), QRect(0, 300, 40, 40));

    // A left click starts and ends a move that goes nowhere; the right
    // click after it opens the menu at the mouse.
    const qsizetype before = Windows().size();
    XDo({"mousemove", "--sync", "20", "320", "click", "1"});
    QThread::msleep(300);
    XDo({"click", "3"});
    EXPECT_TRUE(Eventually([&] { return Windows().size() == before + 1; }));
    XDo({"key", "Escape"});
    EXPECT_EQ(Geometry(floating), QRect(0, 300, 40, 40));
}

}  // namespace
}  // namespace orv
