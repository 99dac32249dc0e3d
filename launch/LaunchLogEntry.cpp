#include "launch/LaunchLogEntry.h"

namespace orv {

QString LongTimeFormatWithoutZone(const QLocale& locale)
{
    const QString format = locale.timeFormat(QLocale::LongFormat);
    QString result;
    bool quoted = false;
    for (const QChar c : format) {
        if (c == QLatin1Char('\''))
            quoted = !quoted;
        if (!quoted && c == QLatin1Char('t'))
            continue;
        result += c;
    }
    return result.trimmed();
}

QByteArray LaunchLogEntry(OrvNumber group, OrvNumber shortcut, const QString& launched,
                          const QDateTime& when, const QLocale& locale)
{
    const QString rule(59, QLatin1Char('='));
    const QString crlf = QStringLiteral("\r\n");
    const QString entry =
        rule + crlf + QStringLiteral("Time: ") +
        locale.toString(when.time(), LongTimeFormatWithoutZone(locale)) + crlf +
        QStringLiteral("Date: ") + locale.toString(when.date(), QLocale::ShortFormat) + crlf +
        crlf + QStringLiteral("Group: ") + QString::number(group) + crlf +
        QStringLiteral("Shortcut: ") + QString::number(shortcut) + crlf +
        QStringLiteral("Launched: ") + launched + crlf + rule + crlf + crlf;
    return entry.toUtf8();
}

}  // namespace orv
