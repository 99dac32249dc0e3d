#pragma once

#include "dialogs/DialogChoosers.h"

#include <optional>

class QString;
class QToolButton;
class QWidget;

namespace orv {

struct DialogContext;

// The icon box of the group and shortcut settings: a flat button that
// shows the item's icon and opens the icon picker.

// Shapes button as the box shows it, with the default picture.
void SetUpItemIconButton(QToolButton* button, const DialogContext& context);

// The icon picker, started at the item's (file, index): at the shipped file
// when the item has none, at 0 for an index no icon file can hold.
std::optional<IconChoice> ChooseItemIcon(QWidget* parent, const DialogContext& context,
                                         const QString& file, int index);

// Draws (file, index) on button; a file that cannot be drawn from leaves
// what the button shows.
void ShowItemIcon(QToolButton* button, const DialogContext& context, const QString& file, int index);

}  // namespace orv
