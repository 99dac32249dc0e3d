#include "store/IniDocument.h"

#include "store/StoreError.h"

namespace orv {

namespace {

constexpr qsizetype kMaxValueLength = 2047;
const QByteArray kBom("\xEF\xBB\xBF");

bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f'; }

QByteArrayView trimmedView(QByteArrayView text)
{
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && isBlank(text[begin]))
        ++begin;
    while (end > begin && isBlank(text[end - 1]))
        --end;
    return text.sliced(begin, end - begin);
}

bool isBlankLine(QByteArrayView line) { return trimmedView(line).isEmpty(); }

// Names compare without regard to case. ASCII names (all the program's own)
// are brought to upper case byte by byte; others go through Unicode case
// folding. A name already in normal form is shared, not copied.
QByteArray normalizedName(const QByteArray& owner, QByteArrayView name)
{
    name = trimmedView(name);
    bool ascii = true;
    bool upper = true;
    for (char c : name) {
        if (static_cast<unsigned char>(c) >= 0x80)
            ascii = false;
        else if (c >= 'a' && c <= 'z')
            upper = false;
    }
    if (!ascii)
        return QString::fromUtf8(name).toCaseFolded().toUpper().toUtf8();
    if (upper) {
        if (!owner.isNull() && name.size() > 0)
            return QByteArray::fromRawData(name.data(), name.size());
        return name.toByteArray();
    }
    QByteArray result = name.toByteArray();
    for (char& c : result)
        if (c >= 'a' && c <= 'z')
            c = static_cast<char>(c - 'a' + 'A');
    return result;
}

QByteArray normalizedName(const QString& name)
{
    return normalizedName(QByteArray(), QByteArrayView(name.toUtf8()));
}

void refuseName(const QString& what, const QString& name)
{
    throw OrvError(QStringLiteral("Invalid %1 name \"%2\"").arg(what, name));
}

void checkSectionName(const QString& name)
{
    if (name.trimmed().isEmpty() || name.contains(u'\r') || name.contains(u'\n'))
        refuseName(QStringLiteral("section"), name);
}

void checkKeyName(const QString& name)
{
    const QString trimmed = name.trimmed();
    // A key that reads back as a heading or a comment would be lost.
    if (trimmed.isEmpty() || name.contains(u'\r') || name.contains(u'\n') || name.contains(u'=')
        || (trimmed.startsWith(u'[') && trimmed.contains(u']')) || trimmed.startsWith(u';'))
        refuseName(QStringLiteral("key"), name);
}

}  // namespace

struct IniDocument::Line {
    QByteArray raw;       // without its line end
    qsizetype eq = -1;    // position of '=' in an entry line, -1 for any other line
};

struct IniDocument::Section {
    QByteArray name;           // normalised; empty for the lines before the first heading
    std::vector<Line> lines;   // lines[0] is the heading, except in the leading block
    QHash<QByteArray, qsizetype> keys;  // normalised key -> its first entry line
};

IniDocument::IniDocument()
{
    sections_.push_back(std::make_unique<Section>());
}

IniDocument::~IniDocument() = default;

IniDocument::IniDocument(const IniDocument& other)
    : IniAccess(), bom_(other.bom_), modified_(other.modified_), source_(other.source_),
      sectionIndex_(other.sectionIndex_)
{
    sections_.reserve(other.sections_.size());
    for (const auto& section : other.sections_)
        sections_.push_back(std::make_unique<Section>(*section));
}

std::unique_ptr<IniDocument> IniDocument::clone() const
{
    return std::unique_ptr<IniDocument>(new IniDocument(*this));
}

std::unique_ptr<IniDocument> IniDocument::parse(QByteArrayView bytes)
{
    auto doc = std::make_unique<IniDocument>();
    // The lines point into one shared copy of the file instead of each
    // owning its bytes: a large base file parses without a million allocations.
    doc->source_ = bytes.toByteArray();
    QByteArrayView text(doc->source_);
    if (text.startsWith(QByteArrayView(kBom))) {
        doc->bom_ = true;
        text = text.sliced(kBom.size());
    }
    Section* section = doc->sections_.front().get();
    qsizetype pos = 0;
    while (pos < text.size()) {
        qsizetype end = text.indexOf('\n', pos);
        const qsizetype next = end < 0 ? text.size() : end + 1;
        if (end < 0)
            end = text.size();
        if (end > pos && text[end - 1] == '\r')
            --end;
        const QByteArrayView lineText = text.sliced(pos, end - pos);
        pos = next;

        Line line{QByteArray::fromRawData(lineText.data(), lineText.size()), -1};
        const QByteArrayView content = trimmedView(lineText);
        if (content.startsWith('[')) {
            const qsizetype close = content.lastIndexOf(']');
            if (close > 0) {
                auto heading = std::make_unique<Section>();
                heading->name = normalizedName(doc->source_, content.sliced(1, close - 1));
                heading->lines.push_back(std::move(line));
                section = heading.get();
                doc->sections_.push_back(std::move(heading));
                continue;
            }
        }
        if (!content.isEmpty() && !content.startsWith(';')) {
            const qsizetype eq = lineText.indexOf('=');
            if (eq >= 0) {
                QByteArray key = normalizedName(doc->source_, lineText.first(eq));
                if (!key.isEmpty()) {
                    line.eq = eq;
                    const qsizetype index = qsizetype(section->lines.size());
                    if (section != doc->sections_.front().get() && !section->keys.contains(key))
                        section->keys.insert(std::move(key), index);
                }
            }
        }
        section->lines.push_back(std::move(line));
    }
    doc->rebuildSectionIndex();
    return doc;
}

QByteArray IniDocument::serialize() const
{
    qsizetype size = bom_ ? kBom.size() : 0;
    for (const auto& section : sections_)
        for (const Line& line : section->lines)
            size += line.raw.size() + 2;
    QByteArray out;
    out.reserve(size);
    if (bom_)
        out += kBom;
    for (const auto& section : sections_)
        for (const Line& line : section->lines) {
            out += line.raw;
            out += "\r\n";
        }
    return out;
}

void IniDocument::rebuildSectionIndex()
{
    sectionIndex_.clear();
    for (std::size_t i = 1; i < sections_.size(); ++i)
        if (!sectionIndex_.contains(sections_[i]->name))
            sectionIndex_.insert(sections_[i]->name, int(i));
}

const IniDocument::Section* IniDocument::findSection(const QString& name) const
{
    const auto it = sectionIndex_.constFind(normalizedName(name));
    return it == sectionIndex_.cend() ? nullptr : sections_[std::size_t(*it)].get();
}

QString IniDocument::decodeValue(QByteArrayView raw)
{
    QByteArrayView value = trimmedView(raw);
    if (value.size() >= 2 && value.front() == '"' && value.back() == '"')
        value = value.sliced(1, value.size() - 2);
    QString text = QString::fromUtf8(value);
    if (text.size() > kMaxValueLength) {
        qsizetype cut = kMaxValueLength;
        if (text.at(cut - 1).isHighSurrogate())
            --cut;
        text.truncate(cut);
    }
    return text;
}

QByteArray IniDocument::encodeValue(const QString& value)
{
    QString oneLine = value;
    oneLine.replace(u'\r', u' ').replace(u'\n', u' ');
    QByteArray bytes = oneLine.toUtf8();
    const bool losesBlanks = !bytes.isEmpty() && (isBlank(bytes.front()) || isBlank(bytes.back()));
    const bool losesQuotes = bytes.size() >= 2 && bytes.front() == '"' && bytes.back() == '"';
    if (losesBlanks || losesQuotes)
        bytes = '"' + bytes + '"';
    return bytes;
}

QString IniDocument::readString(const QString& section, const QString& key,
                                const QString& defaultValue) const
{
    const Section* found = findSection(section);
    if (!found)
        return defaultValue;
    const auto it = found->keys.constFind(normalizedName(key));
    if (it == found->keys.cend())
        return defaultValue;
    const Line& line = found->lines[std::size_t(*it)];
    return decodeValue(QByteArrayView(line.raw).sliced(line.eq + 1));
}

void IniDocument::writeString(const QString& section, const QString& key, const QString& value)
{
    checkSectionName(section);
    checkKeyName(key);
    const QByteArray encoded = encodeValue(value);
    const QByteArray sectionName = normalizedName(section);
    const QByteArray keyName = normalizedName(key);

    Section* target = nullptr;
    if (const auto it = sectionIndex_.constFind(sectionName); it != sectionIndex_.cend()) {
        target = sections_[std::size_t(*it)].get();
    } else {
        auto added = std::make_unique<Section>();
        added->name = sectionName;
        added->lines.push_back(Line{'[' + section.trimmed().toUtf8() + ']', -1});
        target = added.get();
        sectionIndex_.insert(sectionName, int(sections_.size()));
        sections_.push_back(std::move(added));
    }

    if (const auto it = target->keys.constFind(keyName); it != target->keys.cend()) {
        Line& line = target->lines[std::size_t(*it)];
        if (QByteArrayView(line.raw).sliced(line.eq + 1) == QByteArrayView(encoded))
            return;
        line.raw = line.raw.left(line.eq + 1) + encoded;
        modified_ = true;
        return;
    }

    // After the section's last non-blank line, so blank lines that part it
    // from the next section stay where they are.
    std::size_t at = target->lines.size();
    while (at > 1 && isBlankLine(target->lines[at - 1].raw))
        --at;
    const QByteArray keyText = key.trimmed().toUtf8();
    Line line{keyText + '=' + encoded, keyText.size()};
    target->lines.insert(target->lines.begin() + qsizetype(at), std::move(line));
    target->keys.insert(keyName, qsizetype(at));
    modified_ = true;
}

void IniDocument::eraseSection(const QString& section)
{
    const auto it = sectionIndex_.constFind(normalizedName(section));
    if (it == sectionIndex_.cend())
        return;
    sections_.erase(sections_.begin() + *it);
    rebuildSectionIndex();
    modified_ = true;
}

void IniDocument::eraseKey(const QString& section, const QString& key)
{
    const auto it = sectionIndex_.constFind(normalizedName(section));
    if (it == sectionIndex_.cend())
        return;
    Section& target = *sections_[std::size_t(*it)];
    const auto found = target.keys.constFind(normalizedName(key));
    if (found == target.keys.cend())
        return;
    target.lines.erase(target.lines.begin() + *found);
    rebuildKeyIndex(target);
    modified_ = true;
}

void IniDocument::rebuildKeyIndex(Section& section)
{
    section.keys.clear();
    for (std::size_t i = 1; i < section.lines.size(); ++i) {
        const Line& line = section.lines[i];
        if (line.eq < 0)
            continue;
        QByteArray key = normalizedName(QByteArray(), QByteArrayView(line.raw).first(line.eq));
        if (!section.keys.contains(key))
            section.keys.insert(std::move(key), qsizetype(i));
    }
}

QStringList IniDocument::readSectionKeys(const QString& section) const
{
    QStringList keys;
    const Section* found = findSection(section);
    if (!found)
        return keys;
    // Only the first of duplicate keys: the one that reads and writes.
    for (std::size_t i = 0; i < found->lines.size(); ++i) {
        const Line& line = found->lines[i];
        if (line.eq < 0)
            continue;
        const QByteArrayView name = trimmedView(QByteArrayView(line.raw).first(line.eq));
        if (found->keys.value(normalizedName(QByteArray(), name), -1) == qsizetype(i))
            keys.append(QString::fromUtf8(name));
    }
    return keys;
}

QList<IniPair> IniDocument::readSectionPairs(const QString& section) const
{
    QList<IniPair> pairs;
    const Section* found = findSection(section);
    if (!found)
        return pairs;
    for (std::size_t i = 0; i < found->lines.size(); ++i) {
        const Line& line = found->lines[i];
        if (line.eq < 0)
            continue;
        const QByteArrayView raw(line.raw);
        const QByteArrayView name = trimmedView(raw.first(line.eq));
        if (found->keys.value(normalizedName(QByteArray(), name), -1) == qsizetype(i))
            pairs.append({QString::fromUtf8(name), decodeValue(raw.sliced(line.eq + 1))});
    }
    return pairs;
}

}  // namespace orv
