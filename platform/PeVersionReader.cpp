#include "platform/PeVersionReader.h"

#include "platform/IconByteReader.h"

#include <QList>

#include <deque>

namespace orv::platform {

namespace {

constexpr quint32 kVersionType = 16;  // RT_VERSION
constexpr quint32 kHighBit = 0x80000000u;
constexpr quint16 kUsEnglish = 1033;
constexpr qint64 kSectionHeaderSize = 40;
constexpr qint64 kCoffHeaderSize = 20;
// Version resources are a few kilobytes; nothing larger is read.
constexpr qint64 kMaxVersionBytes = 64 * 1024;
// Directory entries looked at per level: real files have a handful.
constexpr int kMaxEntries = 64;

struct Section {
    quint32 virtualAddress = 0, virtualSize = 0, rawOffset = 0, rawSize = 0;
};

// The headers, sections and resource directories of a PE image, read a
// piece at a time.
class Image {
public:
    explicit Image(const ByteSource& file) : file_(file) { valid_ = Parse(); }

    // The data of the first resource of type, its first name and first
    // language; empty when there is none or it is too large.
    ByteReader FirstResource(quint32 type) const
    {
        if (!valid_)
            return ByteReader({});
        quint32 offset = 0;
        bool directory = true;
        // Type, name and language: three levels down to a data entry.
        for (int level = 0; level < 3; ++level) {
            if (!directory || !Entry(offset, level == 0 ? type : kAny, offset, directory))
                return ByteReader({});
        }
        const ByteReader dataEntry = Resource(offset, 16);
        quint32 rva = 0, size = 0;
        if (directory || !dataEntry.u32(0, rva) || !dataEntry.u32(4, size)
            || size > kMaxVersionBytes)
            return ByteReader({});
        return At(rva, size);
    }

private:
    static constexpr quint32 kAny = 0xFFFFFFFFu;

    // The entry of the directory at offset whose id is id (any: the first).
    bool Entry(quint32 offset, quint32 id, quint32& target, bool& directory) const
    {
        const ByteReader header = Resource(offset, 16);
        quint16 named = 0, ids = 0;
        if (!header.u16(12, named) || !header.u16(14, ids))
            return false;
        const int count = std::min(int(named) + int(ids), kMaxEntries);
        const ByteReader table = Resource(qint64(offset) + 16, qint64(count) * 8);
        for (int i = 0; i < count; ++i) {
            quint32 name = 0, where = 0;
            if (!table.u32(i * 8, name) || !table.u32(i * 8 + 4, where))
                return false;
            if (id != kAny && ((name & kHighBit) != 0 || name != id))
                continue;
            target = where & ~kHighBit;
            directory = (where & kHighBit) != 0;
            return true;
        }
        return false;
    }

    bool Parse()
    {
        const ByteReader dos = Read(0, 0x40);
        quint16 magic = 0, sectionCount = 0, optionalSize = 0, optionalMagic = 0;
        quint32 peOffset = 0, signature = 0, directoryCount = 0;
        if (!dos.u16(0, magic) || magic != 0x5A4D || !dos.u32(0x3C, peOffset))
            return false;
        const ByteReader coff = Read(qint64(peOffset) + 4, kCoffHeaderSize);
        if (!Read(peOffset, 4).u32(0, signature) || signature != 0x00004550
            || !coff.u16(2, sectionCount) || !coff.u16(16, optionalSize))
            return false;
        const qint64 optionalOffset = qint64(peOffset) + 4 + kCoffHeaderSize;
        const ByteReader optional = Read(optionalOffset, optionalSize);
        if (!optional.u16(0, optionalMagic))
            return false;
        const qint64 directories = optionalMagic == 0x10B ? 96 : optionalMagic == 0x20B ? 112 : 0;
        constexpr int kResourceDirectory = 2;
        const qint64 resourceEntry = directories + kResourceDirectory * 8;
        if (directories == 0 || !optional.u32(directories - 4, directoryCount)
            || directoryCount <= kResourceDirectory || !optional.u32(resourceEntry, resourceRva_)
            || !optional.u32(resourceEntry + 4, resourceSize_) || resourceRva_ == 0)
            return false;
        const ByteReader table =
            Read(optionalOffset + optionalSize, qint64(sectionCount) * kSectionHeaderSize);
        for (qint64 i = 0; i < sectionCount; ++i) {
            const qint64 at = i * kSectionHeaderSize;
            Section section;
            if (!table.u32(at + 8, section.virtualSize) || !table.u32(at + 12, section.virtualAddress)
                || !table.u32(at + 16, section.rawSize) || !table.u32(at + 20, section.rawOffset))
                return false;
            sections_.append(section);
        }
        return true;
    }

    // Pieces live as long as the image: readers hold views into them.
    ByteReader Read(qint64 offset, qint64 length) const
    {
        pieces_.push_back(file_.read(offset, length));
        return ByteReader(pieces_.back());
    }

    ByteReader At(quint32 rva, qint64 length) const
    {
        for (const Section& section : sections_) {
            const qint64 start = section.virtualAddress;
            const qint64 span = std::max(section.virtualSize, section.rawSize);
            if (rva < start || rva >= start + span)
                continue;
            const qint64 inSection = rva - start;
            if (inSection >= section.rawSize)
                return ByteReader({});
            return Read(qint64(section.rawOffset) + inSection,
                        std::min<qint64>(length, qint64(section.rawSize) - inSection));
        }
        return ByteReader({});
    }

    ByteReader Resource(qint64 offset, qint64 length) const
    {
        if (offset < 0 || offset >= resourceSize_)
            return ByteReader({});
        return At(quint32(resourceRva_ + offset), std::min<qint64>(length, resourceSize_ - offset));
    }

    const ByteSource& file_;
    mutable std::deque<QByteArray> pieces_;
    QList<Section> sections_;
    quint32 resourceRva_ = 0, resourceSize_ = 0;
    bool valid_ = false;
};

// One block of the version resource's tree: key, value and children.
struct Block {
    QString key;
    ByteReader value{{}};
    quint16 valueLength = 0;  // as stored: words for text, bytes for binary
    QList<ByteReader> children;
};

qint64 Align4(qint64 offset) { return (offset + 3) & ~qint64(3); }

// The NUL-terminated UTF-16 text at offset, at most maxChars long; its end
// (past the NUL) in end. False when it is not terminated within bytes.
bool Utf16At(const ByteReader& bytes, qint64 offset, qint64 maxChars, QString& text, qint64& end)
{
    text.clear();
    for (qint64 i = 0; i < maxChars; ++i) {
        quint16 unit = 0;
        if (!bytes.u16(offset + i * 2, unit))
            return false;
        if (unit == 0) {
            end = offset + i * 2 + 2;
            return true;
        }
        text.append(QChar(unit));
    }
    return false;
}

// The block that starts bytes; false when its fields do not fit.
bool ParseBlock(const ByteReader& bytes, Block& block)
{
    quint16 length = 0, valueLength = 0, type = 0;
    if (!bytes.u16(0, length) || !bytes.u16(2, valueLength) || !bytes.u16(4, type) || length < 6
        || length > bytes.size())
        return false;
    const ByteReader whole = bytes.slice(0, length);
    qint64 offset = 0;
    if (!Utf16At(whole, 6, 64, block.key, offset))
        return false;
    offset = Align4(offset);
    block.valueLength = valueLength;
    const qint64 valueBytes = type == 1 ? qint64(valueLength) * 2 : valueLength;
    block.value = whole.slice(offset, valueBytes);
    offset = Align4(offset + valueBytes);
    for (int i = 0; i < kMaxEntries && offset + 6 <= length; ++i) {
        quint16 childLength = 0;
        if (!whole.u16(offset, childLength) || childLength < 6)
            break;
        block.children.append(whole.slice(offset, childLength));
        offset = Align4(offset + childLength);
    }
    return true;
}

QList<Block> Children(const Block& parent)
{
    QList<Block> blocks;
    for (const ByteReader& bytes : parent.children) {
        Block child;
        if (ParseBlock(bytes, child))
            blocks.append(child);
    }
    return blocks;
}

const Block* Find(const QList<Block>& blocks, const QString& key)
{
    for (const Block& block : blocks) {
        if (block.key.compare(key, Qt::CaseInsensitive) == 0)
            return &block;
    }
    return nullptr;
}

// The string table key ("040904b0") of the translation to read: US English
// when listed, else the last one listed; empty when none is.
QString ChosenTranslation(const QList<Block>& top)
{
    const Block* vars = Find(top, QStringLiteral("VarFileInfo"));
    if (!vars)
        return {};
    const QList<Block> children = Children(*vars);
    const Block* translation = Find(children, QStringLiteral("Translation"));
    if (!translation)
        return {};
    QString chosen;
    for (qint64 at = 0; at + 4 <= translation->value.size(); at += 4) {
        quint16 language = 0, codePage = 0;
        translation->value.u16(at, language);
        translation->value.u16(at + 2, codePage);
        const QString key = QStringLiteral("%1%2")
                                .arg(language, 4, 16, QLatin1Char('0'))
                                .arg(codePage, 4, 16, QLatin1Char('0'));
        chosen = key;
        if (language == kUsEnglish)
            break;
    }
    return chosen;
}

QString VersionStringOf(const ByteReader& resource, const QString& key)
{
    Block root;
    if (!ParseBlock(resource, root) || root.key != QLatin1String("VS_VERSION_INFO"))
        return {};
    const QList<Block> top = Children(root);
    const Block* stringInfo = Find(top, QStringLiteral("StringFileInfo"));
    if (!stringInfo)
        return {};
    const QList<Block> tables = Children(*stringInfo);
    if (tables.isEmpty())
        return {};
    const QString wanted = ChosenTranslation(top);
    const Block* table = wanted.isEmpty() ? &tables.first() : Find(tables, wanted);
    if (!table)
        return {};
    const QList<Block> strings = Children(*table);
    const Block* product = Find(strings, key);
    if (!product)
        return {};
    QString text;
    qint64 end = 0;
    // The value is NUL-terminated within its stated length; one that is not
    // is taken as far as it goes.
    if (!Utf16At(product->value, 0, product->valueLength, text, end)) {
        text.clear();
        for (qint64 at = 0; at + 2 <= product->value.size(); at += 2) {
            quint16 unit = 0;
            product->value.u16(at, unit);
            text.append(QChar(unit));
        }
    }
    return text.trimmed();
}

}  // namespace

QString PeProductName(const ByteSource& file)
{
    return VersionStringOf(Image(file).FirstResource(kVersionType), QStringLiteral("ProductName"));
}

QString PeProductName(QByteArrayView bytes) { return PeProductName(ViewByteSource(bytes)); }

QString PeProductVersion(const ByteSource& file)
{
    return VersionStringOf(Image(file).FirstResource(kVersionType), QStringLiteral("ProductVersion"));
}

}  // namespace orv::platform
