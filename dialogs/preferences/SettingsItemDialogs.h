#pragma once

#include "dialogs/DialogContext.h"
#include "dialogs/preferences/PreferencesContext.h"

namespace orv {

// The item dialogs of the preferences pages: the group, shortcut and move
// settings dialogs over the opener's dialog context.
class SettingsItemDialogs final : public ItemDialogs {
public:
    explicit SettingsItemDialogs(DialogContext context) : context_(std::move(context)) {}

    void EditGroup(QWidget* parent, OrvNumber group) override;
    void EditShortcut(QWidget* parent, OrvNumber group, OrvNumber shortcut) override;
    OrvNumber ChooseMoveDestination(QWidget* parent, OrvNumber lastChoice) override;

private:
    DialogContext context_;
};

}  // namespace orv
