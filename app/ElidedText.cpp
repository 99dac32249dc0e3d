#include "app/ElidedText.h"

#include <QFontMetrics>
#include <QStringList>

namespace orv {

QString ElidedText(const QString& text, const QFont& font)
{
    const QFontMetrics metrics(font);
    const int width = kMaxShownChars * metrics.averageCharWidth();
    QStringList lines = text.split(u'\n');
    for (QString& line : lines) {
        const bool carriageReturn = line.endsWith(u'\r');
        if (carriageReturn)
            line.chop(1);
        line = metrics.elidedText(line, Qt::ElideMiddle, width);
        if (carriageReturn)
            line += u'\r';
    }
    return lines.join(u'\n');
}

QString MenuCaption(const QString& name, const QFont& font)
{
    QString caption = ElidedText(name, font);
    caption.replace(u'&', QStringLiteral("&&"));
    return caption;
}

}  // namespace orv
