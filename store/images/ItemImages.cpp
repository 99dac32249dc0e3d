#include "store/images/ItemImages.h"

#include "platform/IconService.h"
#include "platform/ThemeIconName.h"

#include <QFileInfo>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace orv {

namespace {

int PixelSize(qreal devicePixelRatio)
{
    return static_cast<int>(std::ceil(kItemImageSize * std::max<qreal>(devicePixelRatio, 1.0)));
}

// The icon of a stored reference, or of the default icon file when the
// reference names no file: a folder, an address, a path from another system
// or a file that is gone. Whatever the file's own icon search would find is
// replaced by the default icon then, so the search is not made at all.
QImage ReferencedIcon(platform::IconService& icons, const QString& defaultIconPath,
                      const QString& file, int index, int pixelSize)
{
    // A bare name is an icon of the desktop's theme.
    if (platform::IsThemeIconName(file)) {
        const QImage themed = icons.ExtractIcon(file, 0, pixelSize);
        return themed.isNull() ? icons.ExtractIcon(defaultIconPath, 0, pixelSize) : themed;
    }
    if (file.isEmpty() || !QFileInfo(file).isFile())
        return icons.ExtractIcon(defaultIconPath, 0, pixelSize);
    return FindFileIcon(icons, file, index, 0, pixelSize);
}

// The icon fitted into the square, which stays transparent around it, so the
// image sits on any button colour and soft icon edges keep their alpha.
QImage Square(const QImage& icon, qreal devicePixelRatio)
{
    const int edge = PixelSize(devicePixelRatio);
    const qreal ratio = edge / qreal(kItemImageSize);
    if (icon.size() == QSize(edge, edge)) {
        QImage image = icon.convertToFormat(QImage::Format_ARGB32_Premultiplied);
        image.setDevicePixelRatio(ratio);
        return image;
    }
    QImage image(edge, edge, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    if (!icon.isNull()) {
        const QImage scaled =
            icon.scaled(edge, edge, Qt::KeepAspectRatio, Qt::SmoothTransformation);
        QPainter painter(&image);
        painter.drawImage((edge - scaled.width()) / 2, (edge - scaled.height()) / 2, scaled);
    }
    image.setDevicePixelRatio(ratio);
    return image;
}

}  // namespace

QImage FindFileIcon(platform::IconService& icons, const QString& file, int index,
                    int associatedIndex, int pixelSize)
{
    QImage icon = icons.ExtractIcon(file, index, pixelSize);
    if (!icon.isNull())
        return icon;
    int linkIndex = associatedIndex;
    icon = icons.ExtractAssociatedIcon(file, linkIndex, pixelSize);
    if (!icon.isNull())
        return icon;
    const QString target = icons.ResolveLinkTarget(file);
    if (target.isEmpty())
        return {};
    return icons.ExtractIcon(target, linkIndex, pixelSize);
}

QImage ShortcutImage(const IniAccess& base, platform::IconService& icons,
                     const QString& defaultIconPath, OrvNumber group, OrvNumber shortcut,
                     qreal devicePixelRatio)
{
    const QString file = ReadShortcutString(base, group, shortcut, QStringLiteral("ICON"), {});
    const int index =
        ReadShortcutInteger(base, group, shortcut, QStringLiteral("ICONNUMBER"), 0);
    return Square(
        ReferencedIcon(icons, defaultIconPath, file, index, PixelSize(devicePixelRatio)),
        devicePixelRatio);
}

QImage GroupImage(const IniAccess& base, platform::IconService& icons,
                  const QString& defaultIconPath, OrvNumber group, qreal devicePixelRatio)
{
    const QString file = ReadGroupString(base, group, QStringLiteral("GROUPICON"), {});
    const int index = ReadGroupInteger(base, group, QStringLiteral("GROUPICONNUMBER"), 0);
    return Square(
        ReferencedIcon(icons, defaultIconPath, file, index, PixelSize(devicePixelRatio)),
        devicePixelRatio);
}

QString ResolveLinkTarget(platform::IconService& icons, const QString& path)
{
    return icons.ResolveLinkTarget(path);
}

}  // namespace orv
