#pragma once

#include "app/FloatingMagnet.h"
#include "store/registry/UserRegistry.h"

#include <QElapsedTimer>
#include <QTimer>
#include <QWidget>

class QLabel;
class QMenu;

namespace orv {

class TAHMControlStore;
namespace platform {
class FloatingWindowPlatform;
}

// The floating window: a small borderless picture that stays on every
// desktop and opens the groups-and-shortcuts menu without the bar. Dragged
// with any mouse button; a right click opens the menu. Its place is kept in
// the registry stand-in at the end of every move, on close and when the
// session ends.
class TfrmWin final : public QWidget {
    Q_OBJECT
public:
    // platform may be null (no X11): the window then floats without the
    // desktop's help.
    TfrmWin(const TAHMControlStore& preferences, QMenu* pmShrts,
            platform::FloatingWindowPlatform* platform, UserRegistry registry = UserRegistry());
    ~TfrmWin() override;

    // Shows the window and runs its showing steps: the stored placement,
    // the size by "FW_Size", the opacity by "FWAB", then "FWAOT". An "FWAB"
    // outside 0-255 throws OrvError("Range check error") and the "FWAOT"
    // step does not run.
    void ShowFloating();
    void SavePlacement();
    // A move has ended: sides near the work area's sides snap, then the
    // placement is saved.
    void MoveEnded();
    // The screen's area without panels and docked bars, where the window is.
    QRect WorkArea() const;

    QLabel* imgWin = nullptr;
    QTimer tmrShow;

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void tmrShowTimer();
    void SetTopmost(bool topmost);
    // bySystem: through the window manager when there is one.
    void BeginMove(bool bySystem);
    void WatchSystemMove();

    const TAHMControlStore& preferences_;
    QMenu* pmShrts_;
    platform::FloatingWindowPlatform* platform_;
    UserRegistry registry_;
    bool topmost_ = false;
    // The press that may become a move: where it was and what it held.
    QPoint pressAt_;
    QPoint grabOffset_;
    bool pressed_ = false;
    bool moving_ = false;
    bool manualMove_ = false;
    MagnetState magnet_;
    QElapsedTimer moveClock_;
    QTimer systemMoveWatch_;
    QTimer moveSettle_;
};

}  // namespace orv
