// The real program on the test's X server opens its manual with the
// desktop's opener: a stand-in opener on the PATH writes down what it got.
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

#include <pwd.h>
#include <unistd.h>

namespace orv {
namespace {

void WriteFile(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

QString Opened(const QString& record)
{
    QElapsedTimer clock;
    clock.start();
    while (!QFile::exists(record) && clock.elapsed() < 8000)
        QThread::msleep(50);
    QThread::msleep(100);
    QFile file(record);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()).trimmed() : QString();
}

TEST(HelpX11Test, OrvHelpOpensTheManualOfTheLanguageOrTheHelpFile)
{
    if (qEnvironmentVariableIsEmpty("DISPLAY"))
        GTEST_SKIP() << "needs an X server";
    const struct {
        const char* name;
        const char* preferences;
        QStringList files;
        QString expected;
    } cases[] = {
        {"English", "ELng=1\nRLng=0\n", {"manual/en/index.html", "manual/ru/index.html"},
         "manual/en/index.html"},
        {"Russian", "ELng=0\nRLng=1\n", {"manual/en/index.html", "manual/ru/index.html"},
         "manual/ru/index.html"},
        {"help file", "RLng=1\n", {"manual.chm", "manual/ru/index.html"}, "manual.chm"},
    };
    const passwd* entry = getpwuid(geteuid());
    const QString user = QString::fromLocal8Bit(entry->pw_name);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir dir, runtime, bin;
        ASSERT_TRUE(QFile::copy(qEnvironmentVariable("ORV_BIN_DIR") + "/orvane", dir.filePath("orvane")));
        for (const QString& file : c.files)
            WriteFile(dir.filePath(file), "<html></html>");
        WriteFile(dir.filePath("orv_cfg_" + user + ".dat"), QByteArray("[ORV]\n") + c.preferences);
        // Two group buttons, the empty one and the separator, then the
        // shortcut at x = 99, as on every bar of this shape.
        WriteFile(dir.filePath("orv_base_" + user + ".dat"),
                  "[GROUPS]\nGROUPSVALUE=2\nGROUP1SHORTCUTS=1\n[GROUP1]\nGROUPNAME=One\n"
                  "SHORTCUT1NAME=Help\nSHORTCUT1TYPE=COMMAND\nSHORTCUT1COMMAND=ORV_HELP\n"
                  "[GROUP2]\nGROUPNAME=Two\n");
        const QString record = bin.filePath("opened");
        WriteFile(bin.filePath("xdg-open"),
                  QStringLiteral("#!/bin/sh\nprintf '%s\\n' \"$*\" > '%1'\n").arg(record).toUtf8());
        QFile::setPermissions(bin.filePath("xdg-open"),
                              QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);

        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("XDG_RUNTIME_DIR", runtime.path());
        environment.insert("PATH", bin.path() + ":" + environment.value("PATH"));
        QProcess bar;
        bar.setProcessEnvironment(environment);
        bar.start(dir.filePath("orvane"), {});
        ASSERT_TRUE(bar.waitForStarted());
        // Until the bar has built its buttons a click falls through; click
        // again until the opener has been asked.
        QElapsedTimer clock;
        clock.start();
        while (!QFile::exists(record) && clock.elapsed() < 15000) {
            QProcess::execute("xdotool", {"mousemove", "99", "16", "click", "1"});
            QThread::msleep(250);
        }
        EXPECT_EQ(Opened(record), dir.filePath(c.expected));
        bar.terminate();
        if (!bar.waitForFinished(5000))
            bar.kill();
        bar.waitForFinished();
    }
}

}  // namespace
}  // namespace orv
