#pragma once

#include "platform/Platform.h"

#include <QString>

#include <functional>

class QWidget;

namespace orv {

class DialogChoosers;
class IniAccess;
class IniFile;
class TAHMControlStore;

// What the settings dialogs work on, handed in by their opener (the bar or
// the preferences dialog). Not owning: everything outlives the dialog.
struct DialogContext {
    IniFile* base = nullptr;                   // the shortcut base
    const IniAccess* commands = nullptr;       // orv_commands.dat
    TAHMControlStore* preferences = nullptr;   // orv_cfg_<user>.dat
    platform::PlatformServices platform;       // icons, file information
    DialogChoosers* choosers = nullptr;        // null: Qt's dialogs and Orvane's icon picker
    QString programDir;                        // where data/icons ships (icons/)
    std::function<void()> openHelp;            // "Help"; null does nothing
    // How a refused write reaches the user; null shows the standard error box.
    std::function<void(const QString& text)> reportError;
};

// Reports text through context's reporter, or in the error box over parent.
void ReportDialogError(const DialogContext& context, QWidget* parent, const QString& text);

}  // namespace orv

namespace orv {
// A fixed-size dialog's frame: title and close button only.
void UseFixedDialogFrame(QWidget* window);

// Puts window in the middle of the screen its parent (or the cursor) is on.
void CenterOnScreen(QWidget* window);
}  // namespace orv
