#include "platform/x11/PowerLogind.h"

#include "platform/x11/DBusCalls.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusObjectPath>

#include <cerrno>
#include <unistd.h>

namespace orv::platform {

namespace {

const QString kLogin1 = QStringLiteral("org.freedesktop.login1");
const QString kLogin1Path = QStringLiteral("/org/freedesktop/login1");
const QString kLogin1Manager = QStringLiteral("org.freedesktop.login1.Manager");
// Long enough for the user to answer an authorisation prompt (or a session
// manager's question about unsaved work); the bar goes on meanwhile.
constexpr int kCallTimeoutMs = 5 * 60 * 1000;

// D-Bus errors carry names, not numbers: the nearest errno stands in.
int ErrorCode(const QDBusError& error)
{
    switch (error.type()) {
    case QDBusError::AccessDenied: return EACCES;
    case QDBusError::ServiceUnknown:
    case QDBusError::NoServer:
    case QDBusError::Disconnected: return ENOTCONN;
    case QDBusError::NoReply:
    case QDBusError::Timeout:
    case QDBusError::TimedOut: return ETIMEDOUT;
    case QDBusError::UnknownMethod:
    case QDBusError::UnknownObject:
    case QDBusError::NotSupported: return EOPNOTSUPP;
    case QDBusError::InvalidArgs: return EINVAL;
    default: break;
    }
    if (error.name() == QLatin1String("org.freedesktop.login1.BlockedByInhibitorLock") ||
        error.name() == QLatin1String("org.freedesktop.login1.OperationInProgress"))
        return EBUSY;
    if (error.name() == QLatin1String("org.freedesktop.PolicyKit1.Error.NotAuthorized") ||
        error.name() == QLatin1String("org.freedesktop.DBus.Error.InteractiveAuthorizationRequired"))
        return EPERM;
    return EIO;
}

std::optional<SystemFailure> Failure(const QDBusMessage& reply)
{
    if (reply.type() != QDBusMessage::ErrorMessage)
        return std::nullopt;
    const QDBusError error(reply);
    return SystemFailure{ErrorCode(error),
                         error.message().isEmpty() ? error.name() : error.message()};
}

QDBusMessage CallForReply(const QDBusConnection& bus, const QString& service, const QString& path,
                          const QString& interface, const QString& method,
                          const QVariantList& arguments)
{
    QDBusMessage call = QDBusMessage::createMethodCall(service, path, interface, method);
    call.setArguments(arguments);
    call.setInteractiveAuthorizationAllowed(true);
    return CallKeepingLoop(bus, call, kCallTimeoutMs);
}

std::optional<SystemFailure> Call(const QDBusConnection& bus, const QString& service,
                                  const QString& path, const QString& interface,
                                  const QString& method, const QVariantList& arguments)
{
    return Failure(CallForReply(bus, service, path, interface, method, arguments));
}

// The reply of a service that does not offer the call at all (another
// version of it), as opposed to one that refused.
bool LacksTheCall(const QDBusMessage& reply)
{
    switch (QDBusError(reply).type()) {
    case QDBusError::ServiceUnknown:
    case QDBusError::UnknownObject:
    case QDBusError::UnknownInterface:
    case QDBusError::UnknownMethod: return true;
    default: return false;
    }
}

std::optional<SystemFailure> CallManager(const QString& method)
{
    return Call(QDBusConnection::systemBus(), kLogin1, kLogin1Path, kLogin1Manager, method,
                {true});
}

enum class SessionEnd { LogOff, PowerOff, Reboot };

// Asks the desktop's session manager to end the session, which lets the
// programs save their work (or refuse). nullopt when no session manager
// offers the call; otherwise its answer: nothing when it took the request,
// why when it refused.
std::optional<std::optional<SystemFailure>> AskSessionManager(SessionEnd end)
{
    QDBusConnection session = QDBusConnection::sessionBus();
    if (!session.isConnected())
        return std::nullopt;
    struct Manager {
        const char* service;
        const char* path;
        const char* interface;
        const char* methods[3];  // log off, power off, reboot
        QVariantList arguments[3];
    };
    const Manager managers[] = {
        // Log-off mode 1: no confirmation dialog.
        {"org.gnome.SessionManager", "/org/gnome/SessionManager", "org.gnome.SessionManager",
         {"Logout", "Shutdown", "Reboot"}, {{1u}, {}, {}}},
        // Log off: show dialog false, allow save true; the others: allow save.
        {"org.xfce.SessionManager", "/org/xfce/SessionManager", "org.xfce.Session.Manager",
         {"Logout", "Shutdown", "Restart"}, {{false, true}, {true}, {true}}},
        {"org.kde.Shutdown", "/Shutdown", "org.kde.Shutdown",
         {"logout", "logoutAndShutdown", "logoutAndReboot"}, {{}, {}, {}}},
        {"org.lxqt.session", "/LXQtSession", "org.lxqt.session",
         {"logout", "powerOff", "reboot"}, {{}, {}, {}}}};
    const int request = int(end);
    for (const Manager& manager : managers) {
        const QString service = QString::fromLatin1(manager.service);
        if (!HasOwner(session, service))
            continue;
        const QDBusMessage reply = CallForReply(
            session, service, QString::fromLatin1(manager.path),
            QString::fromLatin1(manager.interface), QString::fromLatin1(manager.methods[request]),
            manager.arguments[request]);
        // A session manager that refused (an end already under way, a
        // program that may not lose its work) has the last word: ending the
        // session behind its back would kill those programs.
        if (reply.type() != QDBusMessage::ErrorMessage || !LacksTheCall(reply))
            return Failure(reply);
    }
    return std::nullopt;
}

}  // namespace

std::optional<SystemFailure> PowerLogind::ExitWindowsEx(quint32 flags, quint32 reason)
{
    Q_UNUSED(reason);
    if (flags == kEwxLogOff)
        return LogOff();
    const bool reboot = flags & kEwxReboot;
    if (!reboot && !(flags & (kEwxShutdown | kEwxPowerOff)))
        return SystemFailure{EINVAL, QStringLiteral("Invalid argument")};
    // Unforced, the programs are asked first, through the session manager;
    // logind alone ends them without asking.
    if (!(flags & kEwxForce)) {
        if (const auto answer = AskSessionManager(reboot ? SessionEnd::Reboot : SessionEnd::PowerOff))
            return *answer;
    }
    return CallManager(reboot ? QStringLiteral("Reboot") : QStringLiteral("PowerOff"));
}

void PowerLogind::Hibernate() { CallManager(QStringLiteral("Hibernate")); }

std::optional<SystemFailure> PowerLogind::LogOff()
{
    if (const auto answer = AskSessionManager(SessionEnd::LogOff))
        return *answer;
    QDBusConnection system = QDBusConnection::systemBus();
    QDBusMessage find = QDBusMessage::createMethodCall(kLogin1, kLogin1Path, kLogin1Manager,
                                                       QStringLiteral("GetSessionByPID"));
    find << quint32(::getpid());
    QDBusMessage reply = CallKeepingLoop(system, find, kDBusQuickTimeoutMs);
    if (reply.type() != QDBusMessage::ReplyMessage) {
        // Started outside the session's process tree: the session by its id.
        const QByteArray id = qgetenv("XDG_SESSION_ID");
        if (id.isEmpty())
            return Failure(reply);
        QDBusMessage byId = QDBusMessage::createMethodCall(kLogin1, kLogin1Path, kLogin1Manager,
                                                           QStringLiteral("GetSession"));
        byId << QString::fromLocal8Bit(id);
        reply = CallKeepingLoop(system, byId, kDBusQuickTimeoutMs);
        if (reply.type() != QDBusMessage::ReplyMessage)
            return Failure(reply);
    }
    const QString path = reply.arguments().value(0).value<QDBusObjectPath>().path();
    return Call(system, kLogin1, path, QStringLiteral("org.freedesktop.login1.Session"),
                QStringLiteral("Terminate"), {});
}

}  // namespace orv::platform
