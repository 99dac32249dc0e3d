#pragma once

#include <QString>
#include <QStringList>

namespace orv::platform {

// Media control commands and flags used for the CD tray.
inline constexpr quint32 kMciOpen = 0x0803;
inline constexpr quint32 kMciClose = 0x0804;
inline constexpr quint32 kMciSet = 0x080D;
inline constexpr quint32 kMciOpenByTypeAndElement = 0x2200;
inline constexpr quint32 kMciSetDoorOpen = 0x0100;
inline constexpr quint32 kMciSetDoorClosed = 0x0200;
inline constexpr const char* kMciDeviceCdAudio = "CDAudio";

// The trays of the optical drives, addressed by drive letter ("D" the first).
class CdTrayPlatform {
public:
    CdTrayPlatform() = default;
    CdTrayPlatform(const CdTrayPlatform&) = delete;
    CdTrayPlatform& operator=(const CdTrayPlatform&) = delete;
    virtual ~CdTrayPlatform() = default;

    // Opens the device of deviceType whose element is elementName ("D:");
    // 0 and deviceId set on success, an error number otherwise.
    virtual quint32 MciOpen(const QString& deviceType, const QString& elementName, quint32 flags,
                            quint32& deviceId) = 0;
    // kMciSetDoorOpen or kMciSetDoorClosed; 0 on success.
    virtual quint32 MciSet(quint32 deviceId, quint32 flags) = 0;
    virtual quint32 MciClose(quint32 deviceId, quint32 flags) = 0;
    // The letters of the CD-ROM drives, in order.
    virtual QStringList CdDriveLetters() const = 0;
};

}  // namespace orv::platform
