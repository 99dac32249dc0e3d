#include "platform/PeVersionReader.h"

#include "platform/PeResources.h"

#include <QList>

namespace orv::platform {

namespace {

constexpr quint16 kUsEnglish = 1033;
// Version resources are a few kilobytes; nothing larger is read.
constexpr qint64 kMaxVersionBytes = 64 * 1024;
// Children looked at per block: real resources have a handful.
constexpr int kMaxEntries = 64;

// The data of the first version resource: its first name, first language.
ByteReader VersionResource(const PeResources& image)
{
    if (!image.Valid())
        return ByteReader({});
    const QList<PeDirectoryEntry> names = image.TypeEntries(kPeVersionType);
    return names.isEmpty() ? ByteReader({}) : image.Data(names.first(), kMaxVersionBytes);
}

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
    const PeResources image(file);
    return VersionStringOf(VersionResource(image), QStringLiteral("ProductName"));
}

QString PeProductName(QByteArrayView bytes) { return PeProductName(ViewByteSource(bytes)); }

QString PeProductVersion(const ByteSource& file)
{
    const PeResources image(file);
    return VersionStringOf(VersionResource(image), QStringLiteral("ProductVersion"));
}

}  // namespace orv::platform
