/*
 * Runs D-Bus queries so that on the application's thread they wait in a nested event loop instead
 * of freezing it. HasOwner and BusNames ask the bus daemon itself through CallKeepingLoop. They
 * treat a missing connection, an error reply or a timeout as no owner or no names.
 */
#include "platform/x11/DBusCalls.h"

#include <QCoreApplication>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QEventLoop>
#include <QThread>

namespace orv::platform {

namespace {

const QString kBus = QStringLiteral("org.freedesktop.DBus");
const QString kBusPath = QStringLiteral("/org/freedesktop/DBus");

}  // namespace

QDBusMessage CallKeepingLoop(const QDBusConnection& bus, const QDBusMessage& call, int timeoutMs)
{
    QDBusPendingCall pending = bus.asyncCall(call, timeoutMs);
    const auto* app = QCoreApplication::instance();
    // With no application, or off its thread, there is no loop to keep running, so the call just
    // waits.
    if (app == nullptr || app->thread() != QThread::currentThread()) {
        pending.waitForFinished();
        return pending.reply();
    }
    QDBusPendingCallWatcher watcher(pending);
    // A reply that is already in skips the nested loop.
    if (!watcher.isFinished()) {
        QEventLoop loop;
        QObject::connect(&watcher, &QDBusPendingCallWatcher::finished, &loop, &QEventLoop::quit);
        loop.exec();
    }
    return watcher.reply();
}

bool HasOwner(const QDBusConnection& bus, const QString& name)
{
    if (!bus.isConnected())
        return false;
    QDBusMessage call =
        QDBusMessage::createMethodCall(kBus, kBusPath, kBus, QStringLiteral("NameHasOwner"));
    call << name;
    const QDBusMessage reply = CallKeepingLoop(bus, call, kDBusQuickTimeoutMs);
    // Error and timeout replies are not ReplyMessage, so they count as no owner.
    return reply.type() == QDBusMessage::ReplyMessage && reply.arguments().value(0).toBool();
}

QStringList BusNames(const QDBusConnection& bus)
{
    if (!bus.isConnected())
        return {};
    const QDBusMessage reply = CallKeepingLoop(
        bus, QDBusMessage::createMethodCall(kBus, kBusPath, kBus, QStringLiteral("ListNames")),
        kDBusQuickTimeoutMs);
    if (reply.type() != QDBusMessage::ReplyMessage)
        return {};
    return reply.arguments().value(0).toStringList();
}

}  // namespace orv::platform
