/*
 * Builds icon test inputs as raw bytes: one-colour bitmap and PNG pictures, .ico files, and
 * Windows program images that carry icon resources. It also builds two crafted, oversized files
 * and a guard that sends standard error into a temporary file. Pictures go from BitmapPicture or
 * PngPicture into IcoFile or PeFile. There ShapeOf reads each picture's own header so that
 * PutPictureEntry can write a matching directory entry. StandardErrorCapture redirects when it is
 * constructed and restores only once, on Text or on destruction, whichever comes first.
 */
#include "IconFixtures.h"

#include "tests/support/PeImage.h"

#include <QBuffer>
#include <QImage>
#include <QtEndian>

#include <cstdio>
#include <unistd.h>

namespace orv::test {

namespace {

struct PictureShape {
    int width = 0;
    int height = 0;
    int bitCount = 0;
};

// Reads size and depth from the picture's own header. For a PNG, width and height are the
// big-endian IHDR fields at bytes 16 and 20, and the depth is taken as 32. For a bitmap, the
// stored height counts the AND mask too, so it is halved: a 16-pixel picture stores 32.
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
    // A 256-pixel side becomes 0, which is how .ico entries write 256.
    out.append(char(shape.width % 256));
    out.append(char(shape.height % 256));
    // The colour count is 16 for a 4-bit palette picture and 0 for all other depths.
    out.append(char(shape.bitCount == 4 ? 16 : 0));
    out.append('\0');
    // Planes 1, then bits per pixel; the caller appends the size and the offset or id.
    Put16(out, 1);
    Put16(out, quint16(shape.bitCount));
}

}  // namespace

QByteArray BitmapPicture(int edge, QColor colour, int bitCount, bool withMask)
{
    QByteArray out;
    // The 40-byte BITMAPINFOHEADER, with the height doubled because the AND mask rows follow the
    // colour rows.
    Put32(out, 40);
    Put32(out, quint32(edge));
    Put32(out, quint32(edge * 2));
    Put16(out, 1);
    Put16(out, quint16(bitCount));
    // Compression, image size, resolutions and colour counts are all zero.
    for (int i = 0; i < 6; ++i)
        Put32(out, 0);
    // Rows pad to a multiple of 4 bytes: a 16-pixel 4-bit row is (64 + 31) / 32 * 4 = 8 bytes. A
    // 32-bit row is already a multiple of 4, so the else branch needs no padding.
    const int rowBytes = (edge * bitCount + 31) / 32 * 4;
    if (bitCount == 4) {
        Put32(out, 0);  // palette entry 0: black
        out.append(char(colour.blue())).append(char(colour.green())).append(char(colour.red()));
        out.append('\0');
        // The remaining 14 of the 16 palette entries.
        out.append(QByteArray(14 * 4, '\0'));
        for (int row = 0; row < edge; ++row) {
            QByteArray line(rowBytes, '\0');
            // Each 0x11 byte puts palette index 1 in both nibbles, so edge/2 bytes fill the row
            // with the colour and the rest of the row is padding.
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
    // Picture data starts after the 6-byte header and one 16-byte entry per picture: with two
    // pictures it starts at 38.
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
    // The pictures numbered 1, 2, ... in group order; each group's
    // directory lists its own.
    PeResourceType pictures{3, {}};
    // Group directories differ from .ico directories only at the end of each entry. A 2-byte
    // picture id replaces the 4-byte offset, giving 14 bytes per entry.
    PeResourceType groupData{14, {}};
    for (const IconGroup& group : groups) {
        QByteArray directory;
        Put16(directory, 0);
        Put16(directory, 1);
        Put16(directory, quint16(group.pictures.size()));
        for (const QByteArray& picture : group.pictures) {
            // Ids run on across groups: groups of two pictures and then one picture give ids 1, 2
            // and then 3.
            const quint16 id = quint16(pictures.resources.size() + 1);
            PutPictureEntry(directory, picture);
            Put32(directory, quint32(picture.size()));
            Put16(directory, id);
            pictures.resources.append({id, picture});
        }
        groupData.resources.append({group.id, directory});
    }
    return PeImage(ResourceSection({pictures, groupData}));
}

namespace {

// The largest value a 16-bit count can hold, used for the section count, the picture ids and the
// group entries.
constexpr int kHostileCount = 0xFFFF;

// A PNG signature and a well-formed header chunk, then data that is no PNG.
QByteArray DamagedPng(quint32 width, quint32 height)
{
    QByteArray out("\x89PNG\r\n\x1a\n", 8);
    char raw[4];
    qToBigEndian<quint32>(13, raw);
    out.append(raw, 4).append("IHDR");
    qToBigEndian(width, raw);
    out.append(raw, 4);
    qToBigEndian(height, raw);
    out.append(raw, 4);
    out.append("\x08\x06\x00\x00\x00", 5);
    out.append("\x12\x34\x56\x78", 4);  // a wrong checksum
    out.append(QByteArray("\0\0\0\x04IDAT\x55\x55\x55\x55\0\0\0\0", 16));
    return out;
}

}  // namespace

QByteArray HostilePeFile()
{
    // Each section-table entry is 40 bytes, and the resources start at the next 0x200 boundary:
    // 0x200 + 65,535 × 40 = 2,621,912 rounds up to 2,621,952.
    constexpr qsizetype kHeaders = 0x200;
    const qsizetype sectionTable = qsizetype(kHostileCount) * 40;
    const qsizetype rsrcOffset = (kHeaders + sectionTable + 0x1FF) / 0x200 * 0x200;

    // The resource section: root; the picture type's directory of 65,535
    // ids that all lead to one language directory and one data entry; the
    // group type's directory of one id; then the data.
    QByteArray rsrc;
    // Writes a resource directory header: 14 zero bytes, then the number of id entries.
    auto directory = [&](quint16 ids) {
        for (int i = 0; i < 7; ++i)
            Put16(rsrc, 0);
        Put16(rsrc, ids);
    };
    // These are offsets within the section. Each directory takes 16 bytes plus 8 per entry, and
    // each data entry takes 16 bytes. The root has two entries, so the picture type's directory
    // starts at 32.
    const quint32 iconTypes = 16 + 2 * 8;
    const quint32 groupTypes = iconTypes + 16 + kHostileCount * 8;
    const quint32 iconLanguage = groupTypes + 16 + 8;
    const quint32 groupLanguage = iconLanguage + 24;
    const quint32 iconData = groupLanguage + 24;
    const quint32 groupData = iconData + 16;
    const quint32 picture = groupData + 16;
    const QByteArray png = DamagedPng(16, 16);
    // The group data starts at the first 4-byte boundary after the PNG, matching the Align call
    // below.
    const quint32 group = picture + quint32(png.size() + 3) / 4 * 4;
    directory(2);
    Put32(rsrc, 3);
    // The high bit marks an entry that leads to a subdirectory rather than to a data entry.
    Put32(rsrc, 0x80000000u | iconTypes);
    Put32(rsrc, 14);
    Put32(rsrc, 0x80000000u | groupTypes);
    directory(quint16(kHostileCount));
    for (quint32 id = 1; id <= kHostileCount; ++id) {
        Put32(rsrc, id);
        Put32(rsrc, 0x80000000u | iconLanguage);
    }
    directory(1);
    Put32(rsrc, 1);
    Put32(rsrc, 0x80000000u | groupLanguage);
    for (const quint32 data : {iconData, groupData}) {
        directory(1);
        Put32(rsrc, 1033);
        // Without the high bit, these entries lead to the data entries.
        Put32(rsrc, data);
    }
    // The group data is a 6-byte header plus 14 bytes per entry.
    const quint32 groupSize = 6 + kHostileCount * 14;
    for (const auto& [at, size] : {std::pair(picture, quint32(png.size())), std::pair(group, groupSize)}) {
        // Data entries give addresses relative to the image, so the section's kResourceRva is
        // added.
        Put32(rsrc, kResourceRva + at);
        Put32(rsrc, size);
        Put32(rsrc, 0);
        Put32(rsrc, 0);
    }
    rsrc.append(png);
    Align(rsrc, 4);
    Put16(rsrc, 0);
    Put16(rsrc, 1);
    Put16(rsrc, quint16(kHostileCount));
    for (quint32 id = 1; id <= kHostileCount; ++id) {
        // Every entry gives a different id but the same size, depth and byte count, and every id
        // leads to the one PNG.
        rsrc.append("\x10\x10\0\0", 4);
        Put16(rsrc, 1);
        Put16(rsrc, 32);
        Put32(rsrc, quint32(png.size()));
        Put16(rsrc, quint16(id));
    }
    // Pads the section to the same 0x200 boundary used for rsrcOffset.
    Align(rsrc, 0x200);

    QByteArray image = PeHeaders(rsrcOffset, quint16(kHostileCount), quint32(rsrc.size()));
    // Small sections far above the resources, so that finding an address
    // walks past all of them; the resource section comes last.
    for (int i = 0; i < kHostileCount - 1; ++i)
        SetSection(image, i, quint32(0x01000000 + i * 0x10), 0x10, 0x10, 0);
    SetSection(image, kHostileCount - 1, kResourceRva, quint32(rsrc.size()), quint32(rsrc.size()),
               quint32(rsrcOffset));
    return image + rsrc;
}

QByteArray HostileIcoFile()
{
    QByteArray out;
    Put16(out, 0);
    Put16(out, 1);
    Put16(out, quint16(kHostileCount));
    QList<QByteArray> pictures;
    // Picture data starts after the 6-byte header and 65,535 entries of 16 bytes each.
    quint32 offset = 6 + 16 * kHostileCount;
    for (int i = 0; i < kHostileCount; ++i) {
        // Every picture a size of its own, so all of them form one icon.
        const QByteArray png = DamagedPng(quint32(1 + i % 1024), quint32(1 + i / 1024));
        // Width, height, colour count and reserved byte are all zero, so each picture's size
        // appears only in its PNG header.
        out.append(char(0)).append(char(0)).append(char(0)).append(char(0));
        Put16(out, 1);
        Put16(out, 32);
        Put32(out, quint32(png.size()));
        Put32(out, offset);
        offset += quint32(png.size());
        pictures.append(png);
    }
    for (const QByteArray& png : pictures)
        out.append(png);
    return out;
}

StandardErrorCapture::StandardErrorCapture()
{
    // stderr is flushed first so that output buffered before the capture is not redirected into
    // the file. The saved descriptor lets Release restore the original standard error.
    file_.open();
    std::fflush(stderr);
    saved_ = ::dup(STDERR_FILENO);
    ::dup2(file_.handle(), STDERR_FILENO);
}

StandardErrorCapture::~StandardErrorCapture() { Release(); }

// Ends the capture before reading, so nothing written later is collected; the file is then read
// from its start.
QByteArray StandardErrorCapture::Text()
{
    Release();
    file_.seek(0);
    return file_.readAll();
}

void StandardErrorCapture::Release()
{
    // A saved_ of -1 means the capture has already been released, so the destructor does nothing
    // after Text.
    if (saved_ < 0)
        return;
    std::fflush(stderr);
    ::dup2(saved_, STDERR_FILENO);
    ::close(saved_);
    saved_ = -1;
}

}  // namespace orv::test
