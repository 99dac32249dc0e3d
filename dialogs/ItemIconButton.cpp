/*
 * Sets up and drives the 32-pixel icon button of the item dialogs: its look and default picture, a
 * usable start for the picker, and redrawing after a choice.
 */
#include "dialogs/ItemIconButton.h"

#include "dialogs/DialogContext.h"
#include "dialogs/IconDrawing.h"

#include <QToolButton>

namespace orv {

namespace {

constexpr int kIconEdge = 32;
constexpr int kMaxIconIndex = 65535;

}  // namespace

void SetUpItemIconButton(QToolButton* button, const DialogContext& context)
{
    button->setCursor(Qt::PointingHandCursor);
    button->setAutoRaise(true);
    button->setIconSize(QSize(kIconEdge, kIconEdge));
    // Eight pixels around the 32-pixel icon make a fixed 40 × 40 button.
    button->setFixedSize(kIconEdge + 8, kIconEdge + 8);
    button->setFocusPolicy(Qt::StrongFocus);
    button->setIcon(DefaultDialogIcon(context));
}

std::optional<IconChoice> ChooseItemIcon(QWidget* parent, const DialogContext& context,
                                         const QString& file, int index)
{
    const IconChoice start{file.isEmpty() ? ShippedIconFile(context) : file,
                           index >= 0 && index <= kMaxIconIndex ? index : 0};
    return context.choosers->ChooseIcon(parent, start);
}

void ShowItemIcon(QToolButton* button, const DialogContext& context, const QString& file, int index)
{
    if (!IconSourceExists(file))
        return;
    // A drawable source that yields no picture sets a null icon, leaving the button blank.
    button->setIcon(DrawnIcon(context, file, index, kIconEdge, button->devicePixelRatio()));
}

}  // namespace orv
