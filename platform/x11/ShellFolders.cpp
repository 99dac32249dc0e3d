#include "platform/x11/ShellFolders.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace orv::platform {

namespace {

QString Writable(QStandardPaths::StandardLocation location)
{
    return QStandardPaths::writableLocation(location);
}

// The system-wide applications folder: the first one that is not the user's.
QString SystemApplications()
{
    const QString own = Writable(QStandardPaths::ApplicationsLocation);
    for (const QString& folder : QStandardPaths::standardLocations(QStandardPaths::ApplicationsLocation))
        if (folder != own && QFileInfo(folder).isDir())
            return folder;
    return {};
}

QString Candidate(const QString& valueName)
{
    if (valueName == QLatin1String("Personal"))
        return Writable(QStandardPaths::DocumentsLocation);
    if (valueName == QLatin1String("Desktop"))
        return Writable(QStandardPaths::DesktopLocation);
    if (valueName == QLatin1String("Fonts"))
        return Writable(QStandardPaths::FontsLocation);
    if (valueName == QLatin1String("Cache"))
        return Writable(QStandardPaths::GenericCacheLocation);
    if (valueName == QLatin1String("Programs"))
        return Writable(QStandardPaths::ApplicationsLocation);
    if (valueName == QLatin1String("Start Menu"))
        return SystemApplications();
    if (valueName == QLatin1String("Startup"))
        return Writable(QStandardPaths::GenericConfigLocation) + QStringLiteral("/autostart");
    if (valueName == QLatin1String("My Music"))
        return Writable(QStandardPaths::MusicLocation);
    if (valueName == QLatin1String("My Pictures"))
        return Writable(QStandardPaths::PicturesLocation);
    if (valueName == QLatin1String("My Video"))
        return Writable(QStandardPaths::MoviesLocation);
    return {};
}

}  // namespace

QString ShellFolderPath(const QString& valueName)
{
    const QString path = Candidate(valueName);
    // A folder that is not there would only make the opener show an error.
    return !path.isEmpty() && QFileInfo(path).isDir() ? QDir::cleanPath(path) : QString();
}

}  // namespace orv::platform
