/*
 * Adds the desktop's "icons" and "pixmaps" data folders to Qt's theme and fallback search paths.
 * When Qt has no theme or only hicolor, it picks one from the GTK 3 settings, then the first theme
 * the default theme inherits, then Adwaita. NamedIcon resolves a desktop entry's Icon value in
 * order: an absolute path goes to ReadIconFile, then the theme is tried with the name as given,
 * then without its image suffix, then each fallback folder. UseDesktopIconTheme has to run first,
 * or lookups see only Qt's own paths and theme.
 */
#include "platform/x11/IconTheme.h"

#include "platform/x11/IconFile.h"

#include <QDir>
#include <QFileInfo>
#include <QIcon>
#include <QSettings>
#include <QStandardPaths>

namespace orv::platform {

namespace {

// Every existing folder called name under the XDG data locations; for "icons", ~/.icons is put in
// front without checking that it exists.
QStringList DataFolders(const QString& name)
{
    QStringList folders = QStandardPaths::locateAll(QStandardPaths::GenericDataLocation, name,
                                                    QStandardPaths::LocateDirectory);
    if (name == u"icons")
        folders.prepend(QDir::homePath() + QStringLiteral("/.icons"));
    return folders;
}

// A theme counts only when some search path holds theme/index.theme; a bare folder of that name
// does not.
bool ThemeExists(const QString& theme)
{
    for (const QString& folder : QIcon::themeSearchPaths()) {
        if (QFileInfo::exists(folder + u'/' + theme + QStringLiteral("/index.theme")))
            return true;
    }
    return false;
}

// The GTK setting wins only if that theme is really installed. Otherwise the first
// default/index.theme whose first Inherits entry exists decides. The result is empty when none of
// these exist and Adwaita is missing too.
QString ConfiguredTheme()
{
    const QString gtkSettings =
        QStandardPaths::locate(QStandardPaths::GenericConfigLocation,
                               QStringLiteral("gtk-3.0/settings.ini"));
    if (!gtkSettings.isEmpty()) {
        const QString theme = QSettings(gtkSettings, QSettings::IniFormat)
                                  .value(QStringLiteral("Settings/gtk-icon-theme-name"))
                                  .toString();
        if (!theme.isEmpty() && ThemeExists(theme))
            return theme;
    }
    for (const QString& folder : QIcon::themeSearchPaths()) {
        const QString index = folder + QStringLiteral("/default/index.theme");
        if (!QFileInfo::exists(index))
            continue;
        // The INI reader splits the comma list of Inherits into a string list; value(0) is empty
        // when the key is missing.
        const QString inherited = QSettings(index, QSettings::IniFormat)
                                      .value(QStringLiteral("Icon Theme/Inherits"))
                                      .toStringList()
                                      .value(0);
        if (!inherited.isEmpty() && ThemeExists(inherited))
            return inherited;
    }
    return ThemeExists(QStringLiteral("Adwaita")) ? QStringLiteral("Adwaita") : QString();
}

bool HasImageSuffix(const QString& name)
{
    static const QStringList suffixes{QStringLiteral(".png"), QStringLiteral(".svg"),
                                      QStringLiteral(".svgz"), QStringLiteral(".xpm")};
    // Case-insensitive, so "App.PNG" counts as named.
    return std::any_of(suffixes.cbegin(), suffixes.cend(), [&](const QString& suffix) {
        return name.endsWith(suffix, Qt::CaseInsensitive);
    });
}

}  // namespace

void UseDesktopIconTheme()
{
    // Qt's own paths keep their place in front; new folders are appended, and duplicates are
    // skipped.
    QStringList searchPaths = QIcon::themeSearchPaths();
    for (const QString& folder : DataFolders(QStringLiteral("icons"))) {
        if (!searchPaths.contains(folder))
            searchPaths << folder;
    }
    QIcon::setThemeSearchPaths(searchPaths);
    QStringList pixmapPaths = QIcon::fallbackSearchPaths();
    for (const QString& folder : DataFolders(QStringLiteral("pixmaps"))) {
        if (!pixmapPaths.contains(folder))
            pixmapPaths << folder;
    }
    QIcon::setFallbackSearchPaths(pixmapPaths);
    const QString current = QIcon::themeName();
    // Only an empty or hicolor theme is replaced; a theme the session set stays.
    if (current.isEmpty() || current == u"hicolor") {
        if (const QString theme = ConfiguredTheme(); !theme.isEmpty())
            QIcon::setThemeName(theme);
    }
}

QImage ThemeIcon(const QString& name, int pixelSize)
{
    if (name.isEmpty())
        return {};
    const QIcon icon = QIcon::fromTheme(name);
    if (icon.isNull())
        return {};
    // Ratio 1.0 makes the size device pixels; QIcon may give a smaller image when the theme has no
    // larger one.
    return icon.pixmap(QSize(pixelSize, pixelSize), 1.0).toImage();
}

QImage NamedIcon(const QString& iconValue, int pixelSize)
{
    if (iconValue.isEmpty())
        return {};
    // An absolute path never goes through the theme; ReadIconFile decides the format by content.
    if (QDir::isAbsolutePath(iconValue))
        return ReadIconFile(iconValue, 0, pixelSize);
    // A name with a slash is a relative path, which leads nowhere certain.
    if (iconValue.contains(u'/'))
        return {};
    if (QImage image = ThemeIcon(iconValue, pixelSize); !image.isNull())
        return image;
    const bool named = HasImageSuffix(iconValue);
    if (named) {
        // section drops only the last suffix: "foo.bar.png" becomes "foo.bar".
        if (QImage image = ThemeIcon(iconValue.section(u'.', 0, -2), pixelSize); !image.isNull())
            return image;
    }
    // A name with a suffix is tried only as given. Others get .png, .svg and .xpm, tried in that
    // order within each folder, so folder order outranks extension order.
    const QStringList files = named ? QStringList{iconValue}
                                    : QStringList{iconValue + QStringLiteral(".png"),
                                                  iconValue + QStringLiteral(".svg"),
                                                  iconValue + QStringLiteral(".xpm")};
    for (const QString& folder : QIcon::fallbackSearchPaths()) {
        for (const QString& file : files) {
            if (QImage image = ReadIconFile(folder + u'/' + file, 0, pixelSize); !image.isNull())
                return image;
        }
    }
    return {};
}

}  // namespace orv::platform
