// The real program on the test's X server opens its manual with the
// desktop's opener: a stand-in opener on the PATH writes down what it got.
#include "tests/support/RealBar.h"

#include <QElapsedTimer>
#include <QFile>
#include <QThread>

#include <gtest/gtest.h>

namespace orv {
namespace {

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

struct HelpCase {
    const char* name;
    const char* preferences;
    QStringList files;
    QString expected;
};

void PrintTo(const HelpCase& c, std::ostream* out) { *out << c.name; }

class HelpX11Test : public test::RealBarTest, public ::testing::WithParamInterface<HelpCase> {};

TEST_P(HelpX11Test, OrvHelpOpensTheManualOfTheLanguageOrTheHelpFile)
{
    const HelpCase& c = GetParam();
    for (const QString& file : c.files)
        Write(dir.filePath(file), "<html></html>");
    Write(DataFile("cfg"), QByteArray("[ORV]\n") + c.preferences);
    // Two group buttons, the empty one and the separator, then the
    // shortcut at x = 99, as on every bar of this shape.
    Write(DataFile("base"), "[GROUPS]\nGROUPSVALUE=2\nGROUP1SHORTCUTS=1\n[GROUP1]\nGROUPNAME=One\n"
                            "SHORTCUT1NAME=Help\nSHORTCUT1TYPE=COMMAND\nSHORTCUT1COMMAND=ORV_HELP\n"
                            "[GROUP2]\nGROUPNAME=Two\n");
    QTemporaryDir bin;
    const QString record = bin.filePath("opened");
    const QString opener = bin.filePath("xdg-open");
    Write(opener, QStringLiteral("#!/bin/sh\nprintf '%s\\n' \"$*\" > '%1'\n").arg(record).toUtf8());
    QFile::setPermissions(opener, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);

    QProcessEnvironment environment;
    environment.insert("PATH", bin.path() + ":" + qEnvironmentVariable("PATH"));
    Start(environment);
    // Until the bar has built its buttons a click falls through; click
    // again until the opener has been asked.
    QElapsedTimer clock;
    clock.start();
    while (!QFile::exists(record) && clock.elapsed() < 15000) {
        test::Output("xdotool", {"mousemove", "99", "16", "click", "1"});
        QThread::msleep(250);
    }
    EXPECT_EQ(Opened(record), dir.filePath(c.expected));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, HelpX11Test,
    ::testing::Values(
        HelpCase{"English", "ELng=1\nRLng=0\n", {"manual/en/index.html", "manual/ru/index.html"},
                 "manual/en/index.html"},
        HelpCase{"Russian", "ELng=0\nRLng=1\n", {"manual/en/index.html", "manual/ru/index.html"},
                 "manual/ru/index.html"},
        HelpCase{"HelpFile", "RLng=1\n", {"manual.chm", "manual/ru/index.html"}, "manual.chm"}),
    [](const auto& param) { return std::string(param.param.name); });

}  // namespace
}  // namespace orv
