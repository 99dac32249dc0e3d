/*
 * Carries out MediaPlayerPlatform's player commands as MPRIS2 calls on the session bus.
 * FindPlayerWindow chooses the alphabetically first org.mpris.MediaPlayer2.* name and returns its
 * position in services_ plus one as a handle. SendPlayerMessage maps the handle back through
 * ServiceOf and makes the matching method call or property Get/Set. Every call goes through
 * CallKeepingLoop with a two-second timeout, and services_ only grows, so a handle keeps naming
 * the same bus name.
 */
#include "platform/x11/MprisPlayer.h"

#include "platform/x11/DBusCalls.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusVariant>

#include <algorithm>

namespace orv::platform {

namespace {

const QString kPrefix = QStringLiteral("org.mpris.MediaPlayer2.");
const QString kPath = QStringLiteral("/org/mpris/MediaPlayer2");
const QString kRoot = QStringLiteral("org.mpris.MediaPlayer2");
const QString kPlayer = QStringLiteral("org.mpris.MediaPlayer2.Player");
const QString kProperties = QStringLiteral("org.freedesktop.DBus.Properties");
constexpr int kTimeoutMs = 2000;
constexpr qint64 kSeekMicroseconds = 5'000'000;
constexpr double kVolumeStep = 0.05;

// Every call targets the fixed MPRIS object path; callers that need a result check the reply's
// type themselves.
QDBusMessage Call(const QString& service, const QString& interface, const QString& method,
                  const QVariantList& arguments = {})
{
    QDBusMessage call = QDBusMessage::createMethodCall(service, kPath, interface, method);
    call.setArguments(arguments);
    return CallKeepingLoop(QDBusConnection::sessionBus(), call, kTimeoutMs);
}

QVariant PlayerProperty(const QString& service, const QString& name)
{
    // Properties.Get takes the interface and property names; an error reply or one without
    // arguments gives an invalid QVariant.
    const QDBusMessage reply = Call(service, kProperties, QStringLiteral("Get"), {kPlayer, name});
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty())
        return {};
    return reply.arguments().first().value<QDBusVariant>().variant();
}

void ChangeVolume(const QString& service, double step)
{
    const QVariant volume = PlayerProperty(service, QStringLiteral("Volume"));
    if (!volume.isValid())
        return;
    // Example: volume 0.98 plus 0.05 is 1.03, clamped to 1.0. An unreadable volume sends nothing.
    const double changed = std::clamp(volume.toDouble() + step, 0.0, 1.0);
    // The value must be wrapped in QDBusVariant to travel as the D-Bus variant that Set expects.
    Call(service, kProperties, QStringLiteral("Set"),
         {kPlayer, QStringLiteral("Volume"), QVariant::fromValue(QDBusVariant(changed))});
}

}  // namespace

WindowHandle MprisPlayer::FindPlayerWindow(const QString& windowClass)
{
    // The class is ignored: any MPRIS player is taken.
    Q_UNUSED(windowClass);
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected())
        return kNoWindow;
    QStringList players;
    for (const QString& name : BusNames(bus))
        if (name.startsWith(kPrefix))
            players << name;
    if (players.isEmpty())
        return kNoWindow;
    // Sorting makes the choice independent of the order in which BusNames lists the names.
    std::sort(players.begin(), players.end());
    const QString& first = players.first();
    // A known name reuses its entry, so repeated lookups return the same handle; the first name
    // stored, at index 0, is handle 1.
    qsizetype index = services_.indexOf(first);
    if (index < 0) {
        services_ << first;
        index = services_.size() - 1;
    }
    return WindowHandle(index + 1);
}

QString MprisPlayer::ServiceOf(WindowHandle player) const
{
    // Handle 0 or any number past the list gives an empty service, so the message then does
    // nothing.
    return player >= 1 && player <= WindowHandle(services_.size()) ? services_.at(qsizetype(player - 1))
                                                                    : QString();
}

qint64 MprisPlayer::SendPlayerMessage(WindowHandle player, quint32 message, quint64 wParam,
                                      qint64 lParam)
{
    const QString service = ServiceOf(player);
    if (service.isEmpty())
        return 0;
    // Any status other than Playing or Paused, including a failed Get that yields an empty string,
    // reports stopped.
    if (message == kWmUser && lParam == player::kRequestStatus) {
        const QString status = PlayerProperty(service, QStringLiteral("PlaybackStatus")).toString();
        if (status == QLatin1String("Playing"))
            return player::kStatusPlaying;
        if (status == QLatin1String("Paused"))
            return player::kStatusPaused;
        return player::kStatusStopped;
    }
    if (message == kWmClose) {
        Call(service, kRoot, QStringLiteral("Quit"));
        return 0;
    }
    if (message != kWmCommand)
        return 0;
    switch (wParam) {
    case player::kPlay: Call(service, kPlayer, QStringLiteral("Play")); break;
    case player::kPause: Call(service, kPlayer, QStringLiteral("PlayPause")); break;
    case player::kStop: Call(service, kPlayer, QStringLiteral("Stop")); break;
    case player::kPrevious: Call(service, kPlayer, QStringLiteral("Previous")); break;
    case player::kNext: Call(service, kPlayer, QStringLiteral("Next")); break;
    case player::kRewind:
        // qlonglong goes out as a D-Bus int64, the type Seek takes; the offset is in microseconds.
        Call(service, kPlayer, QStringLiteral("Seek"), {qlonglong(-kSeekMicroseconds)});
        break;
    case player::kFastForward:
        Call(service, kPlayer, QStringLiteral("Seek"), {qlonglong(kSeekMicroseconds)});
        break;
    case player::kVolumeUp: ChangeVolume(service, kVolumeStep); break;
    case player::kVolumeDown: ChangeVolume(service, -kVolumeStep); break;
    default: break;
    }
    return 0;
}

bool MprisPlayer::ShowPlayerWindow(WindowHandle player, int show)
{
    Q_UNUSED(player);
    Q_UNUSED(show);
    // Nothing can be shown over MPRIS, so every handle reports success.
    return true;
}

}  // namespace orv::platform
