/*
 * Finds the program's shipped icon files and draws item icons: a theme name goes through the icon
 * theme, any other file through the platform icon service, trying the file's own icon, then its
 * associated icon, then the icon of a link's target.
 */
#include "dialogs/IconDrawing.h"

#include "dialogs/DialogContext.h"
#include "platform/IconService.h"
#include "platform/ThemeIconName.h"

#include <QFileInfo>
#include <QPixmap>

#include <cmath>

namespace orv {

QString ShippedIconFile(const DialogContext& context)
{
    return context.programDir + QStringLiteral("/icons/orvane-icons.ico");
}

QIcon DefaultDialogIcon(const DialogContext& context)
{
    const QString file = context.programDir + QStringLiteral("/icons/default.ico");
    // A missing default file gives a null icon, so the box shows no picture.
    return QFileInfo::exists(file) ? QIcon(file) : QIcon();
}

bool IconSourceExists(const QString& file)
{
    if (file.isEmpty())
        return false;
    return platform::IsThemeIconName(file) || QFileInfo::exists(file);
}

QIcon DrawnIcon(const DialogContext& context, const QString& file, int index, int edge,
                qreal devicePixelRatio)
{
    platform::IconService* icons = context.platform.icons;
    // Pixel size for the screen: edge 32 at ratio 1.5 gives ceil(48.0) = 48; a ratio below 1
    // counts as 1, so edge 32 at 0.5 stays 32.
    const int pixels = int(std::ceil(edge * std::max<qreal>(devicePixelRatio, 1.0)));
    QImage image;
    if (platform::IsThemeIconName(file)) {
        image = QIcon::fromTheme(file).pixmap(edge, edge).toImage();
    } else if (icons) {
        image = icons->ExtractIcon(file, index, pixels);
        if (image.isNull()) {
            int associated = index;
            image = icons->ExtractAssociatedIcon(file, associated, pixels);
        }
        if (image.isNull()) {
            const QString target = icons->ResolveLinkTarget(file);
            if (!target.isEmpty())
                image = icons->ExtractIcon(target, index, pixels);
        }
    }
    if (image.isNull())
        return {};
    QPixmap pixmap = QPixmap::fromImage(
        image.scaled(pixels, pixels, Qt::KeepAspectRatio, Qt::SmoothTransformation));
    // Tagging the pixmap with pixels/edge (48/32 = 1.5 above) lays it out at edge logical pixels
    // while keeping its full resolution.
    pixmap.setDevicePixelRatio(pixels / qreal(edge));
    return QIcon(pixmap);
}

}  // namespace orv
