#include "platform/TimeFormat.h"

namespace orv::platform {

QString LongTimeFormatWithoutZone(const QLocale& locale)
{
    // Qt's long format ends with the time zone ("t").
    const QString format = locale.timeFormat(QLocale::LongFormat);
    QString result;
    bool quoted = false;
    for (const QChar c : format) {
        if (c == u'\'')
            quoted = !quoted;
        if (!quoted && c == u't')
            continue;
        result += c;
    }
    return result.trimmed();
}

}  // namespace orv::platform
