#pragma once

#include <QImage>
#include <QString>

namespace orv::platform {

// Points Qt's icon theme lookup at the desktop's icon folders and, when no
// desktop session chose a theme (Qt then uses none or bare hicolor), at the
// theme the user set for GTK programs, else the system's default theme, else
// Adwaita. Leaves a theme that the session chose alone.
void UseDesktopIconTheme();

// The theme icon called name at pixelSize device pixels; null when the
// theme has none.
QImage ThemeIcon(const QString& name, int pixelSize);

// The picture a desktop entry's Icon value names: an absolute path, a theme
// icon, the same name without an image extension, or a file in a pixmaps
// folder. Null when none exists.
QImage NamedIcon(const QString& iconValue, int pixelSize);

}  // namespace orv::platform
