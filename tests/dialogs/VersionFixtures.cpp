/*
 * Builds the bytes of a version resource for tests, as nested blocks. Each block holds a total
 * length, a value length, a type, a zero-terminated UTF-16 key padded to 4 bytes, its value, and
 * then its children, each padded to 4 bytes. VersionResource puts the string tables under
 * StringFileInfo and the Translation pairs under VarFileInfo. PeWithVersion stores the result as
 * resource type 16, id 1, of a program image.
 */
#include "VersionFixtures.h"

#include "tests/support/PeImage.h"

namespace orv::test {

namespace {

// Writes each UTF-16 code unit through Put16 and then a zero unit. For example, "Maker" becomes 6
// units, or 12 bytes.
QByteArray Utf16z(const QString& text)
{
    QByteArray out;
    for (const QChar c : text)
        Put16(out, c.unicode());
    Put16(out, 0);
    return out;
}

QByteArray Block(const QString& key, const QByteArray& value, quint16 valueLength, quint16 type,
                 const QList<QByteArray>& children)
{
    // The length field starts as 0 and is set at the end to the whole block, children included,
    // once everything is appended.
    QByteArray out;
    Put16(out, 0);
    Put16(out, valueLength);
    Put16(out, type);
    out.append(Utf16z(key));
    Align(out, 4);
    out.append(value);
    for (const QByteArray& child : children) {
        Align(out, 4);
        out.append(child);
    }
    Set16(out, 0, quint16(out.size()));
    return out;
}

}  // namespace

QByteArray VersionResource(const QList<VersionStrings>& tables,
                           const QList<QPair<quint16, quint16>>& translations)
{
    return VersionResource(tables, translations, QString());
}

QByteArray VersionResource(const QList<VersionStrings>& tables,
                           const QList<QPair<quint16, quint16>>& translations,
                           const QString& productVersion)
{
    QList<QByteArray> stringTables;
    for (const VersionStrings& table : tables) {
        const QByteArray name = Utf16z(table.productName);
        // String value lengths count 16-bit units, terminator included: the name's byte count
        // halved. "Maker" gives the 6 written out by hand below.
        const QByteArray product = Block(QStringLiteral("ProductName"), name,
                                         quint16(name.size() / 2), 1, {});
        const QByteArray company = Block(QStringLiteral("CompanyName"), Utf16z(QStringLiteral("Maker")),
                                         6, 1, {});
        QList<QByteArray> strings{company, product};
        if (!productVersion.isEmpty()) {
            const QByteArray version = Utf16z(productVersion);
            strings << Block(QStringLiteral("ProductVersion"), version, quint16(version.size() / 2), 1, {});
        }
        // The table key is the language and the code page as four hex digits each. The defaults
        // 1033 and 1200 give "040904b0".
        stringTables << Block(QStringLiteral("%1%2")
                                  .arg(table.language, 4, 16, QLatin1Char('0'))
                                  .arg(table.codePage, 4, 16, QLatin1Char('0')),
                              {}, 0, 1, strings);
    }
    QByteArray pairs;
    for (const auto& [language, codePage] : translations) {
        Put16(pairs, language);
        Put16(pairs, codePage);
    }
    // Here the value length is in bytes, 4 for each pair, with type 0.
    const QByteArray var = Block(QStringLiteral("Translation"), pairs, quint16(pairs.size()), 0, {});
    // A 52-byte fixed part in which only the signature is set and every other field stays zero.
    QByteArray fixed(52, '\0');
    Set32(fixed, 0, 0xFEEF04BD);
    return Block(QStringLiteral("VS_VERSION_INFO"), fixed, 52, 0,
                 {Block(QStringLiteral("StringFileInfo"), {}, 0, 1, stringTables),
                  Block(QStringLiteral("VarFileInfo"), {}, 0, 1, {var})});
}

QByteArray PeWithVersion(const QByteArray& versionResource)
{
    return PeImage(ResourceSection({{16, {{1, versionResource}}}}));
}

}  // namespace orv::test
