#include "launch/LaunchText.h"

#include <QRegularExpression>
#include <QUrl>

#include <limits>

namespace orv {

QString UrlAddress(const QString& url)
{
    // An address that names its own scheme (https://, ftp://...) would not
    // open behind a second one.
    static const QRegularExpression scheme(QStringLiteral("^[A-Za-z][A-Za-z0-9+.-]*://"));
    return scheme.match(url).hasMatch() ? url : QStringLiteral("http://") + url;
}

QString MailAddress(const QString& to, const QString& subject, const QString& body,
                    const QString& copy, const QString& blindCopy)
{
    // A value is one field, whatever it holds: "&", "=", "#" or "?" left as
    // they are would end the field, drop the rest or add a header. Addresses
    // keep the characters an address list is written with.
    const auto address = [](const QString& value) {
        return QString::fromLatin1(QUrl::toPercentEncoding(value, "@,!$'()*+;:"));
    };
    const auto field = [](const QString& value) {
        return QString::fromLatin1(QUrl::toPercentEncoding(value));
    };
    return QStringLiteral("mailto:") + address(to) + QStringLiteral("?subject=") + field(subject) +
           QStringLiteral("&Body=") + field(body) + QStringLiteral("&cc=") + address(copy) +
           QStringLiteral("&bcc=") + address(blindCopy);
}

int ShowCommandOfStatus(const QString& status)
{
    bool ok = false;
    const int value = status.trimmed().toInt(&ok, 10);
    if (!ok || value == std::numeric_limits<int>::max())
        return 1;
    return value + 1;
}

QString DirectoryOfFile(const QString& file)
{
    const qsizetype slash = file.lastIndexOf(QLatin1Char('/'));
    if (slash < 0)
        return {};
    // The root, and a doubled separator, keep their slash.
    if (slash == 0 || file.at(slash - 1) == QLatin1Char('/'))
        return file.left(slash + 1);
    return file.left(slash);
}

}  // namespace orv
