#include "app/ElidedText.h"

#include <QFontMetrics>
#include <QStringList>

namespace orv {

QString ElidedText(const QString& text, const QFont& font)
{
    // Most names are short: no need to lay their glyphs out (which would
    // load the font's glyphs before the bar shows).
    if (text.size() <= kMaxShownChars)
        return text;
    const QFontMetrics metrics(font);
    const int width = kMaxShownChars * metrics.averageCharWidth();
    QStringList lines = text.split(u'\n');
    for (QString& line : lines) {
        if (line.size() <= kMaxShownChars)
            continue;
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
