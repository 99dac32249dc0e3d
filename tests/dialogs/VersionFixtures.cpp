#include "VersionFixtures.h"

namespace orv::test {

namespace {

void Put16(QByteArray& out, quint16 value)
{
    out.append(char(value & 0xFF));
    out.append(char(value >> 8));
}

void Put32(QByteArray& out, quint32 value)
{
    Put16(out, quint16(value & 0xFFFF));
    Put16(out, quint16(value >> 16));
}

void Set16(QByteArray& out, qsizetype at, quint16 value)
{
    out[at] = char(value & 0xFF);
    out[at + 1] = char(value >> 8);
}

void Set32(QByteArray& out, qsizetype at, quint32 value)
{
    Set16(out, at, quint16(value & 0xFFFF));
    Set16(out, at + 2, quint16(value >> 16));
}

void Align4(QByteArray& out)
{
    while (out.size() % 4)
        out.append('\0');
}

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
    QByteArray out;
    Put16(out, 0);
    Put16(out, valueLength);
    Put16(out, type);
    out.append(Utf16z(key));
    Align4(out);
    out.append(value);
    for (const QByteArray& child : children) {
        Align4(out);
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
        const QByteArray product = Block(QStringLiteral("ProductName"), name,
                                         quint16(name.size() / 2), 1, {});
        const QByteArray company = Block(QStringLiteral("CompanyName"), Utf16z(QStringLiteral("Maker")),
                                         6, 1, {});
        QList<QByteArray> strings{company, product};
        if (!productVersion.isEmpty()) {
            const QByteArray version = Utf16z(productVersion);
            strings << Block(QStringLiteral("ProductVersion"), version, quint16(version.size() / 2), 1, {});
        }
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
    const QByteArray var = Block(QStringLiteral("Translation"), pairs, quint16(pairs.size()), 0, {});
    QByteArray fixed(52, '\0');
    Set32(fixed, 0, 0xFEEF04BD);
    return Block(QStringLiteral("VS_VERSION_INFO"), fixed, 52, 0,
                 {Block(QStringLiteral("StringFileInfo"), {}, 0, 1, stringTables),
                  Block(QStringLiteral("VarFileInfo"), {}, 0, 1, {var})});
}

QByteArray PeWithVersion(const QByteArray& versionResource, qsizetype padding)
{
    constexpr quint32 kSectionRva = 0x1000;
    constexpr quint32 kSectionFileOffset = 0x200;
    // Root -> type 16 -> name 1 -> language 1033 -> data entry -> data.
    QByteArray rsrc;
    const auto directory = [&rsrc](quint32 id, quint32 target) {
        for (int i = 0; i < 7; ++i)
            Put16(rsrc, 0);
        Put16(rsrc, 1);
        Put32(rsrc, id);
        Put32(rsrc, target);
    };
    directory(16, 0x80000000u | 24);
    directory(1, 0x80000000u | 48);
    directory(1033, 72);
    Put32(rsrc, kSectionRva + 88);
    Put32(rsrc, quint32(versionResource.size()));
    Put32(rsrc, 0);
    Put32(rsrc, 0);
    rsrc.append(versionResource);
    Align4(rsrc);

    QByteArray image(kSectionFileOffset, '\0');
    image[0] = 'M';
    image[1] = 'Z';
    constexpr qsizetype pe = 0x40;
    Set32(image, 0x3C, pe);
    image.replace(pe, 4, QByteArray("PE\0\0", 4));
    const qsizetype coff = pe + 4;
    Set16(image, coff, 0x14C);
    Set16(image, coff + 2, 1);
    Set16(image, coff + 16, 224);
    const qsizetype optional = coff + 20;
    Set16(image, optional, 0x10B);
    Set32(image, optional + 92, 16);  // data directories
    Set32(image, optional + 96 + 2 * 8, kSectionRva);
    Set32(image, optional + 96 + 2 * 8 + 4, quint32(rsrc.size()));
    const qsizetype section = optional + 224;
    image.replace(section, 5, QByteArray(".rsrc"));
    Set32(image, section + 8, quint32(rsrc.size()));
    Set32(image, section + 12, kSectionRva);
    Set32(image, section + 16, quint32(rsrc.size()));
    Set32(image, section + 20, kSectionFileOffset);
    image.append(rsrc);
    if (image.size() < padding)
        image.append(QByteArray(padding - image.size(), '\0'));
    return image;
}

}  // namespace orv::test
