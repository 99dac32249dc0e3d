#pragma once

#include "store/IniAccess.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QHash>

#include <memory>
#include <vector>

namespace orv {

// One INI file parsed in memory. Lines are kept as the bytes they were read
// as, so comments, unknown lines and untouched entries come out of
// serialize() exactly as they went in (only their line ends become CR LF).
// Section and key lookups go through hash tables of the normalised names, so
// one read costs the same in a file of ten lines and of a million.
class IniDocument final : public IniAccess {
public:
    IniDocument();
    ~IniDocument() override;
    // Accepts LF or CR LF line ends, a UTF-8 byte-order mark and a missing
    // final line break; any bytes at all, never failing.
    static std::unique_ptr<IniDocument> parse(QByteArrayView bytes);
    std::unique_ptr<IniDocument> clone() const;
    // Every line ended by CR LF; the byte-order mark kept when it was read.
    QByteArray serialize() const;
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
    QStringList readSectionKeys(const QString& section) const override;
    QList<IniPair> readSectionPairs(const QString& section) const override;

    // How a stored value text reads: blanks trimmed, one pair of enclosing
    // quotes dropped, cut at 2047 characters.
    static QString decodeValue(QByteArrayView raw);
    // The text to store so that decodeValue gives value back: CR and LF
    // become spaces (a value can never add a line), and a value that would
    // lose blanks or quotes on reading is put in quotes.
    static QByteArray encodeValue(const QString& value);

private:
    struct Line;
    struct Section;
    IniDocument(const IniDocument& other);

    const Section* findSection(const QString& name) const;
    static void rebuildKeyIndex(Section& section);
    void rebuildSectionIndex();

    bool bom_ = false;
    bool modified_ = false;
    QByteArray source_;  // the bytes parsed; unchanged lines point into it
    std::vector<std::unique_ptr<Section>> sections_;  // [0]: lines before the first heading
    QHash<QByteArray, int> sectionIndex_;              // normalised name -> first section
};

}  // namespace orv
