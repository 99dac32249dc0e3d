#pragma once

#include <QLocale>
#include <QString>
#include <QStringList>

#include <optional>

namespace orv {

// The uptime label: prefix, a space, then the hours within the day, the
// minutes and the seconds of `milliseconds` in the long time format.
QString UptimeText(const QString& prefix, qint64 milliseconds, const QLocale& locale);

// The host-name label: the computer name, the user name or both as
// user@computer, followed by " [address]" when the address is asked for.
struct HostTextParts {
    bool showHost = false;
    bool showUser = false;
    bool showAddress = false;
    QString computer;
    QString user;
    QString address;
};
QString HostText(const HostTextParts& parts);

// Autoappend: the first entry from the top that begins with `candidate`,
// letter case aside; nothing for an empty candidate or no match.
std::optional<qsizetype> AutoAppendMatch(const QStringList& entries, const QString& candidate);

}  // namespace orv
