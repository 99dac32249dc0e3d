#include "IconFixtures.h"

#include <QBuffer>
#include <QImage>
#include <QtEndian>

namespace orv::test {

namespace {

void Put16(QByteArray& out, quint16 value)
{
    char raw[2];
    qToLittleEndian(value, raw);
    out.append(raw, 2);
}

void Put32(QByteArray& out, quint32 value)
{
    char raw[4];
    qToLittleEndian(value, raw);
    out.append(raw, 4);
}

void Set16(QByteArray& out, qsizetype at, quint16 value)
{
    qToLittleEndian(value, out.data() + at);
}

void Set32(QByteArray& out, qsizetype at, quint32 value)
{
    qToLittleEndian(value, out.data() + at);
}

struct PictureShape {
    int width = 0;
    int height = 0;
    int bitCount = 0;
};

PictureShape ShapeOf(const QByteArray& picture)
{
    if (picture.startsWith("\x89PNG")) {
        return {int(qFromBigEndian<quint32>(picture.constData() + 16)),
                int(qFromBigEndian<quint32>(picture.constData() + 20)), 32};
    }
    return {int(qFromLittleEndian<qint32>(picture.constData() + 4)),
            int(qFromLittleEndian<qint32>(picture.constData() + 8)) / 2,
            int(qFromLittleEndian<quint16>(picture.constData() + 14))};
}

// The eight bytes that describe a picture in .ico and group entries.
void PutPictureEntry(QByteArray& out, const QByteArray& picture)
{
    const PictureShape shape = ShapeOf(picture);
    out.append(char(shape.width % 256));
    out.append(char(shape.height % 256));
    out.append(char(shape.bitCount == 4 ? 16 : 0));
    out.append('\0');
    Put16(out, 1);
    Put16(out, quint16(shape.bitCount));
}

void Align(QByteArray& out, int to)
{
    while (out.size() % to != 0)
        out.append('\0');
}

}  // namespace

QByteArray BitmapPicture(int edge, QColor colour, int bitCount, bool withMask)
{
    QByteArray out;
    Put32(out, 40);
    Put32(out, quint32(edge));
    Put32(out, quint32(edge * 2));
    Put16(out, 1);
    Put16(out, quint16(bitCount));
    for (int i = 0; i < 6; ++i)
        Put32(out, 0);
    const int rowBytes = (edge * bitCount + 31) / 32 * 4;
    if (bitCount == 4) {
        Put32(out, 0);  // palette entry 0: black
        out.append(char(colour.blue())).append(char(colour.green())).append(char(colour.red()));
        out.append('\0');
        out.append(QByteArray(14 * 4, '\0'));
        for (int row = 0; row < edge; ++row) {
            QByteArray line(rowBytes, '\0');
            for (int x = 0; x < edge / 2; ++x)
                line[x] = char(0x11);
            out.append(line);
        }
    } else {
        for (int pixel = 0; pixel < edge * edge; ++pixel) {
            out.append(char(colour.blue())).append(char(colour.green())).append(char(colour.red()));
            out.append(char(colour.alpha()));
        }
    }
    if (withMask)
        out.append(QByteArray((edge + 31) / 32 * 4 * edge, '\0'));
    return out;
}

QByteArray PngPicture(int edge, QColor colour)
{
    QImage image(edge, edge, QImage::Format_ARGB32);
    image.fill(colour);
    QByteArray out;
    QBuffer buffer(&out);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return out;
}

QByteArray IcoFile(const QList<QByteArray>& pictures)
{
    QByteArray out;
    Put16(out, 0);
    Put16(out, 1);
    Put16(out, quint16(pictures.size()));
    quint32 offset = quint32(6 + 16 * pictures.size());
    for (const QByteArray& picture : pictures) {
        PutPictureEntry(out, picture);
        Put32(out, quint32(picture.size()));
        Put32(out, offset);
        offset += quint32(picture.size());
    }
    for (const QByteArray& picture : pictures)
        out.append(picture);
    return out;
}

QByteArray PeFile(const QList<IconGroup>& groups)
{
    constexpr quint32 kSectionRva = 0x1000;
    constexpr quint32 kSectionFileOffset = 0x200;

    // The resources: pictures numbered 1, 2, ... in group order.
    struct Leaf {
        quint16 id;
        QByteArray data;
    };
    QList<Leaf> pictures;
    QList<Leaf> groupData;
    for (const IconGroup& group : groups) {
        QByteArray directory;
        Put16(directory, 0);
        Put16(directory, 1);
        Put16(directory, quint16(group.pictures.size()));
        for (const QByteArray& picture : group.pictures) {
            const quint16 id = quint16(pictures.size() + 1);
            PutPictureEntry(directory, picture);
            Put32(directory, quint32(picture.size()));
            Put16(directory, id);
            pictures.append({id, picture});
        }
        groupData.append({group.id, directory});
    }

    // Layout of the resource section: root, the two type directories, one
    // language directory and one data entry per leaf, then the data.
    const qsizetype leafCount = pictures.size() + groupData.size();
    const quint32 typeIcon = 16 + 2 * 8;
    const quint32 typeGroup = typeIcon + 16 + quint32(pictures.size()) * 8;
    const quint32 languages = typeGroup + 16 + quint32(groupData.size()) * 8;
    const quint32 dataEntries = languages + quint32(leafCount) * (16 + 8);
    quint32 dataStart = dataEntries + quint32(leafCount) * 16;

    QByteArray rsrc;
    auto directory = [&](quint16 idEntries) {
        for (int i = 0; i < 6; ++i)
            Put16(rsrc, 0);
        Put16(rsrc, 0);
        Put16(rsrc, idEntries);
    };
    directory(2);
    Put32(rsrc, 3);
    Put32(rsrc, 0x80000000u | typeIcon);
    Put32(rsrc, 14);
    Put32(rsrc, 0x80000000u | typeGroup);
    QList<Leaf> leaves = pictures + groupData;
    directory(quint16(pictures.size()));
    for (qsizetype i = 0; i < pictures.size(); ++i) {
        Put32(rsrc, leaves.at(i).id);
        Put32(rsrc, 0x80000000u | (languages + quint32(i) * 24));
    }
    directory(quint16(groupData.size()));
    for (qsizetype i = pictures.size(); i < leaves.size(); ++i) {
        Put32(rsrc, leaves.at(i).id);
        Put32(rsrc, 0x80000000u | (languages + quint32(i) * 24));
    }
    for (qsizetype i = 0; i < leaves.size(); ++i) {
        directory(1);
        Put32(rsrc, 1033);
        Put32(rsrc, dataEntries + quint32(i) * 16);
    }
    quint32 at = dataStart;
    for (const Leaf& leaf : leaves) {
        Put32(rsrc, kSectionRva + at);
        Put32(rsrc, quint32(leaf.data.size()));
        Put32(rsrc, 0);
        Put32(rsrc, 0);
        at += quint32((leaf.data.size() + 3) / 4 * 4);
    }
    for (const Leaf& leaf : leaves) {
        rsrc.append(leaf.data);
        Align(rsrc, 4);
    }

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
    Set16(image, coff + 18, 0x0102);
    const qsizetype optional = coff + 20;
    Set16(image, optional, 0x10B);
    Set32(image, optional + 92, 16);
    Set32(image, optional + 96 + 2 * 8, kSectionRva);
    Set32(image, optional + 96 + 2 * 8 + 4, quint32(rsrc.size()));
    const qsizetype section = optional + 224;
    image.replace(section, 5, ".rsrc");
    Set32(image, section + 8, quint32(rsrc.size()));
    Set32(image, section + 12, kSectionRva);
    Align(rsrc, 0x200);
    Set32(image, section + 16, quint32(rsrc.size()));
    Set32(image, section + 20, kSectionFileOffset);
    return image + rsrc;
}

}  // namespace orv::test
