#pragma once

#include <QList>
#include <QString>

namespace orv::platform {

// Milliseconds since the system started, suspended time included, from the
// kernel's boot clock (64 bits: it does not wrap in any machine's life).
qint64 MillisecondsSinceBoot();

// This machine's name; empty when it cannot be had.
QString ComputerName();

// An IPv4 address in host byte order, and its dotted form.
using IPv4 = quint32;
QString DottedIPv4(IPv4 address);

// The address to show for this machine: the first of `resolved` (the
// name's resolution, in its order) that is not a loopback address
// (127.0.0.0/8, where a distribution's /etc/hosts usually points the
// machine's own name), else the first such of `interfaces` (addresses of
// the interfaces that are up); empty when there is none.
QString OutwardIPv4(const QList<IPv4>& resolved, const QList<IPv4>& interfaces);

// Resolves hostName and reads the interfaces, then picks as OutwardIPv4.
// Blocks while the name service answers: call it off the user-interface
// thread.
QString LookUpOutwardIPv4(const QString& hostName);

}  // namespace orv::platform
