#pragma once

#include <QByteArray>
#include <QList>

namespace orv::test {

// Little-endian numbers appended to, or set in, binary fixtures.
void Put16(QByteArray& out, quint16 value);
void Put32(QByteArray& out, quint32 value);
void Set16(QByteArray& out, qsizetype at, quint16 value);
void Set32(QByteArray& out, qsizetype at, quint32 value);
// Zero bytes up to the next multiple of `to`.
void Align(QByteArray& out, int to);

// Where the resource section of these program images is loaded.
inline constexpr quint32 kResourceRva = 0x1000;

struct PeResource {
    quint32 id = 0;
    QByteArray data;
};

// The resources of one type (3 icon picture, 14 icon group, 16 version).
struct PeResourceType {
    quint32 type = 0;
    QList<PeResource> resources;
};

// A resource section loaded at kResourceRva: the root, one directory per
// type in this order, one language directory (1033) and one data entry per
// resource, then the data, each on a 4-byte boundary.
QByteArray ResourceSection(const QList<PeResourceType>& types);

// The first `size` bytes of a minimal 32-bit Windows program image: DOS
// stub, PE signature, file header for `sections` section headers, optional
// header whose resource table is `resourceSize` bytes at kResourceRva.
QByteArray PeHeaders(qsizetype size, quint16 sections, quint32 resourceSize);
void SetSection(QByteArray& headers, int index, quint32 rva, quint32 virtualSize, quint32 rawSize,
                quint32 fileOffset);

// A minimal 32-bit Windows program image whose only section, ".rsrc", is
// this resource section.
QByteArray PeImage(const QByteArray& resourceSection);

}  // namespace orv::test
