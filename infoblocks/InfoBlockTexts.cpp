/*
 * Builds the texts of the info-block labels: the uptime as a clock time, the host label from the
 * parts chosen, and the index of the list entry an autoappend would complete.
 */
#include "infoblocks/InfoBlockTexts.h"

#include "platform/TimeFormat.h"

#include <QTime>

namespace orv {

QString UptimeText(const QString& prefix, qint64 milliseconds, const QLocale& locale)
{
    // A negative uptime is clamped to zero and shows as midnight.
    const qint64 ms = qMax<qint64>(0, milliseconds);
    // Days are dropped. For example 90061000 ms gives 25 hours, then 25 % 24 = 1, minutes 1501 %
    // 60 = 1 and seconds 90061 % 60 = 1, so 01:01:01.
    const QTime time(int((ms / 3600000) % 24), int((ms / 60000) % 60), int((ms / 1000) % 60));
    return prefix + QLatin1Char(' ') + locale.toString(time, platform::LongTimeFormatWithoutZone(locale));
}

QString HostText(const HostTextParts& parts)
{
    QString text;
    if (parts.showHost && parts.showUser)
        text = parts.user + QLatin1Char('@') + parts.computer;
    else if (parts.showHost)
        text = parts.computer;
    else if (parts.showUser)
        text = parts.user;
    // The address is added even when neither host nor user is shown, leaving " [address]" with its
    // leading space.
    if (parts.showAddress)
        text += QStringLiteral(" [") + parts.address + QLatin1Char(']');
    return text;
}

std::optional<qsizetype> AutoAppendMatch(const QStringList& entries, const QString& candidate)
{
    if (candidate.isEmpty())
        return std::nullopt;
    // Entries are tried from index 0, so the earliest prefix match wins.
    for (qsizetype i = 0; i < entries.size(); ++i)
        if (entries[i].startsWith(candidate, Qt::CaseInsensitive))
            return i;
    return std::nullopt;
}

}  // namespace orv
