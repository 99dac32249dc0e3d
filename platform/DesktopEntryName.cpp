#include "platform/DesktopEntryName.h"

#include <QHash>
#include <QList>
#include <QStringList>

namespace orv::platform {

namespace {

QString Unescape(QStringView value)
{
    QString out;
    out.reserve(value.size());
    for (qsizetype i = 0; i < value.size(); ++i) {
        const QChar c = value.at(i);
        if (c != QLatin1Char('\\') || i + 1 == value.size()) {
            out.append(c);
            continue;
        }
        switch (value.at(++i).unicode()) {
        case 's': out.append(QLatin1Char(' ')); break;
        case 'n': out.append(QLatin1Char('\n')); break;
        case 't': out.append(QLatin1Char('\t')); break;
        case 'r': out.append(QLatin1Char('\r')); break;
        default: out.append(value.at(i)); break;
        }
    }
    return out;
}

// The keys to look for, most specific first.
QStringList NameKeys(const QString& locale)
{
    QString rest = locale.section(QLatin1Char('.'), 0, 0);  // the encoding goes
    QString modifier;
    if (const qsizetype at = locale.indexOf(QLatin1Char('@')); at >= 0) {
        modifier = locale.mid(at + 1);
        rest = rest.section(QLatin1Char('@'), 0, 0);
    }
    const QString language = rest.section(QLatin1Char('_'), 0, 0);
    const QString country = rest.contains(QLatin1Char('_')) ? rest.section(QLatin1Char('_'), 1) : QString();
    QStringList keys;
    const auto add = [&keys](const QString& tag) { keys << QStringLiteral("Name[%1]").arg(tag); };
    if (!language.isEmpty() && language != QLatin1String("C") && language != QLatin1String("POSIX")) {
        if (!country.isEmpty() && !modifier.isEmpty())
            add(language + QLatin1Char('_') + country + QLatin1Char('@') + modifier);
        if (!country.isEmpty())
            add(language + QLatin1Char('_') + country);
        if (!modifier.isEmpty())
            add(language + QLatin1Char('@') + modifier);
        add(language);
    }
    keys << QStringLiteral("Name");
    return keys;
}

}  // namespace

QString DesktopEntryName(QByteArrayView text, const QString& locale)
{
    QHash<QString, QString> names;
    bool inEntry = false;
    const QString whole = QString::fromUtf8(text);
    for (QStringView line : QStringView(whole).split(QLatin1Char('\n'))) {
        line = line.trimmed();
        if (line.isEmpty() || line.startsWith(QLatin1Char('#')))
            continue;
        if (line.startsWith(QLatin1Char('['))) {
            // Only the first [Desktop Entry] group counts.
            if (inEntry)
                break;
            inEntry = line == QLatin1String("[Desktop Entry]");
            continue;
        }
        if (!inEntry || !line.startsWith(QLatin1String("Name")))
            continue;
        const qsizetype equals = line.indexOf(QLatin1Char('='));
        if (equals < 0)
            continue;
        const QString key = line.left(equals).trimmed().toString();
        if (!names.contains(key))
            names.insert(key, Unescape(line.mid(equals + 1).trimmed()));
    }
    for (const QString& key : NameKeys(locale)) {
        if (const auto found = names.constFind(key); found != names.cend() && !found->isEmpty())
            return *found;
    }
    return {};
}

}  // namespace orv::platform
