/*
 * Builds byte-exact, little-endian fixtures of 32-bit Windows program images for tests.
 * ResourceSection lays out a three-level resource tree (type, id, language), then the data
 * entries, then the data. It computes every offset first, so each directory can point forward to
 * parts not yet written. PeHeaders writes a zero-filled header block, SetSection fills one section
 * header inside it, and PeImage joins the headers to the section padded to 0x200 bytes. Every RVA
 * the section holds assumes it is loaded at kResourceRva.
 */
#include "tests/support/PeImage.h"

#include <QtEndian>

namespace orv::test {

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
    // Writes in place with no size check, so at + 2 must not pass the end of out; Set32 likewise
    // needs at + 4.
    qToLittleEndian(value, out.data() + at);
}

void Set32(QByteArray& out, qsizetype at, quint32 value)
{
    qToLittleEndian(value, out.data() + at);
}

void Align(QByteArray& out, int to)
{
    // A size already on a multiple gets nothing added; `to` must be positive.
    while (out.size() % to)
        out.append('\0');
}

namespace {

constexpr qsizetype kPe = 0x40;
constexpr qsizetype kOptional = kPe + 4 + 20;
constexpr qsizetype kOptionalSize = 224;
constexpr qsizetype kSectionHeader = 40;
constexpr quint32 kSubdirectory = 0x80000000u;

// Each directory header is 16 bytes: fourteen zero bytes, so no entries by name, then the count of
// entries by id.
void PutDirectory(QByteArray& out, quint16 idEntries)
{
    for (int i = 0; i < 7; ++i)
        Put16(out, 0);
    Put16(out, idEntries);
}

}  // namespace

QByteArray ResourceSection(const QList<PeResourceType>& types)
{
    qsizetype leaves = 0;
    // Offset of the first language directory: the root (16 + 8 per type) plus every type directory
    // (16 + 8 per resource). For one type with two resources that is 24 + 32 = 56; the language
    // directories take 2 * 24 more, so data entries start at 104 and data at 104 + 2 * 16 = 136.
    quint32 languages = 16 + quint32(types.size()) * 8;
    for (const PeResourceType& type : types) {
        languages += 16 + quint32(type.resources.size()) * 8;
        leaves += type.resources.size();
    }
    const quint32 dataEntries = languages + quint32(leaves) * 24;
    const quint32 dataStart = dataEntries + quint32(leaves) * 16;

    QByteArray out;
    PutDirectory(out, quint16(types.size()));
    quint32 typeDirectory = 16 + quint32(types.size()) * 8;
    for (const PeResourceType& type : types) {
        Put32(out, type.type);
        // The high bit marks the target as a subdirectory; the low bits are its offset within the
        // section.
        Put32(out, kSubdirectory | typeDirectory);
        typeDirectory += 16 + quint32(type.resources.size()) * 8;
    }
    quint32 leaf = 0;
    for (const PeResourceType& type : types) {
        PutDirectory(out, quint16(type.resources.size()));
        for (const PeResource& resource : type.resources) {
            Put32(out, resource.id);
            // leaf runs across all types, so every resource gets its own 24-byte language
            // directory, in the same order as the data entries.
            Put32(out, kSubdirectory | (languages + leaf++ * 24));
        }
    }
    for (quint32 i = 0; i < leaf; ++i) {
        PutDirectory(out, 1);
        Put32(out, 1033);
        Put32(out, dataEntries + i * 16);
    }
    quint32 at = dataStart;
    for (const PeResourceType& type : types) {
        for (const PeResource& resource : type.resources) {
            // Data entries hold RVAs rather than section offsets, hence kResourceRva; at advances
            // by the size rounded up to 4 (5 bytes move it by 8), matching the padding Align adds
            // below.
            Put32(out, kResourceRva + at);
            Put32(out, quint32(resource.data.size()));
            Put32(out, 0);
            Put32(out, 0);
            at += quint32((resource.data.size() + 3) / 4 * 4);
        }
    }
    for (const PeResourceType& type : types) {
        for (const PeResource& resource : type.resources) {
            out.append(resource.data);
            Align(out, 4);
        }
    }
    return out;
}

QByteArray PeHeaders(qsizetype size, quint16 sections, quint32 resourceSize)
{
    QByteArray image(size, '\0');
    image[0] = 'M';
    image[1] = 'Z';
    Set32(image, 0x3C, kPe);
    image.replace(kPe, 4, QByteArray("PE\0\0", 4));
    const qsizetype coff = kPe + 4;
    Set16(image, coff, 0x14C);  // i386
    Set16(image, coff + 2, sections);
    Set16(image, coff + 16, kOptionalSize);
    Set16(image, coff + 18, 0x0102);  // executable, 32-bit
    Set16(image, kOptional, 0x10B);
    Set32(image, kOptional + 92, 16);  // data directories
    // The third data directory entry, eight bytes each, holds the resource table as RVA then size.
    Set32(image, kOptional + 96 + 2 * 8, kResourceRva);
    Set32(image, kOptional + 96 + 2 * 8 + 4, resourceSize);
    return image;
}

void SetSection(QByteArray& headers, int index, quint32 rva, quint32 virtualSize, quint32 rawSize,
                quint32 fileOffset)
{
    // Section headers follow the optional header: the first sits at 0x58 + 224 = 0x138, and each
    // is 40 bytes.
    const qsizetype header = kOptional + kOptionalSize + index * kSectionHeader;
    Set32(headers, header + 8, virtualSize);
    Set32(headers, header + 12, rva);
    Set32(headers, header + 16, rawSize);
    Set32(headers, header + 20, fileOffset);
}

QByteArray PeImage(const QByteArray& resourceSection)
{
    constexpr quint32 kFileOffset = 0x200;
    QByteArray raw = resourceSection;
    // The raw size is padded to 0x200, while the virtual size stays the unpadded length.
    Align(raw, 0x200);
    QByteArray image = PeHeaders(kFileOffset, 1, quint32(resourceSection.size()));
    // The name takes the first bytes of section header 0.
    image.replace(kOptional + kOptionalSize, 5, ".rsrc");
    SetSection(image, 0, kResourceRva, quint32(resourceSection.size()), quint32(raw.size()), kFileOffset);
    return image + raw;
}

}  // namespace orv::test
