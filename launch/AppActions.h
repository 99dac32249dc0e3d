#pragma once

#include <QString>

namespace orv {

// The program's own actions that the "ORV_*" commands and the Run dialog
// command reach. The bar window implements them; every default does nothing,
// so an action whose window does not exist (a batch launch, a bar not built
// yet) is a harmless no-op.
class AppActions {
public:
    AppActions() = default;
    AppActions(const AppActions&) = delete;
    AppActions& operator=(const AppActions&) = delete;
    virtual ~AppActions() = default;

    // "ORV_PREFS": the preferences dialog, modally; the bar is not rebuilt.
    virtual void ShowPreferences() {}
    // "ORV_EXIT": ends the program as the menu command "Exit" does.
    virtual void ExitProgram() {}
    // "ORV_ABOUT": the About box, modally.
    virtual void ShowAbout() {}
    // "ORV_TIPS": the tips window.
    virtual void ShowTips() {}
    // "ORV_HELP": the manual.
    virtual void ShowManual() {}
    // "RUNDLG": a dialog with the given title that starts the command line
    // the user types (dialogs/TfrmRunDialog). False when no such dialog can
    // be shown here.
    virtual bool ShowRunDialog(const QString& title) {
        Q_UNUSED(title);
        return false;
    }
};

}  // namespace orv
