/*
 * Facts about this machine: boot-clock uptime, host name and the IPv4 address to show for it.
 * LookUpOutwardIPv4 resolves the name with getaddrinfo and, only when that gives no usable
 * address, reads the interfaces that are up with getifaddrs; both lists hold host-order addresses,
 * and OutwardIPv4 takes the first that is neither loopback nor 0.
 */
#include "platform/HostInfo.h"

#include <QSysInfo>

#include <arpa/inet.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <netdb.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <time.h>

namespace orv::platform {

namespace {
// The top byte of a host-order address is its first dotted number.
bool IsLoopback(IPv4 address) { return (address >> 24) == 127; }

QList<IPv4> Resolve(const QString& hostName)
{
    QList<IPv4> addresses;
    if (hostName.isEmpty())
        return addresses;
    addrinfo hints{};
    hints.ai_family = AF_INET;
    // SOCK_STREAM keeps getaddrinfo from listing each address once per socket type.
    hints.ai_socktype = SOCK_STREAM;
    addrinfo* found = nullptr;
    // A failed lookup gives an empty list, which leads the caller to the interfaces.
    if (getaddrinfo(hostName.toLocal8Bit().constData(), nullptr, &hints, &found) != 0)
        return addresses;
    for (const addrinfo* a = found; a; a = a->ai_next)
        if (a->ai_family == AF_INET && a->ai_addr)
            addresses << ntohl(reinterpret_cast<const sockaddr_in*>(a->ai_addr)->sin_addr.s_addr);
    freeaddrinfo(found);
    return addresses;
}

QList<IPv4> InterfacesUp()
{
    QList<IPv4> addresses;
    ifaddrs* list = nullptr;
    if (getifaddrs(&list) != 0)
        return addresses;
    for (const ifaddrs* i = list; i; i = i->ifa_next)
        if (i->ifa_addr && i->ifa_addr->sa_family == AF_INET && (i->ifa_flags & IFF_UP))
            addresses << ntohl(reinterpret_cast<const sockaddr_in*>(i->ifa_addr)->sin_addr.s_addr);
    freeifaddrs(list);
    return addresses;
}
}  // namespace

qint64 MillisecondsSinceBoot()
{
    timespec t{};
    if (clock_gettime(CLOCK_BOOTTIME, &t) != 0)
        return 0;
    // Nanoseconds are cut to whole milliseconds: 5 s and 2,500,000 ns give 5002.
    return qint64(t.tv_sec) * 1000 + t.tv_nsec / 1000000;
}

QString ComputerName() { return QSysInfo::machineHostName(); }

QString DottedIPv4(IPv4 address)
{
    return QStringLiteral("%1.%2.%3.%4")
        .arg(address >> 24)
        .arg((address >> 16) & 0xFF)
        .arg((address >> 8) & 0xFF)
        .arg(address & 0xFF);
}

QString OutwardIPv4(const QList<IPv4>& resolved, const QList<IPv4>& interfaces)
{
    for (const QList<IPv4>* list : {&resolved, &interfaces})
        for (IPv4 address : *list)
            if (!IsLoopback(address) && address != 0)
                return DottedIPv4(address);
    return {};
}

QString LookUpOutwardIPv4(const QString& hostName)
{
    const QList<IPv4> resolved = Resolve(hostName);
    // The interfaces are read only when the name gave nothing better.
    if (const QString address = OutwardIPv4(resolved, {}); !address.isEmpty())
        return address;
    return OutwardIPv4({}, InterfacesUp());
}

}  // namespace orv::platform
