#pragma once

#include "store/DataFile.h"
#include "store/IniAccess.h"

#include <functional>
#include <memory>

namespace orv {

class IniDocument;

// One INI file on disk. Nothing is cached across changes: every read sees
// what any process wrote before it (a parsed copy is kept only while the
// file's identity, size and modification time stay the same). Every write is
// a read-modify-write under an advisory lock, written beside the file,
// flushed and renamed over it. A file that does not exist reads as empty and
// comes into being, readable by its owner only, at its first write. A file
// that cannot be read whole fails the read (ReadError); a link at the path,
// anything but a regular file and, for a per-user file, another user's file
// are refused (OrvError).
class IniFile final : public IniAccess {
public:
    explicit IniFile(QString fullPath, FileOwnership ownership = FileOwnership::User);
    ~IniFile() override;

    const QString& fileName() const { return path_; }

    QString readString(const QString& section, const QString& key,
                       const QString& defaultValue) const override;
    void writeString(const QString& section, const QString& key, const QString& value) override;
    void eraseSection(const QString& section) override;
    void eraseKey(const QString& section, const QString& key);
    void exchangeSections(const QString& first, const QString& second) override;
    QStringList readSectionKeys(const QString& section) const override;
    QList<IniPair> readSectionPairs(const QString& section) const override;

    // Runs several reads and writes as one atomic update of the file: under
    // the lock, on a fresh copy of the file; the file is replaced once at the
    // end, or left untouched when edit throws.
    void transact(const std::function<void(IniAccess&)>& edit);

    // Runs many reads on one copy of the file, checked once at the start:
    // for scans over the whole file (every shortcut's hot key, say) that
    // would otherwise check the file at each read.
    void view(const std::function<void(const IniAccess&)>& reads) const;

private:
    struct Cache;
    const IniDocument& current() const;

    QString path_;
    FileOwnership ownership_;
    std::unique_ptr<Cache> cache_;
};

}  // namespace orv
