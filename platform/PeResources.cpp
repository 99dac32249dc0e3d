#include "platform/PeResources.h"

#include <algorithm>

namespace orv::platform {

namespace {

constexpr quint32 kHighBit = 0x80000000u;
constexpr qsizetype kSectionHeaderSize = 40;
constexpr qint64 kCoffHeaderSize = 20;
// Small pieces are served from blocks read once; a lookup touches a handful
// of them even in a large program. A lookup that needs more than
// kMaxCachedBytes of them is a crafted file and finds nothing more.
constexpr qint64 kBlockSize = 16 * 1024;
constexpr qint64 kMaxCachedBytes = 64 * 1024 * 1024;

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

}  // namespace orv::platform
