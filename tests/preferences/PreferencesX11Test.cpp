#include "tests/support/RealBar.h"
#include "tests/support/XSession.h"

#include <QFile>
#include <QRegularExpression>
#include <QThread>

#include <gtest/gtest.h>

namespace orv {
namespace {

using test::Eventually;
using test::Output;

// The real program in a program folder and a home of its own: the
// preferences dialog opened from the bar's menu, used by keyboard.
class PreferencesX11Test : public test::RealBarTest {
protected:
    void Prepare() override
    {
        ASSERT_TRUE(home.isValid());
        preferences = DataFile("cfg");
        Write(DataFile("base"), "[GROUPS]\nGROUPSVALUE=1\nGROUP1SHORTCUTS=0\n[GROUP1]\nGROUPNAME=One\n");
        QProcessEnvironment environment;
        environment.insert("HOME", home.path());
        environment.insert("XDG_CONFIG_HOME", home.filePath("config"));
        Start(environment);
    }

    std::vector<long long> Strut(const QString& window)
    {
        return test::CardinalProperty(window, "_NET_WM_STRUT_PARTIAL");
    }

    QString Stored(const QString& key)
    {
        QFile file(preferences);
        if (!file.open(QIODevice::ReadOnly))
            return {};
        static const QRegularExpression line(QStringLiteral("^(\\w+)=(.*)$"), QRegularExpression::MultilineOption);
        for (const auto& match : line.globalMatch(QString::fromUtf8(file.readAll())))
            if (match.captured(1) == key)
                return match.captured(2).trimmed();
        return {};
    }

    QTemporaryDir home;
    QString preferences;
};

TEST_F(PreferencesX11Test, BottomAlignSetInTheDialogDocksTheBarAtTheBottomWhenItCloses)
{
    const QString dock = DockWindow();
    ASSERT_FALSE(dock.isEmpty()) << "no dock window appeared";
    ASSERT_TRUE(Eventually([&] { return Strut(dock).size() == 12 && Strut(dock)[2] > 0; }));
    const QSize screen = test::ScreenSize();
    ASSERT_TRUE(screen.isValid());

    // The bar's menu from its background, then its first item.
    Output("xdotool", {"mousemove", "--sync", QString::number(screen.width() - 60), "16", "click", "3"});
    QThread::msleep(500);
    Output("xdotool", {"key", "--delay", "150", "Down", "Return"});
    QString dialog;
    ASSERT_TRUE(Eventually([&] {
        dialog = Windows({"--name", "^Preferences$"}).value(0);
        return !dialog.isEmpty();
    })) << "the preferences dialog did not open";
    Output("xdotool", {"windowactivate", "--sync", dialog});
    QThread::msleep(300);
    // The tree has the focus: down to "Main Panel", then along its boxes to
    // "Bottom align".
    Output("xdotool", {"key", "--delay", "120", "Down", "Down", "Down", "Down", "Down"});
    Output("xdotool", {"key", "--delay", "120", "Tab", "Tab", "Tab", "Tab", "Tab", "Tab", "space"});
    ASSERT_TRUE(Eventually([&] { return Stored("BottomAlign") == "1"; }, 5000)) << "Bottom align was not set";
    // Nothing reaches the bar while the dialog is open.
    QThread::msleep(300);
    const auto whileOpen = Strut(dock);
    EXPECT_TRUE(whileOpen.size() == 12 && whileOpen[2] > 0);

    Output("xdotool", {"key", "Escape"});
    ASSERT_TRUE(Eventually([&] { return !Windows({}).contains(dialog); })) << "the dialog did not close";
    // At the bottom edge, standing on any panel that reserves a strip there.
    std::vector<long long> strut;
    ASSERT_TRUE(Eventually([&] {
        strut = Strut(dock);
        return strut.size() == 12 && strut[2] == 0 && strut[3] >= 32;
    })) << Output("xprop", {"-id", dock, "_NET_WM_STRUT_PARTIAL"}).toStdString();
    // The bar may still be sliding to its new edge.
    QRect geometry;
    EXPECT_TRUE(Eventually([&] {
        geometry = test::Geometry(dock);
        return geometry.topLeft() == QPoint(0, screen.height() - static_cast<int>(strut[3]));
    }, 5000)) << geometry.x() << "," << geometry.y();
    EXPECT_EQ(bar.state(), QProcess::Running);
}

}  // namespace
}  // namespace orv
