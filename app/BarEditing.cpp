// Editing a shortcut from its button's menu, and the settings dialogs'
// view of the bar.
#include "app/TfrmAppBar.h"

#include "dialogs/TfrmShortCutSettings.h"
#include "store/IniFile.h"

#include <QAction>

namespace orv {

DialogContext TfrmAppBar::SettingsDialogContext()
{
    DialogContext context;
    context.base = base_.get();
    context.commands = commands_.get();
    context.preferences = &preferences_;
    context.platform = platform_;
    context.programDir = files_.programDir;
    context.openHelp = [this] { Main.mnuManual->trigger(); };
    context.reportError = reportError_;
    return context;
}

void TfrmAppBar::mnuESClick()
{
    RunReportingErrors(reportError_, [&] {
        CurrentShortcut = static_cast<OrvNumber>(MenuTag(ShortcutButton.pmShortcut));
        {
            TfrmShortCutSettings dialog(SettingsDialogContext(), CurrentGroup, CurrentShortcut,
                                        this);
            dialog.Execute();
        }
        // A changed hot key works at once: the preference pass registers
        // the shortcuts' hot keys again. The tray menu waits for InitAll.
        BuildShortcutBar();
        ApplyPreferences();
    });
}

void TfrmAppBar::mnuRSClick()
{
    RunReportingErrors(reportError_, [&] {
        // The Tag is the shortcut's number, whatever its place on the bar.
        DeleteShortcut(*base_, CurrentGroup,
                       static_cast<OrvNumber>(MenuTag(ShortcutButton.pmShortcut)));
        BuildShortcutBar();
        ApplyPreferences();
    });
}

}  // namespace orv
