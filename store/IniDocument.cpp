#include "store/IniDocument.h"

#include "store/StoreError.h"
#include "store/TextCodec.h"

#include <algorithm>
#include <cstdint>
#include <optional>

namespace orv {

namespace {

constexpr qsizetype kMaxValueLength = 2047;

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

QStringView trimmedView(QStringView text)
{
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && text[begin].unicode() < 0x80 && isBlank(char(text[begin].unicode())))
        ++begin;
    while (end > begin && text[end - 1].unicode() < 0x80 && isBlank(char(text[end - 1].unicode())))
        --end;
    return text.sliced(begin, end - begin);
}

bool isBlankLine(QByteArrayView line) { return trimmedView(line).isEmpty(); }

// Names compare without regard to case and to blanks around them. ASCII
// names (all the program's own) are brought to upper case byte by byte;
// others go through Unicode case folding.
void normalizeInto(std::string& out, QByteArrayView name)
{
    name = trimmedView(name);
    out.resize(std::size_t(name.size()));
    char* to = out.data();
    for (char c : name) {
        if (static_cast<unsigned char>(c) >= 0x80) {
            out = QString::fromUtf8(name).toCaseFolded().toUpper().toStdString();
            return;
        }
        *to++ = c >= 'a' && c <= 'z' ? char(c - 'a' + 'A') : c;
    }
}

void normalizeInto(std::string& out, QStringView name)
{
    name = trimmedView(name);
    out.resize(std::size_t(name.size()));
    char* to = out.data();
    for (const QChar ch : name) {
        const char16_t c = ch.unicode();
        if (c >= 0x80) {
            normalizeInto(out, QByteArrayView(name.toUtf8()));
            return;
        }
        *to++ = c >= 'a' && c <= 'z' ? char(c - 'a' + 'A') : char(c);
    }
}

std::string normalized(QByteArrayView name)
{
    std::string out;
    normalizeInto(out, name);
    return out;
}

QByteArray trimmedUtf8(const QString& name)
{
    return trimmedView(QByteArrayView(name.toUtf8())).toByteArray();
}

// The name of a heading line (already trimmed), if it is one: up to the
// last ']', so names may hold brackets.
std::optional<QByteArrayView> headingName(QByteArrayView content)
{
    if (!content.startsWith('['))
        return std::nullopt;
    const qsizetype close = content.lastIndexOf(']');
    if (close <= 0)
        return std::nullopt;
    return content.sliced(1, close - 1);
}

// Where the '=' of an entry line is, or -1 for a heading, comment, blank or
// unknown line, or one with an empty key.
qsizetype entryEquals(QByteArrayView line)
{
    const QByteArrayView content = trimmedView(line);
    if (content.isEmpty() || content.startsWith(';') || headingName(content))
        return -1;
    const qsizetype eq = line.indexOf('=');
    return eq >= 0 && !trimmedView(line.first(eq)).isEmpty() ? eq : -1;
}

bool holdsLineBreak(const QString& name) { return name.contains(u'\r') || name.contains(u'\n'); }

void refuseName(const QString& what, const QString& name)
{
    throw OrvError(QStringLiteral("Invalid %1 name \"%2\"").arg(what, name));
}

char upperAscii(char c) { return c >= 'a' && c <= 'z' ? char(c - 'a' + 'A') : c; }

std::uint32_t hashName(std::string_view name)
{
    std::uint64_t hash = 14695981039346656037ull;  // FNV-1a
    for (char c : name)
        hash = (hash ^ static_cast<unsigned char>(c)) * 1099511628211ull;
    return static_cast<std::uint32_t>(hash ^ (hash >> 32));
}

// The hash of a name as written in the file, without building its normal
// form for the ASCII names that nearly every file holds only.
std::uint32_t hashRawName(QByteArrayView raw)
{
    raw = trimmedView(raw);
    std::uint64_t hash = 14695981039346656037ull;
    for (char c : raw) {
        if (static_cast<unsigned char>(c) >= 0x80)
            return hashName(normalized(raw));
        hash = (hash ^ static_cast<unsigned char>(upperAscii(c))) * 1099511628211ull;
    }
    return static_cast<std::uint32_t>(hash ^ (hash >> 32));
}

// Whether a name as written in the file has the normal form given.
bool rawNameIs(QByteArrayView raw, std::string_view name)
{
    raw = trimmedView(raw);
    if (raw.size() == qsizetype(name.size())) {
        bool ascii = true;
        for (qsizetype i = 0; i < raw.size(); ++i) {
            if (static_cast<unsigned char>(raw[i]) >= 0x80) {
                ascii = false;
                break;
            }
            if (upperAscii(raw[i]) != name[std::size_t(i)])
                return false;
        }
        if (ascii)
            return true;
    }
    for (char c : raw)
        if (static_cast<unsigned char>(c) >= 0x80)
            return normalized(raw) == name;
    return false;
}

// The blanks-trimmed text of a name that is pure ASCII, or nothing: reads
// hash and compare such names straight from the caller's text.
std::optional<QStringView> asciiName(QStringView name)
{
    name = trimmedView(name);
    for (QChar c : name)
        if (c.unicode() >= 0x80)
            return std::nullopt;
    return name;
}

std::uint32_t hashAsciiName(QStringView name)
{
    std::uint64_t hash = 14695981039346656037ull;
    for (QChar c : name)
        hash = (hash ^ static_cast<unsigned char>(upperAscii(char(c.unicode())))) * 1099511628211ull;
    return static_cast<std::uint32_t>(hash ^ (hash >> 32));
}

bool rawNameIsAscii(QByteArrayView raw, QStringView name)
{
    raw = trimmedView(raw);
    if (raw.size() == name.size()) {
        qsizetype i = 0;
        for (; i < raw.size() && static_cast<unsigned char>(raw[i]) < 0x80; ++i)
            if (upperAscii(raw[i]) != upperAscii(char(name[i].unicode())))
                return false;
        if (i == raw.size())
            return true;
    }
    std::string upper;
    for (QChar c : name)
        upper.push_back(upperAscii(char(c.unicode())));
    return rawNameIs(raw, upper);
}

// Keys of one section: an open-addressing table of (hash, line) slots.
// A lookup touches one slot and the line it names, whose bytes it reads
// anyway for the value; a base file section holds thousands of keys.
class KeyTable {
public:
    static constexpr std::size_t npos = std::size_t(-1);

    template <typename Matches>
    std::size_t find(std::uint32_t hash, Matches matches) const
    {
        if (slots_.empty())
            return npos;
        const std::size_t mask = slots_.size() - 1;
        for (std::size_t at = mix(hash) & mask;; at = (at + 1) & mask) {
            const Slot& slot = slots_[at];
            if (slot.line == 0)
                return npos;
            if (slot.hash == hash && matches(slot.line - 1))
                return slot.line - 1;
        }
    }

    // For a key not yet in the table.
    void add(std::uint32_t hash, std::size_t line)
    {
        if ((count_ + 1) * 2 > slots_.size())
            grow();
        place(Slot{hash, std::uint32_t(line + 1)});
        ++count_;
    }

    void clear()
    {
        slots_.clear();
        count_ = 0;
    }

private:
    struct Slot {
        std::uint32_t hash = 0;
        std::uint32_t line = 0;  // line index + 1; 0 marks a free slot
    };
    static std::size_t mix(std::uint32_t hash) { return std::size_t(hash * 2654435769u); }

    void place(Slot slot)
    {
        const std::size_t mask = slots_.size() - 1;
        std::size_t at = mix(slot.hash) & mask;
        while (slots_[at].line != 0)
            at = (at + 1) & mask;
        slots_[at] = slot;
    }

    void grow()
    {
        std::vector<Slot> old = std::move(slots_);
        slots_.assign(std::max<std::size_t>(16, old.size() * 2), Slot{});
        for (const Slot& slot : old)
            if (slot.line != 0)
                place(slot);
    }

    std::vector<Slot> slots_;
    std::size_t count_ = 0;
};

}  // namespace

struct IniDocument::Line {
    QByteArray raw;       // without its line end
    qsizetype eq = -1;    // position of '=' in an entry line, -1 for any other line
    LineEnd end = LineEnd::None;
};

struct IniDocument::Section {
    std::string name;          // normalised; empty for the lines before the first heading
    std::vector<Line> lines;   // lines[0] is the heading, except in the leading block
    KeyTable keys;             // each key's first entry line

    static QByteArrayView keyOf(const Line& line) { return QByteArrayView(line.raw).first(line.eq); }

    std::size_t findKey(std::string_view key) const
    {
        return keys.find(hashName(key), [&](std::size_t at) { return rawNameIs(keyOf(lines[at]), key); });
    }

    // The same for a name as the caller wrote it; scratch holds the normal
    // form of a name beyond ASCII.
    std::size_t findKey(QStringView key, std::string& scratch) const
    {
        if (const auto ascii = asciiName(key))
            return keys.find(hashAsciiName(*ascii),
                             [&](std::size_t at) { return rawNameIsAscii(keyOf(lines[at]), *ascii); });
        normalizeInto(scratch, key);
        return findKey(scratch);
    }

    // Registers the entry at line unless its key is already there.
    void addKey(std::size_t line)
    {
        const QByteArrayView key = keyOf(lines[line]);
        const std::uint32_t hash = hashRawName(key);
        const bool known = keys.find(hash, [&](std::size_t at) {
            return normalized(keyOf(lines[at])) == normalized(key);
        }) != KeyTable::npos;
        if (!known)
            keys.add(hash, line);
    }
};

IniDocument::IniDocument()
{
    sections_.push_back(std::make_unique<Section>());
}

IniDocument::~IniDocument() = default;

IniDocument::IniDocument(const IniDocument& other)
    : IniAccess(), encoding_(other.encoding_), tail_(other.tail_), newLineEnd_(other.newLineEnd_),
      modified_(other.modified_), source_(other.source_),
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
    DecodedText decoded = DecodeText(bytes);
    doc->source_ = std::move(decoded.utf8);
    doc->encoding_ = decoded.encoding;
    doc->tail_ = std::move(decoded.tail);
    const QByteArrayView text(doc->source_);
    bool endSeen = false;
    Section* section = doc->sections_.front().get();
    qsizetype pos = 0;
    while (pos < text.size()) {
        // A line ends at LF, CR LF or a CR alone, so no name or value ever
        // holds a line break that another reader would split at.
        const qsizetype lf = text.indexOf('\n', pos);
        const qsizetype lineEnd = lf < 0 ? text.size() : lf;
        qsizetype end = lineEnd;
        qsizetype next = lf < 0 ? text.size() : lf + 1;
        if (const qsizetype cr = text.sliced(pos, lineEnd - pos).indexOf('\r'); cr >= 0) {
            end = pos + cr;
            if (end + 1 != lineEnd)
                next = end + 1;
        }
        const QByteArrayView lineText = text.sliced(pos, end - pos);
        const LineEnd ending = next == end ? LineEnd::None
                                : next == end + 1 ? (text[end] == '\n' ? LineEnd::LF : LineEnd::CR)
                                                  : LineEnd::CRLF;
        pos = next;
        // New lines end as the file's first line does.
        if (!endSeen && ending != LineEnd::None) {
            doc->newLineEnd_ = ending;
            endSeen = true;
        }

        Line line{QByteArray::fromRawData(lineText.data(), lineText.size()), -1, ending};
        if (const auto name = headingName(trimmedView(lineText))) {
            auto heading = std::make_unique<Section>();
            heading->name = normalized(*name);
            heading->lines.push_back(std::move(line));
            section = heading.get();
            doc->sections_.push_back(std::move(heading));
            continue;
        }
        line.eq = entryEquals(lineText);
        if (line.eq >= 0 && section != doc->sections_.front().get()) {
            section->lines.push_back(std::move(line));
            section->addKey(section->lines.size() - 1);
            continue;
        }
        section->lines.push_back(std::move(line));
    }
    doc->rebuildSectionIndex();
    return doc;
}

QByteArray IniDocument::serialize() const
{
    const auto endBytes = [](LineEnd end) -> QByteArrayView {
        switch (end) {
        case LineEnd::LF: return "\n";
        case LineEnd::CR: return "\r";
        case LineEnd::CRLF: return "\r\n";
        case LineEnd::None: break;
        }
        return {};
    };
    const Line* last = nullptr;
    qsizetype size = 0;
    for (const auto& section : sections_)
        for (const Line& line : section->lines) {
            size += line.raw.size() + 2;
            last = &line;
        }
    QByteArray out;
    out.reserve(size);
    for (const auto& section : sections_)
        for (const Line& line : section->lines) {
            out += line.raw;
            // A last line without an end gets one once a line follows it.
            out += endBytes(line.end == LineEnd::None && &line != last ? newLineEnd_ : line.end);
        }
    return encoding_ == TextEncoding::Utf8 ? out : EncodeText(out, encoding_, tail_);
}

void IniDocument::rebuildSectionIndex()
{
    lastSectionValid_ = false;
    sectionIndex_.clear();
    for (std::size_t i = 1; i < sections_.size(); ++i)
        sectionIndex_.try_emplace(sections_[i]->name, i);
}

const IniDocument::Section* IniDocument::findSection(const QString& name) const
{
    normalizeInto(scratch_, name);
    if (lastSectionValid_ && scratch_ == lastSectionName_)
        return lastSection_;
    const auto it = sectionIndex_.find(std::string_view(scratch_));
    lastSection_ = it == sectionIndex_.end() ? nullptr : sections_[it->second].get();
    lastSectionName_ = scratch_;
    lastSectionValid_ = true;
    return lastSection_;
}

IniDocument::Section* IniDocument::findSection(const QString& name)
{
    return const_cast<Section*>(std::as_const(*this).findSection(name));
}

namespace {

// Whether a value stands in one pair of single or double quotes, which a
// reading drops.
bool quotedPair(QByteArrayView value)
{
    return value.size() >= 2 && (value.front() == '"' || value.front() == '\'')
        && value.back() == value.front();
}

}  // namespace

QString IniDocument::decodeValue(QByteArrayView raw)
{
    QByteArrayView value = trimmedView(raw);
    if (quotedPair(value))
        value = value.sliced(1, value.size() - 2);
    const bool ascii = std::all_of(value.begin(), value.end(),
                                   [](char c) { return static_cast<unsigned char>(c) < 0x80; });
    QString text = ascii ? QString::fromLatin1(value) : QString::fromUtf8(value);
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
    const bool losesQuotes = quotedPair(bytes);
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
    const std::size_t at = found->findKey(key, scratch_);
    if (at == KeyTable::npos)
        return defaultValue;
    const Line& line = found->lines[at];
    return decodeValue(QByteArrayView(line.raw).sliced(line.eq + 1));
}

void IniDocument::writeString(const QString& section, const QString& key, const QString& value)
{
    // Refused unless the lines read back as this section and this key.
    const QByteArray sectionText = trimmedUtf8(section);
    if (sectionText.isEmpty() || holdsLineBreak(section))
        refuseName(QStringLiteral("section"), section);
    const QByteArray encoded = encodeValue(value);
    const QByteArray keyText = trimmedUtf8(key);
    Line entry{keyText + '=' + encoded, keyText.size(), newLineEnd_};
    if (holdsLineBreak(key) || entryEquals(entry.raw) != entry.eq)
        refuseName(QStringLiteral("key"), key);

    Section* target = findSection(section);
    if (!target) {
        auto added = std::make_unique<Section>();
        normalizeInto(added->name, section);
        added->lines.push_back(Line{'[' + sectionText + ']', -1, newLineEnd_});
        target = added.get();
        sectionIndex_.try_emplace(added->name, sections_.size());
        lastSectionValid_ = false;
        sections_.push_back(std::move(added));
    }

    normalizeInto(scratch_, key);
    if (const std::size_t found = target->findKey(scratch_); found != KeyTable::npos) {
        Line& line = target->lines[found];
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
    target->lines.insert(target->lines.begin() + qsizetype(at), std::move(entry));
    target->keys.add(hashName(scratch_), at);
    modified_ = true;
}

void IniDocument::eraseSection(const QString& section)
{
    normalizeInto(scratch_, section);
    const auto it = sectionIndex_.find(std::string_view(scratch_));
    if (it == sectionIndex_.end())
        return;
    sections_.erase(sections_.begin() + qsizetype(it->second));
    rebuildSectionIndex();
    modified_ = true;
}

int IniDocument::sectionCount(const QString& name) const
{
    normalizeInto(scratch_, name);
    return int(std::count_if(sections_.begin() + 1, sections_.end(),
                             [&](const auto& section) { return section->name == scratch_; }));
}

std::unique_ptr<IniDocument::Section> IniDocument::takeSection(const QString& name)
{
    normalizeInto(scratch_, name);
    const auto it = sectionIndex_.find(std::string_view(scratch_));
    if (it == sectionIndex_.end())
        return nullptr;
    std::unique_ptr<Section> taken = std::move(sections_[it->second]);
    sections_.erase(sections_.begin() + qsizetype(it->second));
    rebuildSectionIndex();
    return taken;
}

std::unique_ptr<IniDocument::Section> IniDocument::rewrittenAs(const Section& from, const QString& name) const
{
    auto section = std::make_unique<Section>();
    normalizeInto(section->name, name);
    section->lines.push_back(Line{'[' + trimmedUtf8(name) + ']', -1, newLineEnd_});
    for (std::size_t i = 1; i < from.lines.size(); ++i) {
        const Line& line = from.lines[i];
        if (line.eq < 0)
            continue;
        const QByteArrayView key = trimmedView(Section::keyOf(line));
        normalizeInto(scratch_, key);
        if (from.findKey(scratch_) != i)
            continue;
        const QByteArrayView value = QByteArrayView(line.raw).sliced(line.eq + 1);
        // Each entry comes out as a write would put it, ending as new lines do.
        if (key.size() == line.eq && encodeValue(decodeValue(value)) == value) {
            section->lines.push_back(Line{line.raw, line.eq, newLineEnd_});
        } else {
            const QByteArray keyText = key.toByteArray();
            section->lines.push_back(Line{keyText + '=' + encodeValue(decodeValue(value)), keyText.size(), newLineEnd_});
        }
        section->keys.add(hashName(scratch_), section->lines.size() - 1);
    }
    return section->lines.size() > 1 ? std::move(section) : nullptr;
}

void IniDocument::exchangeSections(const QString& first, const QString& second)
{
    const auto valid = [](const QString& name) {
        return !name.trimmed().isEmpty() && !name.contains(u'\r') && !name.contains(u'\n');
    };
    const auto asciiKeys = [this](const QString& name) {
        const Section* section = findSection(name);
        return !section || std::all_of(section->lines.begin(), section->lines.end(), [](const Line& line) {
            return line.eq < 0 || std::all_of(line.raw.begin(), line.raw.begin() + line.eq,
                                              [](char c) { return static_cast<unsigned char>(c) < 0x80; });
        });
    };
    // The general way where a name is refused, where a duplicate section
    // would come forward once the first is erased, or where keys beyond
    // ASCII must go through decoding as the pairs do.
    if (!valid(first) || !valid(second) || sectionCount(first) > 1 || sectionCount(second) > 1
        || normalized(first.toUtf8()) == normalized(second.toUtf8()) || !asciiKeys(first)
        || !asciiKeys(second)) {
        IniAccess::exchangeSections(first, second);
        return;
    }
    const std::unique_ptr<Section> oldFirst = takeSection(first);
    const std::unique_ptr<Section> oldSecond = takeSection(second);
    if (!oldFirst && !oldSecond)
        return;
    modified_ = true;
    if (oldFirst)
        if (auto moved = rewrittenAs(*oldFirst, second))
            sections_.push_back(std::move(moved));
    if (oldSecond)
        if (auto moved = rewrittenAs(*oldSecond, first))
            sections_.push_back(std::move(moved));
    rebuildSectionIndex();
}

void IniDocument::eraseKey(const QString& section, const QString& key)
{
    Section* target = findSection(section);
    if (!target)
        return;
    normalizeInto(scratch_, key);
    const std::size_t found = target->findKey(scratch_);
    if (found == KeyTable::npos)
        return;
    target->lines.erase(target->lines.begin() + qsizetype(found));
    rebuildKeyIndex(*target);
    modified_ = true;
}

void IniDocument::rebuildKeyIndex(Section& section)
{
    section.keys.clear();
    for (std::size_t i = 1; i < section.lines.size(); ++i) {
        const Line& line = section.lines[i];
        if (line.eq < 0)
            continue;
        section.addKey(i);
    }
}

bool IniDocument::isFirstOf(const Section& section, QByteArrayView key, std::size_t line) const
{
    normalizeInto(scratch_, key);
    return section.findKey(scratch_) == line;
}

void IniDocument::forEachReadKey(
    const QString& section, const std::function<void(QByteArrayView name, QByteArrayView rawValue)>& visit) const
{
    const Section* found = findSection(section);
    if (!found)
        return;
    // Only the first of duplicate keys: the one that reads and writes.
    for (std::size_t i = 0; i < found->lines.size(); ++i) {
        const Line& line = found->lines[i];
        if (line.eq < 0)
            continue;
        const QByteArrayView raw(line.raw);
        const QByteArrayView name = trimmedView(raw.first(line.eq));
        if (isFirstOf(*found, name, i))
            visit(name, raw.sliced(line.eq + 1));
    }
}

QStringList IniDocument::readSectionKeys(const QString& section) const
{
    QStringList keys;
    forEachReadKey(section, [&](QByteArrayView name, QByteArrayView) { keys.append(QString::fromUtf8(name)); });
    return keys;
}

QList<IniPair> IniDocument::readSectionPairs(const QString& section) const
{
    QList<IniPair> pairs;
    forEachReadKey(section, [&](QByteArrayView name, QByteArrayView rawValue) {
        pairs.append({QString::fromUtf8(name), decodeValue(rawValue)});
    });
    return pairs;
}

}  // namespace orv
