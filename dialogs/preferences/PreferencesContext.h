#pragma once

#include "store/FileLocations.h"

#include "store/BaseFile.h"

#include <QString>

#include <functional>

class QWidget;

namespace orv {

class IniFile;
class TAHMControlStore;
class UserRegistry;

namespace platform {
class ShellPlatform;
}

// The group, shortcut and move dialogs that the Groups and Shortcuts pages
// open, each modally. The bar hands in the real ones; tests a stand-in.
class ItemDialogs {
public:
    ItemDialogs() = default;
    ItemDialogs(const ItemDialogs&) = delete;
    ItemDialogs& operator=(const ItemDialogs&) = delete;
    virtual ~ItemDialogs() = default;

    // The group dialog for group.
    virtual void EditGroup(QWidget* parent, OrvNumber group) = 0;
    // The shortcut dialog for shortcut of group.
    virtual void EditShortcut(QWidget* parent, OrvNumber group, OrvNumber shortcut) = 0;
    // The move dialog, starting on the last choice (0: none yet). The group
    // chosen, or 0 when the user closed it without choosing.
    virtual OrvNumber ChooseMoveDestination(QWidget* parent, OrvNumber lastChoice) = 0;
};

// What the preferences dialog works on. Everything is the opener's and
// outlives the dialog.
struct PreferencesContext {
    IniFile& base;                  // orv_base_<user>.dat
    TAHMControlStore& preferences;  // orv_cfg_<user>.dat
    TAHMControlStore& infoBlocks;   // orv_ib_cfg_<user>.dat
    IniFile& activation;            // orv_ib_<user>.dat
    FileLocations files;            // where the launch log lives
    // The bar's selection: the group the Shortcuts page shows and the group
    // and shortcut the item dialogs edit.
    OrvNumber& currentGroup;
    OrvNumber& currentShortcut;
    const UserRegistry& registry;
    platform::ShellPlatform* shell = nullptr;  // null: the alarm program cannot be started
    QString executable;                        // this program, for the autostart entry
    ItemDialogs* dialogs = nullptr;            // null: the item dialogs are not available
    // An operation's error, in the standard error box.
    std::function<void(const QString& text)> reportError;
    // A field check's message, in a plain message box over parent.
    std::function<void(QWidget* parent, const QString& text)> showMessage;
    std::function<void()> showManual;
};

}  // namespace orv
