#pragma once

#include "store/IniAccess.h"
#include "store/TextCodec.h"

#include <QByteArray>
#include <QByteArrayView>

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace orv {

// One INI file parsed in memory. Lines are kept as the bytes they were read
// as, with their line ends, so comments, unknown lines and untouched
// entries come out of serialize() exactly as they went in; new lines end as
// the file's first line does (CR LF in a new file). The file's encoding
// (UTF-8, UTF-16 with a byte-order mark, or an 8-bit Windows code page for
// a file that is not UTF-8; see TextCodec) is kept: lines are held as UTF-8
// and written back in it.
// Section and key lookups go through hash tables of the normalised names, so
// one read costs the same in a file of ten lines and of a million.
class IniDocument final : public IniAccess {
public:
    IniDocument();
    ~IniDocument() override;
    // Accepts LF, CR LF or CR line ends, a byte-order mark and a missing
    // final line break; any bytes at all, never failing. parse(bytes) then
    // serialize() gives the same bytes back.
    static std::unique_ptr<IniDocument> parse(QByteArrayView bytes);
    std::unique_ptr<IniDocument> clone() const;
    // The file's bytes in the encoding it was read in. Throws
    // UnencodableText for a written character that encoding cannot hold.
    QByteArray serialize() const;
    TextEncoding encoding() const { return encoding_; }
    // Whether a write or erase changed anything since parse().
    bool modified() const { return modified_; }
    // Called once the document has been stored: it matches its file again.
    void markSaved() { modified_ = false; }

    QString readString(const QString& section, const QString& key,
                       const QString& defaultValue) const override;
    // Throws OrvError for a name that could not be read back as itself
    // (empty, or holding '=', ']', a line break, or starting with '[' or ';').
    void writeString(const QString& section, const QString& key, const QString& value) override;
    void eraseSection(const QString& section) override;
    // Removes a key; its section's heading stays, also when it was the last.
    void eraseKey(const QString& section, const QString& key);
    // Moves the entry lines themselves rather than reading and writing each
    // pair: a base file's group holds thousands.
    void exchangeSections(const QString& first, const QString& second) override;
    QStringList readSectionKeys(const QString& section) const override;
    QList<IniPair> readSectionPairs(const QString& section) const override;

    // How a stored value text reads: blanks trimmed, one pair of enclosing
    // quotes (single or double) dropped, cut at 2047 characters.
    static QString decodeValue(QByteArrayView raw);
    // The text to store so that decodeValue gives value back: CR and LF
    // become spaces (a value can never add a line), and a value that would
    // lose blanks or quotes on reading is put in quotes.
    static QByteArray encodeValue(const QString& value);

private:
    enum class LineEnd : unsigned char { None, LF, CRLF, CR };
    struct Line;
    struct Section;
    // Normalised names; found by a view, so a lookup allocates nothing. Not
    // noexcept on purpose: that makes the table keep each name's hash, so a
    // lookup compares hashes instead of hashing every name in its bucket.
    struct NameHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view name) const
        {
            return std::hash<std::string_view>{}(name);
        }
    };
    template <typename Value>
    using NameMap = std::unordered_map<std::string, Value, NameHash, std::equal_to<>>;

    IniDocument(const IniDocument& other);

    const Section* findSection(const QString& name) const;
    Section* findSection(const QString& name);
    static void rebuildKeyIndex(Section& section);
    std::unique_ptr<Section> takeSection(const QString& name);
    // The entries of from (first of each key, written as writeString would
    // write them) under a new heading; nullptr when from has no entries.
    std::unique_ptr<Section> rewrittenAs(const Section& from, const QString& name) const;
    int sectionCount(const QString& name) const;
    // Whether the entry at line is the first of its key (the one that counts).
    bool isFirstOf(const Section& section, QByteArrayView key, std::size_t line) const;
    // Each key of a section that reads (the first of duplicates), in file order.
    void forEachReadKey(const QString& section,
                        const std::function<void(QByteArrayView name, QByteArrayView rawValue)>& visit) const;
    void rebuildSectionIndex();

    TextEncoding encoding_ = TextEncoding::Utf8;
    QByteArray tail_;                    // kept aside by the decoding
    LineEnd newLineEnd_ = LineEnd::CRLF;  // how lines added here end
    bool modified_ = false;
    QByteArray source_;  // the bytes parsed; unchanged lines point into it
    std::vector<std::unique_ptr<Section>> sections_;  // [0]: lines before the first heading
    NameMap<std::size_t> sectionIndex_;                // normalised name -> first section
    mutable std::string scratch_;                      // the name being looked up
    // The section found last: a scan reads one section many times running.
    mutable std::string lastSectionName_;
    mutable const Section* lastSection_ = nullptr;
    mutable bool lastSectionValid_ = false;
};

}  // namespace orv
