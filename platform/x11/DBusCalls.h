#pragma once

#include <QDBusConnection>
#include <QDBusMessage>

namespace orv::platform {

// A short wait: a service that is there answers in milliseconds.
inline constexpr int kDBusQuickTimeoutMs = 2000;

// Sends a method call and waits for its reply (or an error reply after
// timeoutMs) with the event loop running, so the bar repaints and its hot
// keys and timers go on meanwhile; without an application on this thread it
// simply blocks.
QDBusMessage CallKeepingLoop(const QDBusConnection& bus, const QDBusMessage& call, int timeoutMs);

// Whether a name has an owner on the bus, asked with a short timeout (false
// when the bus does not answer in time).
bool HasOwner(const QDBusConnection& bus, const QString& name);

// The names on the bus, asked with a short timeout (none when it does not
// answer in time).
QStringList BusNames(const QDBusConnection& bus);

}  // namespace orv::platform
