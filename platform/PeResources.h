#pragma once

#include "platform/IconByteReader.h"

#include <QByteArray>
#include <QHash>
#include <QList>

#include <deque>

namespace orv::platform {

// Resource types.
constexpr quint32 kPeIconType = 3;        // RT_ICON
constexpr quint32 kPeIconGroupType = 14;  // RT_GROUP_ICON
constexpr quint32 kPeVersionType = 16;    // RT_VERSION

// One entry of a resource directory.
struct PeDirectoryEntry {
    bool named = false;
    quint32 id = 0;
    bool directory = false;
    quint32 offset = 0;  // within the resource section
};

// The resource tree of a Windows program or library, read piece by piece
// from its file: the headers, the few directories on the way and the data
// asked for, not the whole program. Sections are indexed once, and each
// block of the file is read at most once, so even a crafted file with
// thousands of sections and entries costs time in proportion to its size.
// Pieces handed out stay valid as long as the object.
class PeResources {
public:
    explicit PeResources(const ByteSource& file);

    // False when the bytes are no program with a resource directory.
    bool Valid() const { return valid_; }

    // The entries of the resource directory at offset, in file order.
    QList<PeDirectoryEntry> Entries(quint32 offset) const;
    // The subdirectory of the root's entry of type (empty when absent).
    QList<PeDirectoryEntry> TypeEntries(quint32 type) const;
    // The data of a name entry: its first language's, as resources store
    // one language per item in practice. Empty when larger than maxLength.
    ByteReader Data(const PeDirectoryEntry& nameEntry, qint64 maxLength) const;
    // length bytes at a relative virtual address, as far as the file holds
    // them inside one section.
    ByteReader AtRva(quint32 rva, qint64 length) const;

private:
    struct Section {
        qint64 start = 0;  // relative virtual address
        qint64 end = 0;    // past its virtual or raw extent, the larger
        qint64 rawOffset = 0;
        qint64 rawSize = 0;
    };

    bool Parse();
    ByteReader Read(qint64 offset, qint64 length) const;
    const QByteArray& Block(qint64 index) const;
    ByteReader Resource(qint64 offset, qint64 length) const;

    const ByteSource& file_;
    QList<Section> sections_;  // by address, not overlapping
    mutable QHash<qint64, QByteArray> blocks_;
    mutable qint64 cachedBytes_ = 0;
    mutable std::deque<QByteArray> pieces_;
    quint32 resourceRva_ = 0;
    quint32 resourceSize_ = 0;
    bool valid_ = false;
};

}  // namespace orv::platform
