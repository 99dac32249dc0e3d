#pragma once

#include <QIcon>
#include <QString>

namespace orv {

struct DialogContext;

// The multi-icon file shipped beside the program, where the icon picker
// starts when an item has no icon file yet.
QString ShippedIconFile(const DialogContext& context);

// The picture an icon box shows until an icon is drawn.
QIcon DefaultDialogIcon(const DialogContext& context);

// Whether file can be drawn from: an existing file, or an icon-theme name.
bool IconSourceExists(const QString& file);

// The icon of (file, index) at edge × edge: the icon at index in the file,
// else the file's associated icon, else the icon at index in the file the
// link file points to; a theme name gives the theme's icon. Null when none.
QIcon DrawnIcon(const DialogContext& context, const QString& file, int index, int edge,
                qreal devicePixelRatio);

}  // namespace orv
