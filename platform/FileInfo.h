#pragma once

#include <QList>
#include <QString>

namespace orv::platform {

// What the version lookup yields for a file without a product name.
inline const QString kNoVersionInformation = QStringLiteral("No Version Information available");

// An optical drive as the launch commands address it: "D" is the first.
struct OpticalDrive {
    QString letter;  // one character
    QString device;  // "/dev/sr0"
    QString model;   // "QEMU DVD-ROM"; empty when unknown
    bool operator==(const OpticalDrive&) const = default;
};

// What the desktop knows about files and drives for the settings dialogs.
class FileInfoPlatform {
public:
    FileInfoPlatform() = default;
    FileInfoPlatform(const FileInfoPlatform&) = delete;
    FileInfoPlatform& operator=(const FileInfoPlatform&) = delete;
    virtual ~FileInfoPlatform() = default;

    // The product name of path: a Windows program's "ProductName" version
    // string, a desktop entry's Name in the user's language; otherwise
    // kNoVersionInformation.
    virtual QString ProductName(const QString& path) = 0;

    // The optical drives in letter order.
    virtual QList<OpticalDrive> OpticalDrives() = 0;
};

// The folder part of path: what stands before its last "/", the root
// keeping its "/" ("/app" gives "/"). Empty when path has no "/".
QString FolderPart(const QString& path);

}  // namespace orv::platform
