#pragma once

#include <QString>

namespace orv {

// Where every data file lives. The per-user files and the user's own launch
// log live in the data folder; the command catalogue, the shared launch log,
// the default icon and the help file beside the program.
struct FileLocations {
    QString programDir;  // D, without a trailing separator
    QString user;
    QString dataDir = {};  // without a trailing separator; empty: programDir

    QString preferences() const;       // orv_cfg_<user>.dat
    QString infoBlockStore() const;    // orv_ib_cfg_<user>.dat
    QString base() const;              // orv_base_<user>.dat
    QString commands() const;          // orv_commands.dat
    QString infoBlockActivation() const;  // orv_ib_<user>.dat
    QString commandHistory() const;    // orv_elist_<user>.dat
    QString launchLog() const;         // orv.log, shared by every user
    QString userLaunchLog() const;     // orv_<user>.log, the user's own
    QString defaultIcon() const;       // icons/default.ico
    QString helpFile() const;          // manual.chm
    QString dataFolder() const;        // dataDir, or programDir when empty
};

// The locations for a program in programDir run by user: the program's
// folder is the data folder whenever the user can write there (so files
// from the Windows program keep working beside it); otherwise the user's
// configuration folder, made for the user alone.
FileLocations LocateFiles(const QString& programDir, const QString& user);

// The user's own folder for Orvane: $XDG_CONFIG_HOME/orvane, or
// ~/.config/orvane.
QString UserConfigFolder();

// Makes folder (and any missing parent) for the user alone (0700). True when
// it is then a real folder of this user that no one else may write to.
bool MakePrivateFolder(const QString& folder);
// Whether folder is a real folder (no link) of this user that no one else
// may write to.
bool IsPrivateFolder(const QString& folder);

}  // namespace orv
