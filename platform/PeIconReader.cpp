#include "platform/PeIconReader.h"

#include <QSet>

#include <algorithm>

namespace orv::platform {

namespace {

constexpr quint32 kHighBit = 0x80000000u;
constexpr qsizetype kSectionHeaderSize = 40;
constexpr qsizetype kGroupHeaderSize = 6;
constexpr qsizetype kGroupEntrySize = 14;
constexpr qsizetype kIcoEntrySize = 16;
// Far above any real icon; hostile resources that point many pictures at the
// same large block cannot make the joined file grow without bound.
constexpr qint64 kMaxIconBytes = 16 * 1024 * 1024;
constexpr qint64 kMaxGroupBytes = kGroupHeaderSize + 0xFFFF * kGroupEntrySize;
// Real icons hold a picture per size and depth, a few dozen at most.
constexpr qsizetype kMaxIconPictures = 256;
constexpr qint64 kCoffHeaderSize = 20;
// Small pieces are served from blocks read once; an icon lookup touches a
// handful of them even in a large program. A lookup that needs more than
// kMaxCachedBytes of them is a crafted file and finds nothing more.
constexpr qint64 kBlockSize = 16 * 1024;
constexpr qint64 kMaxCachedBytes = 64 * 1024 * 1024;

// The icon group of the ids of its pictures, and the pictures joined into an
// .ico file.
QByteArray GroupAsIco(const PeResources& image, const ByteReader& group)
{
    quint16 reserved = 1, type = 0, count = 0;
    if (!group.u16(0, reserved) || !group.u16(2, type) || !group.u16(4, count) || reserved != 0
        || type != 1)
        return {};
    QHash<quint32, PeDirectoryEntry> pictures;
    for (const PeDirectoryEntry& picture : image.TypeEntries(kPeIconType)) {
        if (!picture.named && !pictures.contains(picture.id))
            pictures.insert(picture.id, picture);
    }
    QList<QByteArray> headers;
    QList<QByteArrayView> bodies;
    // Each id is looked up once, found or not.
    QSet<quint16> tried;
    qint64 total = 0;
    for (qsizetype i = 0; i < count && headers.size() < kMaxIconPictures; ++i) {
        const qint64 entry = kGroupHeaderSize + i * kGroupEntrySize;
        if (!group.has(entry, kGroupEntrySize))
            break;
        quint16 id = 0;
        group.u16(entry + 12, id);
        const auto picture = pictures.constFind(id);
        if (picture == pictures.cend() || tried.contains(id))
            continue;
        tried.insert(id);
        const ByteReader body = image.Data(*picture, kMaxIconBytes - total);
        if (body.size() == 0)
            continue;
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

PeResources::PeResources(const ByteSource& file) : file_(file) { valid_ = Parse(); }

QList<PeDirectoryEntry> PeResources::Entries(quint32 offset) const
{
    QList<PeDirectoryEntry> list;
    const ByteReader directory = Resource(offset, 16);
    quint16 named = 0, ids = 0;
    if (!directory.u16(12, named) || !directory.u16(14, ids))
        return list;
    const qsizetype count = qsizetype(named) + ids;
    const ByteReader table = Resource(qint64(offset) + 16, qint64(count) * 8);
    list.reserve(std::min(count, table.size() / 8));
    for (qsizetype i = 0; i < count; ++i) {
        quint32 name = 0, target = 0;
        if (!table.u32(i * 8, name) || !table.u32(i * 8 + 4, target))
            break;
        list.append({(name & kHighBit) != 0, name & ~kHighBit, (target & kHighBit) != 0,
                     target & ~kHighBit});
    }
    return list;
}

QList<PeDirectoryEntry> PeResources::TypeEntries(quint32 type) const
{
    for (const PeDirectoryEntry& entry : Entries(0)) {
        if (!entry.named && entry.id == type && entry.directory)
            return Entries(entry.offset);
    }
    return {};
}

ByteReader PeResources::Data(const PeDirectoryEntry& nameEntry, qint64 maxLength) const
{
    if (!nameEntry.directory)
        return ByteReader({});
    // Only the first entry: a damaged directory may claim thousands.
    const ByteReader languages = Resource(nameEntry.offset, 16 + 8);
    quint16 named = 0, ids = 0;
    quint32 target = 0;
    if (!languages.u16(12, named) || !languages.u16(14, ids) || named + ids == 0
        || !languages.u32(20, target) || (target & kHighBit) != 0)
        return ByteReader({});
    const ByteReader dataEntry = Resource(target, 16);
    quint32 rva = 0, size = 0;
    if (!dataEntry.u32(0, rva) || !dataEntry.u32(4, size) || size > maxLength)
        return ByteReader({});
    return AtRva(rva, size);
}

bool PeResources::Parse()
{
    const ByteReader dos = Read(0, 0x40);
    quint16 magic = 0;
    quint32 peOffset = 0, signature = 0;
    if (!dos.u16(0, magic) || magic != 0x5A4D || !dos.u32(0x3C, peOffset))
        return false;
    const ByteReader coff = Read(qint64(peOffset) + 4, kCoffHeaderSize);
    quint16 sectionCount = 0, optionalSize = 0, optionalMagic = 0;
    if (!Read(peOffset, 4).u32(0, signature) || signature != 0x00004550
        || !coff.u16(2, sectionCount) || !coff.u16(16, optionalSize))
        return false;
    const qint64 optionalOffset = qint64(peOffset) + 4 + kCoffHeaderSize;
    const ByteReader optional = Read(optionalOffset, optionalSize);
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
    if (!optional.u32(directories - 4, directoryCount) || directoryCount <= kResourceDirectory
        || resourceEntry + 8 > optionalSize || !optional.u32(resourceEntry, resourceRva_)
        || !optional.u32(resourceEntry + 4, resourceSize_) || resourceRva_ == 0)
        return false;
    const ByteReader table =
        Read(optionalOffset + optionalSize, qint64(sectionCount) * kSectionHeaderSize);
    struct Indexed {
        Section section;
        qsizetype order;
    };
    QList<Indexed> all;
    all.reserve(sectionCount);
    for (qint64 i = 0; i < sectionCount; ++i) {
        const qint64 header = i * kSectionHeaderSize;
        quint32 virtualSize = 0, virtualAddress = 0, rawSize = 0, rawOffset = 0;
        if (!table.u32(header + 8, virtualSize) || !table.u32(header + 12, virtualAddress)
            || !table.u32(header + 16, rawSize) || !table.u32(header + 20, rawOffset))
            return false;
        const qint64 span = std::max(virtualSize, rawSize);
        if (span > 0)
            all.append({{virtualAddress, qint64(virtualAddress) + span, rawOffset, rawSize}, i});
    }
    // By address; where sections overlap (no loader accepts that), the one
    // that starts first keeps the shared addresses.
    std::sort(all.begin(), all.end(), [](const Indexed& a, const Indexed& b) {
        return std::tie(a.section.start, a.order) < std::tie(b.section.start, b.order);
    });
    for (const Indexed& each : std::as_const(all)) {
        if (!sections_.isEmpty() && each.section.start < sections_.last().end)
            continue;
        sections_.append(each.section);
    }
    return true;
}

const QByteArray& PeResources::Block(qint64 index) const
{
    auto found = blocks_.constFind(index);
    if (found != blocks_.cend())
        return *found;
    static const QByteArray kNone;
    if (cachedBytes_ >= kMaxCachedBytes)
        return kNone;
    QByteArray block = file_.read(index * kBlockSize, kBlockSize);
    cachedBytes_ += kBlockSize;
    return *blocks_.insert(index, std::move(block));
}

ByteReader PeResources::Read(qint64 offset, qint64 length) const
{
    if (offset < 0 || length <= 0)
        return ByteReader({});
    const qint64 first = offset / kBlockSize;
    const qint64 last = (offset + length - 1) / kBlockSize;
    const qint64 inBlock = offset - first * kBlockSize;
    if (first == last)
        return ByteReader(Block(first)).slice(inBlock, length);
    if (last - first > 1) {
        // A large piece (a section table, an icon group, a picture) is read
        // as a whole; it is asked for once.
        pieces_.push_back(file_.read(offset, length));
        return ByteReader(pieces_.back());
    }
    // A small piece across a block boundary.
    const QByteArray head = Block(first);  // a shared copy: the next lookup may move it
    if (head.size() < kBlockSize)
        return ByteReader(head).slice(inBlock, length);
    pieces_.push_back(head.sliced(inBlock) + Block(last));
    return ByteReader(pieces_.back()).slice(0, length);
}

ByteReader PeResources::AtRva(quint32 rva, qint64 length) const
{
    // The last section that starts at or below rva is the only candidate.
    auto after = std::upper_bound(sections_.cbegin(), sections_.cend(), qint64(rva),
                                  [](qint64 address, const Section& s) { return address < s.start; });
    if (after == sections_.cbegin())
        return ByteReader({});
    const Section& section = *(after - 1);
    if (rva >= section.end)
        return ByteReader({});
    const qint64 inSection = rva - section.start;
    if (inSection >= section.rawSize)
        return ByteReader({});
    const qint64 available = section.rawSize - inSection;
    return Read(section.rawOffset + inSection, std::min(length, available));
}

ByteReader PeResources::Resource(qint64 offset, qint64 length) const
{
    if (offset < 0 || offset >= resourceSize_)
        return ByteReader({});
    return AtRva(quint32(resourceRva_ + offset), std::min<qint64>(length, resourceSize_ - offset));
}

bool LooksLikePe(QByteArrayView bytes)
{
    return bytes.startsWith("MZ");
}

int PeIconCount(const ByteSource& file)
{
    const PeResources image(file);
    return image.Valid() ? int(image.TypeEntries(kPeIconGroupType).size()) : 0;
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
    const PeResources image(file);
    if (!image.Valid())
        return {};
    const QList<PeDirectoryEntry> groups = image.TypeEntries(kPeIconGroupType);
    const PeDirectoryEntry* chosen = nullptr;
    if (index >= 0 && index < groups.size()) {
        chosen = &groups.at(index);
    } else if (index < 0) {
        for (const PeDirectoryEntry& group : groups) {
            if (!group.named && qint64(group.id) == -qint64(index)) {
                chosen = &group;
                break;
            }
        }
    }
    return chosen ? GroupAsIco(image, image.Data(*chosen, kMaxGroupBytes)) : QByteArray();
}

}  // namespace orv::platform
