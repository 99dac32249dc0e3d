/*
 * Moves optical-drive trays through Linux CD-ROM ioctls behind an MCI-style interface.
 * OpticalDrives lists /dev/srN sorted by N. Both the element name in MciOpen and CdDriveLetters
 * map a position in that list to a letter counted from D. MciOpen opens the device and hands out
 * an id that MciSet and MciClose look up in open_. The destructor closes whatever descriptors are
 * still open.
 */
#include "platform/x11/CdTrayIoctl.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <linux/cdrom.h>
#include <sys/ioctl.h>
#include <unistd.h>

namespace orv::platform {

namespace {

constexpr char kFirstLetter = 'D';
// MCI error numbers for what can go wrong here.
constexpr quint32 kMciErrorInvalidDevice = 257;
constexpr quint32 kMciErrorUnrecognizedCommand = 261;

}  // namespace

QStringList OpticalDrives(const QString& devFolder)
{
    // Only names made wholly of sr and digits count. Sorting the parsed numbers puts sr10 after
    // sr9 rather than after sr1.
    static const QRegularExpression name(QStringLiteral("^sr(\\d+)$"));
    QList<int> numbers;
    for (const QString& entry : QDir(devFolder).entryList(QDir::System | QDir::Files)) {
        const auto match = name.match(entry);
        if (match.hasMatch())
            numbers << match.captured(1).toInt();
    }
    std::sort(numbers.begin(), numbers.end());
    QStringList drives;
    for (const int number : numbers)
        drives << QStringLiteral("%1/sr%2").arg(devFolder).arg(number);
    return drives;
}

QString OpticalDriveOfElement(const QString& elementName, const QStringList& drives)
{
    if (elementName.size() != 2 || elementName.at(1) != QLatin1Char(':'))
        return {};
    // The letter is case-insensitive: "e:" gives index 1, the second drive. A letter before D
    // gives a negative index, and one past the list gives an empty result.
    const int index = elementName.at(0).toUpper().unicode() - kFirstLetter;
    return index >= 0 && index < drives.size() ? drives.at(index) : QString();
}

CdTrayIoctl::~CdTrayIoctl()
{
    for (const int descriptor : std::as_const(open_))
        ::close(descriptor);
}

quint32 CdTrayIoctl::MciOpen(const QString& deviceType, const QString& elementName, quint32 flags,
                             quint32& deviceId)
{
    Q_UNUSED(flags);
    if (deviceType.compare(QLatin1String(kMciDeviceCdAudio), Qt::CaseInsensitive) != 0)
        return kMciErrorInvalidDevice;
    const QString device = OpticalDriveOfElement(elementName, OpticalDrives());
    if (device.isEmpty())
        return kMciErrorInvalidDevice;
    // Non-blocking: a drive without a disc opens too.
    const int descriptor = ::open(QFile::encodeName(device).constData(), O_RDONLY | O_NONBLOCK);
    if (descriptor < 0)
        return kMciErrorInvalidDevice;
    // Ids start at 1 and are never reused within one object, even after MciClose.
    deviceId = nextId_++;
    open_.insert(deviceId, descriptor);
    return 0;
}

quint32 CdTrayIoctl::MciSet(quint32 deviceId, quint32 flags)
{
    const int descriptor = open_.value(deviceId, -1);
    if (descriptor < 0)
        return kMciErrorInvalidDevice;
    // Door-open is tested first, so flags with both bits set eject.
    unsigned long request = 0;
    if (flags & kMciSetDoorOpen)
        request = CDROMEJECT;
    else if (flags & kMciSetDoorClosed)
        request = CDROMCLOSETRAY;
    else
        return kMciErrorUnrecognizedCommand;
    // A failing ioctl reports errno itself as the result, not an MCI error number; 0 means
    // success.
    return ::ioctl(descriptor, request, 0) == 0 ? 0 : quint32(errno);
}

quint32 CdTrayIoctl::MciClose(quint32 deviceId, quint32 flags)
{
    Q_UNUSED(flags);
    if (!open_.contains(deviceId))
        return kMciErrorInvalidDevice;
    ::close(open_.take(deviceId));
    return 0;
}

QStringList CdTrayIoctl::CdDriveLetters() const
{
    QStringList letters;
    // The drive list is read anew on each call. Letters run from D to Z, at most 23 drives, and
    // further drives get none.
    const qsizetype count = std::min<qsizetype>(OpticalDrives().size(), 'Z' - kFirstLetter + 1);
    for (qsizetype i = 0; i < count; ++i)
        letters << QString(QChar(kFirstLetter + int(i)));
    return letters;
}

}  // namespace orv::platform
