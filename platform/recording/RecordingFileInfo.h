#pragma once

#include "platform/FileInfo.h"

#include <QHash>

namespace orv::platform {

// Product names and optical drives as a test sets them.
class RecordingFileInfo final : public FileInfoPlatform {
public:
    QHash<QString, QString> productNames;  // path -> name; others have none
    QList<OpticalDrive> drives;
    QStringList asked;  // paths asked for, in order

    QString ProductName(const QString& path) override
    {
        asked << path;
        return productNames.value(path, kNoVersionInformation);
    }
    QList<OpticalDrive> OpticalDrives() override { return drives; }
};

}  // namespace orv::platform
