#include "shell/TCoolTrayIcon.h"

#include "platform/ImageDecoder.h"

#include <QApplication>
#include <QCursor>
#include <QFile>
#include <QImageReader>
#include <QMenu>
#include <QPainter>
#include <QPixmap>
#include <QWidget>

#include <algorithm>

namespace orv {

namespace {

// Drawn only when neither the shipped icon nor a theme offers one: a tray
// entry with no icon is not shown at all.
QIcon DrawnIcon()
{
    QPixmap pixmap(32, 32);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(QColor(0x2d, 0x6c, 0xb5));
    painter.setPen(Qt::NoPen);
    painter.drawRoundedRect(QRectF(2, 2, 28, 28), 6, 6);
    painter.setBrush(Qt::white);
    painter.drawRect(QRectF(7, 9, 18, 4));
    painter.drawRect(QRectF(7, 19, 18, 4));
    return QIcon(pixmap);
}

// The shipped picture in the sizes windows and trays show. Every window
// sends its icon to the X server in each size the icon holds: the picture's
// own 256 pixels would cost a quarter of a megabyte a window and stay in
// memory for the program's life.
QIcon ShippedIcon(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QImageReader reader;
    platform::SetDirectFormat(reader, file);
    QImage picture = reader.read();
    if (picture.isNull())
        return {};
    // The other sizes come from the largest one shown, so the full picture
    // (and the copy in the format scaling works in) is gone after one pass.
    constexpr int kSizes[] = {64, 48, 32, 24, 22, 16};
    if (std::max(picture.width(), picture.height()) > kSizes[0])
        picture = picture.scaled(kSizes[0], kSizes[0], Qt::KeepAspectRatio, Qt::SmoothTransformation);
    picture.convertTo(QImage::Format_ARGB32_Premultiplied);
    QIcon icon;
    for (const int edge : kSizes)
        icon.addPixmap(QPixmap::fromImage(
            picture.scaled(edge, edge, Qt::KeepAspectRatio, Qt::SmoothTransformation)));
    return icon;
}

// The tray host may come up long after the icon; its window is made then.
constexpr int kNameRetryMs = 1000;
constexpr int kNameTries = 60;

}  // namespace

const QString TCoolTrayIcon::kAccessibleName = QStringLiteral("Orvane");
const QString TCoolTrayIcon::kAccessibleDescription =
    QStringLiteral("Left click: the groups and shortcuts menu; right click: the bar's menu");

TCoolTrayIcon::TCoolTrayIcon(QObject* parent)
    : QObject(parent), icon_(new QSystemTrayIcon(ProgramIcon(), this))
{
    icon_->setToolTip(QStringLiteral("Orvane"));
    connect(icon_, &QSystemTrayIcon::activated, this, &TCoolTrayIcon::OnActivated);
    icon_->show();
    nameTimer_.setInterval(kNameRetryMs);
    connect(&nameTimer_, &QTimer::timeout, this, [this] {
        if (NameIconWindow() || ++nameTries_ >= kNameTries)
            nameTimer_.stop();
    });
    if (!NameIconWindow())
        nameTimer_.start();
}

bool TCoolTrayIcon::NameIconWindow()
{
    bool found = false;
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (!window->inherits("QSystemTrayIconSys"))
            continue;
        window->setAccessibleName(kAccessibleName);
        window->setAccessibleDescription(kAccessibleDescription);
        found = true;
    }
    return found;
}

TCoolTrayIcon::~TCoolTrayIcon() = default;

QIcon TCoolTrayIcon::ProgramIcon()
{
    // The program's windows already carry it once it is made: the tray
    // takes theirs rather than decoding the picture again.
    if (!QApplication::windowIcon().isNull())
        return QApplication::windowIcon();
    const QString shipped = QApplication::applicationDirPath() + QStringLiteral("/icons/orvane.png");
    const QIcon icon = ShippedIcon(shipped);
    if (!icon.isNull())
        return icon;
    const QIcon themed = QIcon::fromTheme(QStringLiteral("system-run"));
    return themed.isNull() ? DrawnIcon() : themed;
}

void TCoolTrayIcon::SetIconVisible(bool visible)
{
    visible_ = visible;
    icon_->setVisible(visible);
    // A shown icon gets a new window.
    if (visible && !NameIconWindow()) {
        nameTries_ = 0;
        nameTimer_.start();
    }
}

QRect TCoolTrayIcon::IconGeometry() const
{
    return icon_->geometry();
}

void TCoolTrayIcon::OnActivated(QSystemTrayIcon::ActivationReason reason)
{
    switch (reason) {
    case QSystemTrayIcon::Trigger:
        emit MouseDown(Qt::LeftButton);
        PopupAtCursor();
        break;
    case QSystemTrayIcon::Context:
        emit MouseDown(Qt::RightButton);
        PopupAtCursor();
        break;
    case QSystemTrayIcon::MiddleClick:
        emit MouseDown(Qt::MiddleButton);
        break;
    case QSystemTrayIcon::DoubleClick:
    case QSystemTrayIcon::Unknown:
        break;
    }
}

void TCoolTrayIcon::PopupAtCursor()
{
    if (popupMenu_)
        popupMenu_->popup(QCursor::pos());
}

void TCoolTrayIcon::PopupAtCursor(QMenu* menu)
{
    SetPopupMenu(menu);
    PopupAtCursor();
}

}  // namespace orv
