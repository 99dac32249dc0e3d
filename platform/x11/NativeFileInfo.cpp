#include "platform/x11/NativeFileInfo.h"

#include "platform/DesktopEntryName.h"
#include "platform/IconByteReader.h"
#include "platform/PeVersionReader.h"
#include "platform/x11/CdTrayIoctl.h"

#include <QFile>
#include <QFileInfo>
#include <QLocale>

#include <cerrno>
#include <unistd.h>

namespace orv::platform {

namespace {

// Desktop entries are a few kilobytes; anything far larger is none.
constexpr qint64 kMaxDesktopEntryBytes = 1024 * 1024;
constexpr char kFirstLetter = 'D';

// Bounded reads of an open file, so that a program file cut short while it
// is read gives short pieces instead of a fault.
class FilePieces final : public ByteSource {
public:
    explicit FilePieces(QFile& file) : fd_(file.handle()) {}
    QByteArray read(qint64 offset, qint64 length) const override
    {
        constexpr qint64 kMaxPiece = 16 * 1024 * 1024;
        if (offset < 0 || length <= 0)
            return {};
        QByteArray bytes(qsizetype(std::min(length, kMaxPiece)), Qt::Uninitialized);
        qint64 done = 0;
        while (done < bytes.size()) {
            const ssize_t got = ::pread(fd_, bytes.data() + done, size_t(bytes.size() - done),
                                        off_t(offset + done));
            if (got < 0 && errno == EINTR)
                continue;
            if (got <= 0)
                break;
            done += got;
        }
        bytes.truncate(qsizetype(done));
        return bytes;
    }

private:
    int fd_;
};

// The language for names: LC_ALL, LC_MESSAGES, LANG, as gettext looks.
QString MessagesLocale()
{
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const QString value = qEnvironmentVariable(variable);
        if (!value.isEmpty())
            return value;
    }
    return QLocale::system().name();
}

}  // namespace

QString NativeFileInfo::ProductName(const QString& path)
{
    const QFileInfo info(path);
    QFile file(path);
    if (!info.isFile() || !file.open(QIODevice::ReadOnly))
        return kNoVersionInformation;
    QString name;
    if (info.suffix().compare(QLatin1String("desktop"), Qt::CaseInsensitive) == 0)
        name = DesktopEntryName(file.read(kMaxDesktopEntryBytes), MessagesLocale());
    else
        name = PeProductName(FilePieces(file));
    return name.isEmpty() ? kNoVersionInformation : name;
}

QList<OpticalDrive> NativeFileInfo::OpticalDrives()
{
    QList<OpticalDrive> drives;
    const QStringList devices = platform::OpticalDrives(devFolder_);
    for (qsizetype i = 0; i < devices.size() && kFirstLetter + i <= 'Z'; ++i) {
        const QString device = devices.at(i);
        QFile model(sysBlockFolder_ + QLatin1Char('/') + QFileInfo(device).fileName()
                    + QStringLiteral("/device/model"));
        QString modelName;
        if (model.open(QIODevice::ReadOnly))
            modelName = QString::fromLatin1(model.read(256)).simplified();
        drives.append({QString(QChar(kFirstLetter + int(i))), device, modelName});
    }
    return drives;
}

}  // namespace orv::platform
