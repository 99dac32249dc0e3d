#include "platform/PeIconReader.h"

#include "platform/IconByteReader.h"

#include <QHash>
#include <QList>
#include <QSet>

#include <deque>

namespace orv::platform {

namespace {

constexpr quint32 kIconType = 3;        // RT_ICON
constexpr quint32 kIconGroupType = 14;  // RT_GROUP_ICON
constexpr quint32 kHighBit = 0x80000000u;
constexpr qsizetype kSectionHeaderSize = 40;
constexpr qsizetype kGroupHeaderSize = 6;
constexpr qsizetype kGroupEntrySize = 14;
constexpr qsizetype kIcoEntrySize = 16;
// Far above any real icon; hostile resources that point many pictures at the
// same large block cannot make the joined file grow without bound.
constexpr qint64 kMaxIconBytes = 16 * 1024 * 1024;
constexpr qint64 kMaxGroupBytes = kGroupHeaderSize + 0xFFFF * kGroupEntrySize;
constexpr qint64 kCoffHeaderSize = 20;

struct Section {
    quint32 virtualAddress = 0;
    quint32 virtualSize = 0;
    quint32 rawOffset = 0;
    quint32 rawSize = 0;
};

struct DirectoryEntry {
    bool named = false;
    quint32 id = 0;
    bool directory = false;
    quint32 offset = 0;  // within the resource section
};

// The parts of a PE image needed to find its resources, read piece by piece:
// the headers, the few resource directories on the way and the pictures of
// one icon, not the whole program.
class PeImage {
public:
    explicit PeImage(const ByteSource& file) : file_(file) { valid_ = parse(); }

    bool valid() const { return valid_; }

    // The entries of the resource directory at offset, in file order.
    QList<DirectoryEntry> entries(quint32 offset) const
    {
        QList<DirectoryEntry> list;
        const ByteReader directory = resource(offset, 16);
        quint16 named = 0, ids = 0;
        if (!directory.u16(12, named) || !directory.u16(14, ids))
            return list;
        const qsizetype count = qsizetype(named) + ids;
        const ByteReader table = resource(qint64(offset) + 16, qint64(count) * 8);
        for (qsizetype i = 0; i < count; ++i) {
            quint32 name = 0, target = 0;
            if (!table.u32(i * 8, name) || !table.u32(i * 8 + 4, target))
                break;
            list.append({(name & kHighBit) != 0, name & ~kHighBit, (target & kHighBit) != 0,
                         target & ~kHighBit});
        }
        return list;
    }

    // The subdirectory of the root's entry of type (empty entries when absent).
    QList<DirectoryEntry> typeEntries(quint32 type) const
    {
        for (const DirectoryEntry& entry : entries(0)) {
            if (!entry.named && entry.id == type && entry.directory)
                return entries(entry.offset);
        }
        return {};
    }

    // The data of a name entry: its first language's, as resources store one
    // language per icon in practice. Empty when larger than maxLength.
    ByteReader data(const DirectoryEntry& nameEntry, qint64 maxLength) const
    {
        if (!nameEntry.directory)
            return ByteReader({});
        // Only the first entry: a damaged directory may claim thousands.
        const ByteReader languages = resource(nameEntry.offset, 16 + 8);
        quint16 named = 0, ids = 0;
        quint32 target = 0;
        if (!languages.u16(12, named) || !languages.u16(14, ids) || named + ids == 0
            || !languages.u32(20, target) || (target & kHighBit) != 0)
            return ByteReader({});
        const ByteReader dataEntry = resource(target, 16);
        quint32 rva = 0, size = 0;
        if (!dataEntry.u32(0, rva) || !dataEntry.u32(4, size) || size > maxLength)
            return ByteReader({});
        return at(rva, size);
    }

private:
    bool parse()
    {
        const ByteReader dos = read(0, 0x40);
        quint16 magic = 0;
        quint32 peOffset = 0, signature = 0;
        if (!dos.u16(0, magic) || magic != 0x5A4D || !dos.u32(0x3C, peOffset))
            return false;
        const ByteReader coff = read(qint64(peOffset) + 4, kCoffHeaderSize);
        quint16 sectionCount = 0, optionalSize = 0, optionalMagic = 0;
        if (!read(peOffset, 4).u32(0, signature) || signature != 0x00004550
            || !coff.u16(2, sectionCount) || !coff.u16(16, optionalSize))
            return false;
        const qint64 optionalOffset = qint64(peOffset) + 4 + kCoffHeaderSize;
        const ByteReader optional = read(optionalOffset, optionalSize);
        if (!optional.u16(0, optionalMagic))
            return false;
        qint64 directories = 0;
        if (optionalMagic == 0x10B)
            directories = 96;
        else if (optionalMagic == 0x20B)
            directories = 112;
        else
            return false;
        quint32 directoryCount = 0;
        constexpr int kResourceDirectory = 2;
        const qint64 resourceEntry = directories + kResourceDirectory * 8;
        if (!optional.u32(directories - 4, directoryCount)
            || directoryCount <= kResourceDirectory || resourceEntry + 8 > optionalSize
            || !optional.u32(resourceEntry, resourceRva_)
            || !optional.u32(resourceEntry + 4, resourceSize_) || resourceRva_ == 0)
            return false;
        const ByteReader table =
            read(optionalOffset + optionalSize, qint64(sectionCount) * kSectionHeaderSize);
        for (qint64 i = 0; i < sectionCount; ++i) {
            const qint64 header = i * kSectionHeaderSize;
            Section section;
            if (!table.u32(header + 8, section.virtualSize)
                || !table.u32(header + 12, section.virtualAddress)
                || !table.u32(header + 16, section.rawSize)
                || !table.u32(header + 20, section.rawOffset))
                return false;
            sections_.append(section);
        }
        return true;
    }

    // A piece of the file, kept as long as the image: readers of it hold
    // views into it.
    ByteReader read(qint64 offset, qint64 length) const
    {
        pieces_.push_back(file_.read(offset, length));
        return ByteReader(pieces_.back());
    }

    // length bytes at a relative virtual address, as far as the file holds
    // them inside one section.
    ByteReader at(quint32 rva, qint64 length) const
    {
        for (const Section& section : sections_) {
            const qint64 span = std::max(section.virtualSize, section.rawSize);
            const qint64 start = section.virtualAddress;
            if (rva < start || rva >= start + span)
                continue;
            const qint64 inSection = rva - start;
            if (inSection >= section.rawSize)
                return ByteReader({});
            const qint64 available = qint64(section.rawSize) - inSection;
            return read(qint64(section.rawOffset) + inSection, std::min(length, available));
        }
        return ByteReader({});
    }

    // length bytes at offset of the resource section, or fewer when the
    // section ends before.
    ByteReader resource(qint64 offset, qint64 length) const
    {
        if (offset < 0 || offset >= resourceSize_)
            return ByteReader({});
        return at(quint32(resourceRva_ + offset), std::min<qint64>(length, resourceSize_ - offset));
    }

    const ByteSource& file_;
    mutable std::deque<QByteArray> pieces_;
    QList<Section> sections_;
    quint32 resourceRva_ = 0;
    quint32 resourceSize_ = 0;
    bool valid_ = false;
};

// The icon group of the ids of its pictures, and the pictures joined into an
// .ico file.
QByteArray GroupAsIco(const PeImage& image, const ByteReader& group)
{
    quint16 reserved = 1, type = 0, count = 0;
    if (!group.u16(0, reserved) || !group.u16(2, type) || !group.u16(4, count) || reserved != 0
        || type != 1)
        return {};
    QHash<quint32, DirectoryEntry> pictures;
    for (const DirectoryEntry& picture : image.typeEntries(kIconType)) {
        if (!picture.named && !pictures.contains(picture.id))
            pictures.insert(picture.id, picture);
    }
    QList<QByteArray> headers;
    QList<QByteArrayView> bodies;
    QSet<quint16> taken;
    qint64 total = 0;
    for (qsizetype i = 0; i < count; ++i) {
        const qint64 entry = kGroupHeaderSize + i * kGroupEntrySize;
        if (!group.has(entry, kGroupEntrySize))
            break;
        quint16 id = 0;
        group.u16(entry + 12, id);
        const auto picture = pictures.constFind(id);
        if (picture == pictures.cend() || taken.contains(id))
            continue;
        const ByteReader body = image.data(*picture, kMaxIconBytes - total);
        if (body.size() == 0)
            continue;
        taken.insert(id);
        total += body.size();
        // A group entry begins with the eight bytes of an .ico entry that
        // describe the picture; its size and place come from the picture.
        headers.append(group.view().sliced(entry, 8).toByteArray());
        bodies.append(body.view());
    }
    if (headers.isEmpty())
        return {};
    QByteArray ico;
    ByteWriter out(ico);
    out.u16(0);
    out.u16(1);
    out.u16(quint16(headers.size()));
    quint32 offset = quint32(kGroupHeaderSize + headers.size() * kIcoEntrySize);
    for (qsizetype i = 0; i < headers.size(); ++i) {
        ico.append(headers.at(i));
        out.u32(quint32(bodies.at(i).size()));
        out.u32(offset);
        offset += quint32(bodies.at(i).size());
    }
    for (const QByteArrayView body : bodies)
        ico.append(body);
    return ico;
}

}  // namespace

bool LooksLikePe(QByteArrayView bytes)
{
    return bytes.startsWith("MZ");
}

int PeIconCount(const ByteSource& file)
{
    const PeImage image(file);
    return image.valid() ? int(image.typeEntries(kIconGroupType).size()) : 0;
}

int PeIconCount(QByteArrayView bytes)
{
    return PeIconCount(ViewByteSource(bytes));
}

QByteArray PeIconAsIco(QByteArrayView bytes, int index)
{
    return PeIconAsIco(ViewByteSource(bytes), index);
}

QByteArray PeIconAsIco(const ByteSource& file, int index)
{
    const PeImage image(file);
    if (!image.valid())
        return {};
    const QList<DirectoryEntry> groups = image.typeEntries(kIconGroupType);
    const DirectoryEntry* chosen = nullptr;
    if (index >= 0 && index < groups.size()) {
        chosen = &groups.at(index);
    } else if (index < 0) {
        for (const DirectoryEntry& group : groups) {
            if (!group.named && qint64(group.id) == -qint64(index)) {
                chosen = &group;
                break;
            }
        }
    }
    return chosen ? GroupAsIco(image, image.data(*chosen, kMaxGroupBytes)) : QByteArray();
}

}  // namespace orv::platform
