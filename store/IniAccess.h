#pragma once

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

namespace orv {

using IniPair = QPair<QString, QString>;

// Read and write access to one INI document with the Windows private-profile
// semantics: names compared without regard to case (after trimming blanks),
// an absent key reads as the caller's default, a present empty one as "",
// blanks and one pair of enclosing quotes dropped on reading, values cut at
// 2047 characters; integers in decimal, "0x"/"$" read as hexadecimal;
// booleans as "1"/"0". Implemented by the file itself (each call one locked,
// atomic operation) and by the in-memory document of a transaction.
class IniAccess {
public:
    IniAccess() = default;
    IniAccess(const IniAccess&) = delete;
    IniAccess& operator=(const IniAccess&) = delete;
    virtual ~IniAccess() = default;

    virtual QString readString(const QString& section, const QString& key,
                               const QString& defaultValue) const = 0;
    // Throws WriteError when the file cannot be written.
    virtual void writeString(const QString& section, const QString& key, const QString& value) = 0;
    virtual void eraseSection(const QString& section) = 0;
    // Keys of a section in file order (empty when the section is absent).
    virtual QStringList readSectionKeys(const QString& section) const = 0;
    // KEY=value pairs of a section in file order, values as read.
    virtual QList<IniPair> readSectionPairs(const QString& section) const = 0;

    // Erases both sections and writes the pairs of each anew at the end of
    // the file under the other's name: first's pairs (now named second),
    // then second's pairs (now named first). Keys do not change.
    virtual void exchangeSections(const QString& first, const QString& second);

    int readInteger(const QString& section, const QString& key, int defaultValue) const;
    bool readBool(const QString& section, const QString& key, bool defaultValue) const;
    void writeInteger(const QString& section, const QString& key, int value);
    void writeBool(const QString& section, const QString& key, bool value);
};

// The integer reading of the profile functions: decimal, "0x"/"0X" or "$"
// hexadecimal; anything else (or empty) gives the default.
int parseIniInteger(const QString& text, int defaultValue);

}  // namespace orv
