/*
 * Tests the floating window's pure helpers through case tables: MagnetStep for edge snapping,
 * FitOnScreens for clamping onto a screen, and FloatingSide for the FW_Size sizes. It then tests
 * TfrmWin itself, built on BarFixture with a UserRegistry file under a temporary config folder and
 * a recording platform that logs desktop-widget and topmost calls. Each call to Shown destroys the
 * previous window and builds a new one from the current preferences and registry values, so a loop
 * can change what is stored and show again. The tests cover restoring and saving placement,
 * garbage placement, opacity range errors, the topmost timer, dragging with snapping, and the
 * bar's ApplyPreferences.
 */
#include "BarFixture.h"

#include "app/FloatingMagnet.h"
#include "app/FloatingPlacement.h"
#include "app/TfrmWin.h"
#include "platform/recording/RecordingFloatingWindowPlatform.h"
#include "store/ControlStore.h"
#include "store/registry/UserRegistry.h"
#include "store/StoreError.h"

#include <QLabel>
#include <QMenu>
#include <QScreen>
#include <QTest>

namespace orv::test {
namespace {

// Right edge 1280, bottom 800; with a 40-pixel window the flush positions are x 0 or 1240 and y 32
// or 760.
const QRect kWork(0, 32, 1280, 768);  // a 1280 x 800 screen below a 32-pixel bar

struct MagnetCase {
    const char* what;
    QPoint proposed;
    QPoint expected;
};

TEST(FloatingMagnetTest, SidesWithin15PixelsOfTheWorkAreaSnapFlush)
{
    // The snap band is 15 pixels on either side of an edge: 15 and -12 snap to 0, but 16 and -16
    // do not. "Right side 10 short" proposes 1230, which snaps to 1240. "Bottom 15 past" proposes
    // 775, which snaps to 760.
    const MagnetCase cases[] = {
        {"far from every side", {600, 400}, {600, 400}},
        {"15 from the left", {15, 400}, {0, 400}},
        {"16 from the left", {16, 400}, {16, 400}},
        {"partly off the left", {-12, 400}, {0, 400}},
        {"16 off the left", {-16, 400}, {-16, 400}},
        {"near the top below the bar", {600, 40}, {600, 32}},
        {"on the bar's strip", {600, 20}, {600, 32}},
        {"right side 10 short", {1280 - 40 - 10, 400}, {1240, 400}},
        {"bottom side 15 past", {600, 800 - 40 + 15}, {600, 760}},
        {"into a corner", {1235, 770}, {1240, 760}},
    };
    for (const MagnetCase& c : cases) {
        // A fresh MagnetState per case, so no hold carries over from the previous case.
        MagnetState state;
        EXPECT_EQ(MagnetStep(QRect(c.proposed, QSize(40, 40)), kWork, 0, state), c.expected) << c.what;
    }
}

TEST(FloatingMagnetTest, AHeldSideLetsGoOfASmallPullAfter250Ms)
{
    // The times are in milliseconds, passed as the third argument; the state remembers the held
    // side and when it was taken.
    MagnetState state;
    const QSize size(40, 40);
    EXPECT_EQ(MagnetStep(QRect(QPoint(5, 400), size), kWork, 0, state), QPoint(0, 400));
    // Within 250 ms the plain 15-pixel rule holds it.
    EXPECT_EQ(MagnetStep(QRect(QPoint(12, 400), size), kWork, 200, state), QPoint(0, 400));
    // Later a pull of more than 5 pixels frees it...
    EXPECT_EQ(MagnetStep(QRect(QPoint(4, 400), size), kWork, 300, state), QPoint(0, 400));
    // At 400 ms, more than 250 ms into the hold, a pull of 8 pixels (over 5) releases the window,
    // whereas the pull of 4 at 300 ms did not.
    EXPECT_EQ(MagnetStep(QRect(QPoint(8, 400), size), kWork, 400, state), QPoint(8, 400));
    // ...and it stays free inside the band rather than jumping back.
    EXPECT_EQ(MagnetStep(QRect(QPoint(3, 400), size), kWork, 500, state), QPoint(3, 400));
    // Once out of the band, coming back snaps again.
    EXPECT_EQ(MagnetStep(QRect(QPoint(30, 400), size), kWork, 600, state), QPoint(30, 400));
    // The move to 30 left the band and cleared the release, so 14 snaps to 0 again.
    EXPECT_EQ(MagnetStep(QRect(QPoint(14, 400), size), kWork, 700, state), QPoint(0, 400));
}

TEST(FloatingPlacementTest, FitOnScreensBringsEveryWindowFullyOntoAScreen)
{
    // Two screens side by side: the second spans x 1280 to 2304 and y 0 to 768.
    const QList<QRect> screens{QRect(0, 0, 1280, 800), QRect(1280, 0, 1024, 768)};
    const struct {
        const char* what;
        QRect window;
        QRect expected;
    } cases[] = {
        {"inside the first", {611, 486, 40, 40}, {611, 486, 40, 40}},
        {"inside the second", {2000, 100, 40, 40}, {2000, 100, 40, 40}},
        {"across both, centred on the first", {1250, 100, 40, 40}, {1240, 100, 40, 40}},
        {"across both, centred on the second", {1270, 100, 40, 40}, {1280, 100, 40, 40}},
        {"far negative", {-1000000, -1000000, 40, 40}, {0, 0, 40, 40}},
        {"far beyond", {1 << 28, 1 << 28, 40, 40}, {2264, 728, 40, 40}},
        {"larger than the screen it is centred on", {0, 0, 3000, 900}, {1280, 0, 1024, 768}},
    };
    // The screen holding the window's centre is chosen. For example, 1250..1290 has its centre at
    // 1270 on the first screen and becomes 1240, while 1270..1310 is centred at 1290 and becomes
    // 1280. "Far beyond" ends at the second screen's corner: 2304-40=2264, 768-40=728. A window
    // larger than that screen shrinks to 1024x768.
    for (const auto& c : cases)
        EXPECT_EQ(FitOnScreens(c.window, screens), c.expected) << c.what;
}

TEST(FloatingPlacementTest, SideByFwSize)
{
    EXPECT_EQ(FloatingSide(0), 30);
    EXPECT_EQ(FloatingSide(1), 40);
    EXPECT_EQ(FloatingSide(2), 50);
    // Values outside 0..2 give 0, and SizeByFwSize shows the stored size is then used instead.
    EXPECT_EQ(FloatingSide(3), 0);
    EXPECT_EQ(FloatingSide(-1), 0);
}

class FloatingWindowTest : public BarFixture {
protected:
    // The registry file and XDG_CONFIG_HOME both point under the fixture's folder; the destructor
    // unsets the variable so later tests see the real environment.
    FloatingWindowTest() : registry(dir.filePath("config/orvane/registry.ini"))
    {
        qputenv("XDG_CONFIG_HOME", dir.filePath("config").toUtf8());
        store.DataStore.Inifile.IniFilename = files.preferences();
        screenArea = QGuiApplication::primaryScreen()->availableGeometry();
    }
    ~FloatingWindowTest() override { qunsetenv("XDG_CONFIG_HOME"); }

    TfrmWin& Shown()
    {
        // Assigning destroys the previous window first; `window` is declared after registry,
        // store, menu and floating, so it is also destroyed before them.
        window = std::make_unique<TfrmWin>(store, &menu, &floating, registry);
        window->ShowFloating();
        return *window;
    }
    void Store(const QString& name, const QString& value)
    {
        registry.writeString(kFloatingWindowKey, name, value);
    }

    UserRegistry registry;
    TAHMControlStore store;
    QMenu menu;
    platform::RecordingFloatingWindowPlatform floating;
    std::unique_ptr<TfrmWin> window;
    QRect screenArea;
};

TEST_F(FloatingWindowTest, NothingStoredShowsTheDesignedPlaceAsADesktopWidget)
{
    TfrmWin& w = Shown();
    EXPECT_EQ(w.windowTitle(), "Orvane");
    EXPECT_TRUE(w.windowFlags() & Qt::FramelessWindowHint);
    // 611,486 is the designed place when nothing is stored; minimum and maximum size both equal
    // 40x40, which keeps the size fixed.
    EXPECT_EQ(w.geometry(), QRect(611, 486, 40, 40));
    EXPECT_EQ(w.minimumSize(), QSize(40, 40));
    EXPECT_EQ(w.maximumSize(), QSize(40, 40));
    EXPECT_EQ(w.imgWin->geometry(), w.rect());
    EXPECT_EQ(w.imgWin->pixmap().size(), QSize(32, 32));
    EXPECT_TRUE(w.imgWin->hasScaledContents());
    EXPECT_EQ(floating.desktopWidgets, QList<QWidget*>{&w});
    EXPECT_DOUBLE_EQ(w.windowOpacity(), 1.0);
    EXPECT_TRUE(w.tmrShow.isActive());
    EXPECT_EQ(w.tmrShow.interval(), 1000);
    EXPECT_EQ(floating.topmostCalls.last(), true);
}

TEST_F(FloatingWindowTest, SizeByFwSizeWhateverWasStored)
{
    Store("WindowState", "0");
    Store("Left", "100");
    Store("Top", "120");
    Store("Width", "90");
    Store("Height", "70");
    const struct {
        const char* fwSize;
        QSize size;
    } cases[] = {{"0", {30, 30}}, {"1", {40, 40}}, {"2", {50, 50}}, {"7", {90, 70}}};
    for (const auto& c : cases) {
        WritePreferences(QStringLiteral("FW_Size=%1\n").arg(c.fwSize));
        EXPECT_EQ(Shown().geometry(), QRect(QPoint(100, 120), c.size)) << c.fwSize;
    }
    // With no limits and nothing stored: the designed size.
    registry.removeValue(kFloatingWindowKey, "WindowState");
    WritePreferences("FW_Size=7\n");
    EXPECT_EQ(Shown().size(), kFloatingDesignedSize.boundedTo(screenArea.size()));
}

TEST_F(FloatingWindowTest, OpacityOutOfRangeStopsTheLaterSteps)
{
    WritePreferences("FWAB=128\n");
    // FWAB 128 maps to about 0.502 opacity.
    EXPECT_NEAR(Shown().windowOpacity(), 128 / 255.0, 0.01);

    for (const char* value : {"256", "-1"}) {
        floating.topmostCalls.clear();
        WritePreferences(QStringLiteral("FWAB=%1\n").arg(value));
        window = std::make_unique<TfrmWin>(store, &menu, &floating, registry);
        try {
            window->ShowFloating();
            ADD_FAILURE() << "FWAB " << value << " was taken";
        } catch (const OrvError& error) {
            // Out-of-range FWAB throws from ShowFloating after the window is shown but before the
            // timer starts and before topmost is renewed.
            EXPECT_EQ(error.text(), "Range check error");
        }
        EXPECT_TRUE(window->isVisible());
        EXPECT_FALSE(window->tmrShow.isActive());
        // Only the stored (absent: off) topmost state was applied.
        EXPECT_EQ(floating.topmostCalls, QList<bool>{false}) << value;
    }
}

TEST_F(FloatingWindowTest, TmrShowRenewsTopmostButNotOverAnOpenMenu)
{
    menu.addAction("Editor");
    TfrmWin& w = Shown();
    // A 10 ms interval makes the QTRY loop see a renewal quickly.
    w.tmrShow.setInterval(10);
    const qsizetype before = floating.topmostCalls.size();
    QTRY_VERIFY(floating.topmostCalls.size() > before);
    EXPECT_EQ(floating.topmostCalls.last(), true);

    menu.popup(w.geometry().center());
    QTRY_VERIFY(menu.isVisible());
    // The first wait lets a tick already under way finish before the count is sampled; no call may
    // follow during the next 60 ms while the menu is open.
    QTest::qWait(20);
    const qsizetype whileOpen = floating.topmostCalls.size();
    QTest::qWait(60);
    EXPECT_EQ(floating.topmostCalls.size(), whileOpen);
    menu.hide();
    QTRY_VERIFY(floating.topmostCalls.size() > whileOpen);
}

TEST_F(FloatingWindowTest, FwaotOffNeitherTimerNorTopmost)
{
    WritePreferences("FWAOT=0\n");
    TfrmWin& w = Shown();
    EXPECT_FALSE(w.tmrShow.isActive());
    EXPECT_EQ(floating.topmostCalls.last(), false);
}

TEST_F(FloatingWindowTest, PlacementIsSavedOnCloseAndComesBack)
{
    TfrmWin& w = Shown();
    w.move(200, 300);
    w.close();
    EXPECT_EQ(registry.readInteger(kFloatingWindowKey, "Left"), 200);
    EXPECT_EQ(registry.readInteger(kFloatingWindowKey, "Top"), 300);
    EXPECT_EQ(registry.readInteger(kFloatingWindowKey, "Width"), 40);
    EXPECT_EQ(registry.readInteger(kFloatingWindowKey, "Height"), 40);
    EXPECT_EQ(registry.readInteger(kFloatingWindowKey, "WindowState"), 0);
    // Topmost is saved as true because FWAOT was left at its default.
    EXPECT_EQ(registry.readBool(kFloatingWindowKey, "Topmost"), true);

    EXPECT_EQ(Shown().geometry(), QRect(200, 300, 40, 40));
}

TEST_F(FloatingWindowTest, RestoringStopsAtTheFirstMissingValue)
{
    const struct {
        const char* what;
        // The first missing or unparsable value stops the restore. With WindowState absent or 2,
        // the designed place is used; with Top missing or text, only Left (10) is applied and y
        // stays 486.
        QStringList values;  // name=value, in the order they are read
        QPoint expected;
    } cases[] = {
        {"no window state", {"Left=10", "Top=20"}, {611, 486}},
        {"maximised", {"WindowState=2", "Left=10", "Top=20"}, {611, 486}},
        {"top missing", {"WindowState=0", "Left=10"}, {10, 486}},
        {"top is text", {"WindowState=0", "Left=10", "Top=abc"}, {10, 486}},
        {"all there", {"WindowState=0", "Left=10", "Top=20", "Width=40", "Height=40"}, {10, 20}},
    };
    for (const auto& c : cases) {
        // Deleting the registry file clears all values stored by the previous case.
        QFile::remove(registry.fileName());
        for (const QString& pair : c.values)
            Store(pair.section('=', 0, 0), pair.section('=', 1));
        EXPECT_EQ(Shown().pos(), c.expected) << c.what;
    }
}

TEST_F(FloatingWindowTest, GarbagePlacementLandsFullyOnTheScreen)
{
    const struct {
        const char* left;
        const char* top;
        const char* width;
    } cases[] = {
        {"-50000", "-7", "40"}, {"1000000000", "1000000000", "40"}, {"2147483647", "-2147483648", "40"},
        {"700", "500", "-30"},
    };
    for (const auto& c : cases) {
        QFile::remove(registry.fileName());
        // FW_Size 1 gives a fixed 40-pixel side; 7 takes the stored width (-30 in one case) and
        // the 1000000000 height, which must also end up with a positive size inside the screen.
        for (const char* fwSize : {"1", "7"}) {
            WritePreferences(QStringLiteral("FW_Size=%1\n").arg(fwSize));
            Store("WindowState", "0");
            Store("Left", c.left);
            Store("Top", c.top);
            Store("Width", c.width);
            Store("Height", "1000000000");
            const QRect g = Shown().geometry();
            EXPECT_TRUE(screenArea.contains(g)) << c.left << " " << c.top << " FW_Size " << fwSize << ": "
                                                << g.x() << "," << g.y() << " " << g.width() << "x" << g.height();
            EXPECT_GT(g.width(), 0);
        }
    }
}

TEST_F(FloatingWindowTest, ARightClickOpensTheMenuAtTheMouseADragMovesAndSnaps)
{
    menu.addAction("Editor");
    TfrmWin& w = Shown();
    QTest::mouseClick(w.imgWin, Qt::RightButton, {}, QPoint(10, 10));
    QTRY_VERIFY(menu.isVisible());
    // The menu opens within 3 pixels of the clicked point's global position.
    EXPECT_LT((menu.pos() - w.mapToGlobal(QPoint(10, 10))).manhattanLength(), 3);
    menu.hide();

    // Offscreen there is no window manager: the window moves itself.
    QTest::mousePress(w.imgWin, Qt::LeftButton, {}, QPoint(10, 10));
    const QPoint grab = w.pos() + QPoint(10, 10);
    // The button argument is NoButton because this is a move; the held-buttons argument carries
    // LeftButton.
    QMouseEvent away(QEvent::MouseMove, QPointF(10, 10), QPointF(grab + QPoint(100, 0)),
                     Qt::NoButton, Qt::LeftButton, {});
    QCoreApplication::sendEvent(&w, &away);
    // Moving the pointer 100 pixels right moves the window from 611 to 711.
    EXPECT_EQ(w.pos(), QPoint(711, 486));
    const QPoint nearLeft(screenArea.left() + 9 + 10, 200);
    QMouseEvent toTheEdge(QEvent::MouseMove, QPointF(10, 10), QPointF(nearLeft), Qt::NoButton,
                          Qt::LeftButton, {});
    QCoreApplication::sendEvent(&w, &toTheEdge);
    // The pointer sits 10 pixels inside the window, so the window is proposed 9 pixels from the
    // left edge, which is inside the 15-pixel band, and snaps flush; y is 200-10=190.
    EXPECT_EQ(w.pos(), QPoint(screenArea.left(), 190));
    QTest::mouseRelease(&w, Qt::LeftButton, {}, w.mapFromGlobal(nearLeft));
    EXPECT_FALSE(menu.isVisible());
    // Releasing the left button saves the snapped position and does not open the menu.
    EXPECT_EQ(registry.readInteger(kFloatingWindowKey, "Left"), screenArea.left());
}

TEST_F(FloatingWindowTest, TheEndOfAWindowManagersMoveSnapsAndSaves)
{
    TfrmWin& w = Shown();
    // QRect::right() is the last pixel column, so right()+1 is the edge; this leaves the window's
    // right side 9 pixels short of it, inside the band.
    w.move(screenArea.right() - 40 - 8, 300);
    w.MoveEnded();
    EXPECT_EQ(w.pos(), QPoint(screenArea.right() + 1 - 40, 300));
    EXPECT_EQ(registry.readInteger(kFloatingWindowKey, "Left"), screenArea.right() + 1 - 40);
}

TEST_F(FloatingWindowTest, ApplyPreferencesMakesReplacesAndRemovesTheWindow)
{
    // The bar must use the recording platform for its floating window.
    services.floating = &floating;
    WritePreferences("Floating window=1\n");
    TfrmAppBar& bar = BuiltBar();
    ASSERT_NE(bar.frmWin(), nullptr);
    const QPointer<TfrmWin> first = bar.frmWin();
    EXPECT_TRUE(first->isVisible());

    bar.ApplyPreferences();
    // The QPointer turning null shows the old window was deleted, not just hidden.
    EXPECT_TRUE(first.isNull());
    ASSERT_NE(bar.frmWin(), nullptr);

    WritePreferences("Floating window=0\n");
    bar.ApplyPreferences();
    EXPECT_EQ(bar.frmWin(), nullptr);

    WritePreferences("Floating window=1\nFWAB=999\n");
    bar.mnuReInitClick();
    // On re-init, the range error is collected in errors rather than thrown, and the window is
    // still created.
    EXPECT_EQ(errors, QStringList{"Range check error"});
    EXPECT_NE(bar.frmWin(), nullptr);
}

}  // namespace
}  // namespace orv::test
