#include "app/TfrmWin.h"

#include "app/ApplyPreferences.h"
#include "app/FloatingPlacement.h"
#include "platform/FloatingWindowPlatform.h"
#include "shell/TranslatedTexts.h"
#include "store/PreferenceKeys.h"
#include "store/StoreError.h"

#include <QApplication>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QScreen>
#include <QSessionManager>
#include <QVBoxLayout>
#include <QWindow>

// The picture is compiled into the static library: its resource must be
// registered by name.
static void InitFloatingResources() { Q_INIT_RESOURCE(TfrmWin); }

namespace orv {

namespace {
constexpr int kShowIntervalMs = 1000;
// While the window manager moves the window, how often to look whether the
// mouse button has been let go.
constexpr int kMoveWatchMs = 50;
constexpr int kMoveSettleMs = 150;
constexpr int kMaxOpacity = 255;
}  // namespace

TfrmWin::TfrmWin(const TAHMControlStore& preferences, QMenu* pmShrts,
                 platform::FloatingWindowPlatform* platform, UserRegistry registry)
    // Never the active window: a text-send shortcut chosen from its menu
    // types into the window the user was working in.
    : QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint | Qt::WindowDoesNotAcceptFocus),
      preferences_(preferences), pmShrts_(pmShrts), platform_(platform), registry_(std::move(registry))
{
    InitFloatingResources();
    setObjectName(QStringLiteral("frmWin"));
    setWindowTitle(QStringLiteral("Orvane"));
    setAccessibleName(QStringLiteral("Orvane"));
    (new TranslatedTexts(this))
        ->Set(this, TextRole::Description, QT_TR_NOOP("Drag to move; right click for the groups and shortcuts"));
    setAttribute(Qt::WA_ShowWithoutActivating);
    imgWin = new QLabel(this);
    imgWin->setObjectName(QStringLiteral("imgWin"));
    imgWin->setPixmap(QPixmap(QStringLiteral(":/frmWin/imgWin.png")));
    imgWin->setScaledContents(true);
    imgWin->setAccessibleName(QStringLiteral("Orvane"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(imgWin);
    resize(kFloatingDesignedSize);
    move(kFloatingDesignedPosition);

    tmrShow.setInterval(kShowIntervalMs);
    connect(&tmrShow, &QTimer::timeout, this, &TfrmWin::tmrShowTimer);
    systemMoveWatch_.setInterval(kMoveWatchMs);
    connect(&systemMoveWatch_, &QTimer::timeout, this, &TfrmWin::WatchSystemMove);
    moveSettle_.setSingleShot(true);
    moveSettle_.setInterval(kMoveSettleMs);
    connect(&moveSettle_, &QTimer::timeout, this, &TfrmWin::MoveEnded);
    connect(qApp, &QGuiApplication::commitDataRequest, this, [this](QSessionManager&) { SavePlacement(); });
}

TfrmWin::~TfrmWin() = default;

void TfrmWin::ShowFloating()
{
    const RestoredPlacement restored = RestorePlacement(ReadPlacement(registry_));
    QRect geometry = restored.geometry;
    if (restored.topmost)
        topmost_ = *restored.topmost;
    // The side is both the least and the largest size: the window cannot be
    // resized, whatever size was stored.
    if (const int side = FloatingSide(ReadPreferenceInteger(preferences_, pref::FW_Size))) {
        setFixedSize(side, side);
        geometry.setSize(QSize(side, side));
    }
    QList<QRect> areas;
    for (const QScreen* screen : QGuiApplication::screens())
        areas << screen->availableGeometry();
    setGeometry(FitOnScreens(geometry, areas));
    if (platform_) {
        winId();
        platform_->MakeDesktopWidget(this);
    }
    SetTopmost(topmost_);
    show();

    const int alpha = ReadPreferenceInteger(preferences_, pref::FWAB);
    if (alpha < 0 || alpha > kMaxOpacity)
        throw OrvError(QStringLiteral("Range check error"));
    setWindowOpacity(alpha / double(kMaxOpacity));

    const bool onTop = ReadPreferenceBool(preferences_, pref::FWAOT);
    if (onTop)
        tmrShow.start();
    else
        tmrShow.stop();
    SetTopmost(onTop);
}

void TfrmWin::SetTopmost(bool topmost)
{
    topmost_ = topmost;
    if (platform_)
        platform_->SetTopmost(this, topmost);
}

void TfrmWin::tmrShowTimer()
{
    // Raising the window would cover a menu that is open over it.
    if (!QApplication::activePopupWidget())
        SetTopmost(true);
}

void TfrmWin::SavePlacement()
{
    // A registry that cannot be written costs only the remembered place.
    WritePlacement(registry_, geometry(), topmost_);
}

QRect TfrmWin::WorkArea() const
{
    const QScreen* at = QGuiApplication::screenAt(geometry().center());
    if (!at)
        at = screen();
    return at ? at->availableGeometry() : QRect();
}

void TfrmWin::MoveEnded()
{
    moving_ = false;
    manualMove_ = false;
    pressed_ = false;
    systemMoveWatch_.stop();
    moveSettle_.stop();
    // A fresh magnet: the move is over, so only the plain rule applies.
    MagnetState fresh;
    const QPoint snapped = MagnetStep(geometry(), WorkArea(), 0, fresh);
    if (snapped != pos())
        move(snapped);
    SavePlacement();
}

void TfrmWin::mousePressEvent(QMouseEvent* event)
{
    // A new move before the last one settled: its own end snaps and saves.
    moveSettle_.stop();
    pressed_ = true;
    moving_ = false;
    pressAt_ = event->globalPosition().toPoint();
    grabOffset_ = pressAt_ - pos();
    // The right button moves the window too, but only once the mouse
    // travels: a right click that stays put opens the menu.
    if (event->button() != Qt::RightButton)
        BeginMove(true);
}

void TfrmWin::BeginMove(bool bySystem)
{
    moving_ = true;
    if (bySystem && platform_ && windowHandle() && windowHandle()->startSystemMove()) {
        // The window manager moves the window and keeps the mouse until the
        // button goes up; the move's end is seen from here.
        systemMoveWatch_.start();
        return;
    }
    manualMove_ = true;
    magnet_ = MagnetState{};
    moveClock_.start();
}

void TfrmWin::mouseMoveEvent(QMouseEvent* event)
{
    if (!pressed_ || event->buttons() == Qt::NoButton)
        return;
    const QPoint at = event->globalPosition().toPoint();
    if (!moving_) {
        if ((at - pressAt_).manhattanLength() < QApplication::startDragDistance())
            return;
        // The window manager's move would start from here, leaving the
        // window behind the mouse: this one the window makes itself.
        BeginMove(false);
    }
    if (manualMove_)
        move(MagnetStep(QRect(at - grabOffset_, size()), WorkArea(), moveClock_.elapsed(), magnet_));
}

void TfrmWin::mouseReleaseEvent(QMouseEvent* event)
{
    const bool click = pressed_ && !moving_;
    pressed_ = false;
    if (systemMoveWatch_.isActive()) {
        // A click let go before the window manager took the mouse: it would
        // go on moving the window until the next click, which it would
        // swallow. (A real move ends by itself, seen by the watch.)
        if ((event->globalPosition().toPoint() - pressAt_).manhattanLength() <
            QApplication::startDragDistance()) {
            platform_->CancelMove(this);
            MoveEnded();
        }
        return;
    }
    if (manualMove_) {
        manualMove_ = false;
        moving_ = false;
        SavePlacement();
        return;
    }
    moving_ = false;
    if (click && event->button() == Qt::RightButton && pmShrts_)
        pmShrts_->popup(event->globalPosition().toPoint());
}

void TfrmWin::WatchSystemMove()
{
    if (!platform_ || platform_->MouseButtonHeld())
        return;
    systemMoveWatch_.stop();
    // The window manager places the window once more as the move ends; the
    // snap comes after that.
    moveSettle_.start();
}

void TfrmWin::closeEvent(QCloseEvent* event)
{
    SavePlacement();
    QWidget::closeEvent(event);
}

}  // namespace orv
