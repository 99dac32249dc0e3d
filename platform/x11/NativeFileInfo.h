#pragma once

#include "platform/FileInfo.h"

namespace orv::platform {

// Product names from Windows programs' version resources and desktop
// entries' names; optical drives from /dev/sr* with the model the kernel
// reports in /sys/block/sr*/device/model.
class NativeFileInfo final : public FileInfoPlatform {
public:
    explicit NativeFileInfo(QString devFolder = QStringLiteral("/dev"),
                            QString sysBlockFolder = QStringLiteral("/sys/block"))
        : devFolder_(std::move(devFolder)), sysBlockFolder_(std::move(sysBlockFolder)) {}

    QString ProductName(const QString& path) override;
    QList<OpticalDrive> OpticalDrives() override;

private:
    QString devFolder_;
    QString sysBlockFolder_;
};

}  // namespace orv::platform
