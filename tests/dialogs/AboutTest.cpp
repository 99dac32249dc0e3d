/*
 * Tests the About box: its fixed size and layout, the logo with its pointing cursor, the version
 * texts, the default OK button, and the manual callback reached from the logo and from F1. A
 * second test feeds it a truncated logo file and a missing one. In both cases it expects an empty
 * picture that still holds its place.
 */
#include "dialogs/TfrmAbout.h"

#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

namespace orv {
namespace {

// The shipped logo is found through the ORV_SOURCE_DIR environment variable, so both tests need
// that variable to point at the source tree.
QString ShippedLogo() { return qEnvironmentVariable("ORV_SOURCE_DIR") + "/data/about/logo.jpg"; }

TEST(AboutBox, FixedBoxWithTheLogoVersionAndDefaultOk)
{
    int manuals = 0;
    TfrmAbout about(ShippedLogo(), [&] { ++manuals; });
    about.show();
    about.activateWindow();
    // Key clicks below go to the active window, so the box must be active before F1 and Return are
    // sent.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&about));
    EXPECT_EQ(about.size(), QSize(332, 248));
    // Equal minimum and maximum sizes are what keep the box from being resized.
    EXPECT_EQ(about.minimumSize(), about.maximumSize());
    EXPECT_EQ(about.windowTitle(), "About");
    EXPECT_EQ(about.imgLogo->geometry(), QRect(0, 0, 332, 63));
    EXPECT_EQ(about.Logo().size(), QSize(332, 63));
    EXPECT_FALSE(about.imgLogo->pixmap().isNull());
    EXPECT_EQ(about.imgLogo->cursor().shape(), Qt::PointingHandCursor);
    EXPECT_EQ(about.lblV->text(), "Version");
    EXPECT_EQ(about.lblVersion->text(), "2.0.0");
    EXPECT_EQ(about.btnOK->text(), "OK");
    EXPECT_EQ(about.btnOK->toolTip(), "Close window");
    EXPECT_TRUE(about.btnOK->isDefault());
    for (const QWidget* control : {static_cast<QWidget*>(about.imgLogo), static_cast<QWidget*>(about.lblVersion)})
        EXPECT_FALSE(control->accessibleName().isEmpty()) << control->objectName().toStdString();

    // The logo and F1 open the manual; Enter closes with OK.
    QTest::mouseClick(about.imgLogo, Qt::LeftButton);
    EXPECT_EQ(manuals, 1);
    QTest::keyClick(&about, Qt::Key_F1);
    EXPECT_EQ(manuals, 2);
    QTest::keyClick(about.btnOK, Qt::Key_Return);
    EXPECT_FALSE(about.isVisible());
    EXPECT_EQ(about.result(), QDialog::Accepted);
}

TEST(AboutBox, DamagedOrMissingLogoLeavesItsPlaceEmpty)
{
    QTemporaryDir dir;
    QFile source(ShippedLogo());
    ASSERT_TRUE(source.open(QIODevice::ReadOnly));
    const QByteArray logo = source.readAll();
    QFile cut(dir.filePath("cut.jpg"));
    ASSERT_TRUE(cut.open(QIODevice::WriteOnly));
    // Keeps only the first third of the real logo, so the file exists but must still load as a
    // null picture.
    cut.write(logo.left(logo.size() / 3));
    cut.close();
    for (const QString& file : {cut.fileName(), dir.filePath("missing.jpg")}) {
        SCOPED_TRACE(file.toStdString());
        TfrmAbout about(file, {});
        about.show();
        EXPECT_TRUE(about.Logo().isNull());
        EXPECT_TRUE(about.imgLogo->pixmap().isNull());
        EXPECT_EQ(about.imgLogo->geometry(), QRect(0, 0, 332, 63)) << "the rest keeps its place";
        QTest::mouseClick(about.imgLogo, Qt::LeftButton);  // no manual to call: nothing happens
        EXPECT_EQ(about.lblVersion->text(), "2.0.0");
    }
}

}  // namespace
}  // namespace orv
