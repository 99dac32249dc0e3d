/*
 * Opens each item dialog modally on a stack copy of the dialog context and returns only after it
 * closes.
 */
#include "dialogs/preferences/SettingsItemDialogs.h"

#include "dialogs/TfrmGroupSettings.h"
#include "dialogs/TfrmShortCutMove.h"
#include "dialogs/TfrmShortCutSettings.h"

namespace orv {

void SettingsItemDialogs::EditGroup(QWidget* parent, OrvNumber group)
{
    TfrmGroupSettings dialog(context_, group, parent);
    dialog.Execute();
}

void SettingsItemDialogs::EditShortcut(QWidget* parent, OrvNumber group, OrvNumber shortcut)
{
    TfrmShortCutSettings dialog(context_, group, shortcut, parent);
    dialog.Execute();
}

OrvNumber SettingsItemDialogs::ChooseMoveDestination(QWidget* parent, OrvNumber)
{
    TfrmShortCutMove dialog(context_, parent);
    // An empty result, a close without choosing, becomes 0; lastChoice is not passed to the
    // dialog.
    return dialog.Execute().value_or(0);
}

}  // namespace orv
