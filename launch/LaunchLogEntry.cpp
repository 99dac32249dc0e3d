/*
 * Builds one launch log entry as UTF-8 bytes. It holds a rule of 59 "=" signs, the time, the date,
 * a blank line, the group, the shortcut and the launched value, then the rule again and a closing
 * blank line. Every line ends in CR LF.
 */
#include "launch/LaunchLogEntry.h"

#include "platform/TimeFormat.h"

namespace orv {

QByteArray LaunchLogEntry(OrvNumber group, OrvNumber shortcut, const QString& launched,
                          const QDateTime& when, const QLocale& locale)
{
    const QString rule(59, QLatin1Char('='));
    const QString crlf = QStringLiteral("\r\n");
    const QString entry =
        rule + crlf + QStringLiteral("Time: ") +
        locale.toString(when.time(), platform::LongTimeFormatWithoutZone(locale)) + crlf +
        QStringLiteral("Date: ") + locale.toString(when.date(), QLocale::ShortFormat) + crlf +
        crlf + QStringLiteral("Group: ") + QString::number(group) + crlf +
        QStringLiteral("Shortcut: ") + QString::number(shortcut) + crlf +
        QStringLiteral("Launched: ") + launched + crlf + rule + crlf + crlf;
    return entry.toUtf8();
}

}  // namespace orv
