/*
 * Builds each data file's path from the program folder, the user name and the data folder, and
 * chooses and makes that data folder. LocateFiles starts with the program folder as the data
 * folder. It switches to the user's configuration folder when the program folder cannot be written
 * and searched. That folder is made with MakePrivateFolder, which makes missing parents first and
 * then vets the result with IsPrivateFolder.
 */
#include "store/FileLocations.h"

#include <QFileInfo>
#include <QFile>
#include <QStandardPaths>

#include <cerrno>
#include <sys/stat.h>
#include <unistd.h>

namespace orv {

namespace {
QString inDir(const QString& dir, const QString& name) { return dir + u'/' + name; }
}  // namespace

QString FileLocations::dataFolder() const { return dataDir.isEmpty() ? programDir : dataDir; }

QString FileLocations::preferences() const { return inDir(dataFolder(), QStringLiteral("orv_cfg_%1.dat").arg(user)); }
QString FileLocations::infoBlockStore() const { return inDir(dataFolder(), QStringLiteral("orv_ib_cfg_%1.dat").arg(user)); }
QString FileLocations::base() const { return inDir(dataFolder(), QStringLiteral("orv_base_%1.dat").arg(user)); }
// The catalogue, the shared log, the icon and the help file always sit in programDir, whatever
// dataDir holds.
QString FileLocations::commands() const { return inDir(programDir, QStringLiteral("orv_commands.dat")); }
QString FileLocations::infoBlockActivation() const { return inDir(dataFolder(), QStringLiteral("orv_ib_%1.dat").arg(user)); }
QString FileLocations::commandHistory() const { return inDir(dataFolder(), QStringLiteral("orv_elist_%1.dat").arg(user)); }
QString FileLocations::launchLog() const { return inDir(programDir, QStringLiteral("orv.log")); }
QString FileLocations::userLaunchLog() const { return inDir(dataFolder(), QStringLiteral("orv_%1.log").arg(user)); }
QString FileLocations::defaultIcon() const { return inDir(programDir, QStringLiteral("icons/default.ico")); }
QString FileLocations::helpFile() const { return inDir(programDir, QStringLiteral("manual.chm")); }

FileLocations LocateFiles(const QString& programDir, const QString& user)
{
    FileLocations files{programDir, user, programDir};
    // access() checks with the process's real user and group ids, and both write and search are
    // needed to make files in the folder.
    if (::access(QFile::encodeName(programDir).constData(), W_OK | X_OK) != 0) {
        files.dataDir = UserConfigFolder();
        // A folder that cannot be made is named by the first write's error.
        MakePrivateFolder(files.dataDir);
    }
    return files;
}

QString UserConfigFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + QStringLiteral("/orvane");
}

bool IsPrivateFolder(const QString& folder)
{
    struct stat st {};
    // lstat does not follow links, so a link to a folder fails S_ISDIR. Group or other write
    // permission also fails the test, even on the user's own folder.
    return ::lstat(QFile::encodeName(folder).constData(), &st) == 0 && S_ISDIR(st.st_mode)
        && st.st_uid == ::geteuid() && (st.st_mode & (S_IWGRP | S_IWOTH)) == 0;
}

bool MakePrivateFolder(const QString& folder)
{
    const QString parent = QFileInfo(folder).path();
    // The recursion ends where the parent exists or equals the folder itself. For example, with
    // .config missing, .config is made (0700) before orvane inside it.
    if (parent != folder && !QFileInfo::exists(parent) && !MakePrivateFolder(parent))
        return false;
    // An existing entry is accepted here, and IsPrivateFolder then decides. So a link, or a folder
    // that belongs to someone else, gives false.
    if (::mkdir(QFile::encodeName(folder).constData(), 0700) != 0 && errno != EEXIST)
        return false;
    return IsPrivateFolder(folder);
}

}  // namespace orv
