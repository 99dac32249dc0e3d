#pragma once

#include <QIcon>
#include <QMenu>
#include <QObject>
#include <QPointer>
#include <QSystemTrayIcon>
#include <QTimer>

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

    // The application's window icon once set, else data/icons/orvane.png
    // beside the program, else a theme icon, else a drawn one: never null.
    static QIcon ProgramIcon();
    // Where the notification area shows the icon (empty while not embedded).
    QRect IconGeometry() const;

    // What a screen reader says of the icon.
    static const QString kAccessibleName;
    static const QString kAccessibleDescription;

signals:
    void MouseDown(Qt::MouseButton button);

private:
    void OnActivated(QSystemTrayIcon::ActivationReason reason);
    // Names the window that shows the icon in an XEmbed tray; true once
    // that window exists. (An icon shown through the desktop's D-Bus tray
    // is named by its tooltip.)
    bool NameIconWindow();

    QSystemTrayIcon* icon_;
    QPointer<QMenu> popupMenu_;
    QTimer nameTimer_;
    int nameTries_ = 0;
    bool visible_ = true;
};

}  // namespace orv
