#pragma once

#include <QIcon>
#include <QMenu>
#include <QObject>
#include <QPointer>
#include <QSystemTrayIcon>

namespace orv {

// The program's icon in the desktop's notification area, tooltip "Orvane".
// A press of a mouse button on it raises MouseDown (the owner picks the popup
// menu there); the left and the right button then pop that menu up at the
// cursor, the middle button shows nothing. The icon is added again when the
// notification area's host restarts.
class TCoolTrayIcon : public QObject {
    Q_OBJECT
public:
    explicit TCoolTrayIcon(QObject* parent = nullptr);
    ~TCoolTrayIcon() override;

    // Shown or hidden by the "TrayIcon" preference; shown at creation.
    bool IconVisible() const { return visible_; }
    void SetIconVisible(bool visible);

    void SetPopupMenu(QMenu* menu) { popupMenu_ = menu; }
    QMenu* PopupMenu() const { return popupMenu_; }
    // Pops the popup menu up at the mouse position (nothing without one).
    void PopupAtCursor();
    // Sets `menu` as the popup menu and pops it up (the menu hot key).
    void PopupAtCursor(QMenu* menu);

    // data/icons/orvane.png beside the program, else the application's
    // window icon, else a theme icon, else a drawn one: never null.
    static QIcon ProgramIcon();
    // Where the notification area shows the icon (empty while not embedded).
    QRect IconGeometry() const;

signals:
    void MouseDown(Qt::MouseButton button);

private:
    void OnActivated(QSystemTrayIcon::ActivationReason reason);

    QSystemTrayIcon* icon_;
    QPointer<QMenu> popupMenu_;
    bool visible_ = true;
};

}  // namespace orv
