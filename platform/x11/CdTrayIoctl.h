#pragma once

#include "platform/LaunchCdTray.h"

#include <QHash>

namespace orv::platform {

// Optical drives /dev/sr0, /dev/sr1... lettered "D", "E"... in that order;
// the tray moved with the CD-ROM ioctls. Device ids are open descriptors.
class CdTrayIoctl final : public CdTrayPlatform {
public:
    CdTrayIoctl() = default;
    ~CdTrayIoctl() override;

    quint32 MciOpen(const QString& deviceType, const QString& elementName, quint32 flags,
                    quint32& deviceId) override;
    quint32 MciSet(quint32 deviceId, quint32 flags) override;
    quint32 MciClose(quint32 deviceId, quint32 flags) override;
    QStringList CdDriveLetters() const override;

private:
    QHash<quint32, int> open_;  // device id -> descriptor
    quint32 nextId_ = 1;
};

// The optical drive devices in drive-letter order.
QStringList OpticalDrives(const QString& devFolder = QStringLiteral("/dev"));

// The device of a drive element ("D:" the first of drives); empty when the
// element names none.
QString OpticalDriveOfElement(const QString& elementName, const QStringList& drives);

}  // namespace orv::platform
