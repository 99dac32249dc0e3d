/*
 * Lists optical drives by pairing each device from platform::OpticalDrives with the model its
 * sysfs block folder reports; product names come straight from platform::ProductName.
 */
#include "platform/x11/NativeFileInfo.h"

#include "platform/ProductName.h"
#include "platform/x11/CdTrayIoctl.h"

#include <QFile>
#include <QFileInfo>
#include <QLocale>

#include <cerrno>
#include <unistd.h>

namespace orv::platform {

namespace {

constexpr char kFirstLetter = 'D';

}  // namespace

QString NativeFileInfo::ProductName(const QString& path) { return platform::ProductName(path); }

QList<OpticalDrive> NativeFileInfo::OpticalDrives()
{
    QList<OpticalDrive> drives;
    const QStringList devices = platform::OpticalDrives(devFolder_);
    // Letters go out from D in list order, so the third device gets F. Only 23 fit (D to Z), and
    // later devices are dropped.
    for (qsizetype i = 0; i < devices.size() && kFirstLetter + i <= 'Z'; ++i) {
        const QString device = devices.at(i);
        QFile model(sysBlockFolder_ + QLatin1Char('/') + QFileInfo(device).fileName()
                    + QStringLiteral("/device/model"));
        QString modelName;
        // At most 256 bytes are read, with whitespace collapsed; an unreadable model file leaves
        // the name empty.
        if (model.open(QIODevice::ReadOnly))
            modelName = QString::fromLatin1(model.read(256)).simplified();
        drives.append({QString(QChar(kFirstLetter + int(i))), device, modelName});
    }
    return drives;
}

}  // namespace orv::platform
