#include "store/IniFile.h"

#include "store/DataFile.h"
#include "store/FileLock.h"
#include "store/IniDocument.h"
#include "store/StoreError.h"

#include <QFile>
#include <QFileInfo>
#include <QScopeGuard>

#include <algorithm>
#include <cerrno>
#include <ctime>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace orv {

namespace {

// What tells one version of a file from another. Every write of ours
// renames a new inode into place and moves the modification time strictly
// forward, so a changed file never shows the same identity twice even when
// its inode number is reused. The change time covers the other writers:
// one that puts an old modification time back (a backup restored in place)
// cannot set it.
struct FileIdentity {
    bool exists = false;
    dev_t dev = 0;
    ino_t ino = 0;
    off_t size = 0;
    qint64 mtimeNs = 0;
    qint64 ctimeNs = 0;
    bool operator==(const FileIdentity&) const = default;
};

qint64 nanoseconds(const timespec& time) { return qint64(time.tv_sec) * 1'000'000'000 + time.tv_nsec; }

FileIdentity identityOf(const struct stat& st)
{
    return {true, st.st_dev, st.st_ino, st.st_size, nanoseconds(st.st_mtim), nanoseconds(st.st_ctim)};
}

qint64 nowNs()
{
    timespec now;
    ::clock_gettime(CLOCK_REALTIME, &now);
    return nanoseconds(now);
}

// File times come from a clock that advances in ticks of a few
// milliseconds: a file changed in place within the tick of our read would
// keep its identity. A copy read that close to the file's last change is
// not trusted, and is read again at the next access.
constexpr qint64 kClockTickNs = 20'000'000;

bool isRacy(const FileIdentity& identity, qint64 readStartNs)
{
    return identity.exists && std::max(identity.mtimeNs, identity.ctimeNs) >= readStartNs - kClockTickNs;
}

// A per-user file's path is never followed: a link put there is a new
// version, which the next read refuses.
FileIdentity identityOfPath(const QByteArray& path, FileOwnership ownership)
{
    struct stat st;
    if ((ownership == FileOwnership::User ? ::lstat(path.constData(), &st) : ::stat(path.constData(), &st)) != 0)
        return {};
    return identityOf(st);
}

}  // namespace

struct IniFile::Cache {
    QByteArray encodedPath;
    bool valid = false;
    bool racy = false;
    FileIdentity identity;
    std::shared_ptr<IniDocument> doc = std::make_shared<IniDocument>();
    IniDocument* active = nullptr;  // the document of a running transaction
};

IniFile::IniFile(QString fullPath, FileOwnership ownership)
    : path_(std::move(fullPath)), ownership_(ownership), cache_(std::make_unique<Cache>())
{
    cache_->encodedPath = QFile::encodeName(path_);
}

IniFile::~IniFile() = default;

const IniDocument& IniFile::current() const
{
    if (cache_->active)
        return *cache_->active;
    const QByteArray& path = cache_->encodedPath;
    const FileIdentity seen = identityOfPath(path, ownership_);
    if (cache_->valid && !cache_->racy && seen == cache_->identity)
        return *cache_->doc;
    const qint64 readStart = nowNs();
    // A copy is kept only once a whole file has been read.
    cache_->valid = false;

    // Identity from the open file itself, so it always matches what was read.
    FileIdentity identity;
    std::shared_ptr<IniDocument> doc;
    struct stat st;
    const int fd = OpenDataFile(path, path_, ownership_, st);
    if (fd >= 0) {
        const auto closeFile = qScopeGuard([fd] { ::close(fd); });
        identity = identityOf(st);
        doc = IniDocument::parse(ReadWholeFile(fd, st, path_));
    } else {
        doc = std::make_shared<IniDocument>();
    }
    cache_->doc = std::move(doc);
    cache_->identity = identity;
    cache_->valid = true;
    cache_->racy = isRacy(identity, readStart);
    return *cache_->doc;
}

QString IniFile::readString(const QString& section, const QString& key,
                            const QString& defaultValue) const
{
    return current().readString(section, key, defaultValue);
}

QStringList IniFile::readSectionKeys(const QString& section) const
{
    return current().readSectionKeys(section);
}

QList<IniPair> IniFile::readSectionPairs(const QString& section) const
{
    return current().readSectionPairs(section);
}

void IniFile::view(const std::function<void(const IniAccess&)>& reads) const
{
    if (cache_->active) {
        reads(*cache_->active);
        return;
    }
    current();
    // Held for the whole call: a write made from inside reads() replaces the
    // cached document instead of changing this one under the reader.
    const std::shared_ptr<IniDocument> doc = cache_->doc;
    reads(*doc);
}

void IniFile::writeString(const QString& section, const QString& key, const QString& value)
{
    transact([&](IniAccess& ini) { ini.writeString(section, key, value); });
}

void IniFile::eraseSection(const QString& section)
{
    transact([&](IniAccess& ini) { ini.eraseSection(section); });
}

void IniFile::exchangeSections(const QString& first, const QString& second)
{
    transact([&](IniAccess& ini) { ini.exchangeSections(first, second); });
}

void IniFile::eraseKey(const QString& section, const QString& key)
{
    transact([&](IniAccess& ini) { static_cast<IniDocument&>(ini).eraseKey(section, key); });
}

void IniFile::transact(const std::function<void(IniAccess&)>& edit)
{
    if (cache_->active) {
        edit(*cache_->active);
        return;
    }
    const QString fullPath = QFileInfo(path_).absoluteFilePath();
    FileLock lock(fullPath, ownership_);

    // The document of exactly the file now locked.
    const FileIdentity locked = identityOf(lock.fileStatus());
    if (!cache_->valid || cache_->racy || cache_->identity != locked) {
        const qint64 readStart = nowNs();
        cache_->valid = false;
        cache_->doc = IniDocument::parse(ReadWholeFile(lock.fd(), lock.fileStatus(), path_));
        cache_->identity = locked;
        cache_->valid = true;
        cache_->racy = isRacy(locked, readStart);
    } else if (cache_->doc.use_count() > 1) {
        cache_->doc = std::shared_ptr<IniDocument>(cache_->doc->clone());
    }

    IniDocument& doc = *cache_->doc;
    cache_->active = &doc;
    try {
        edit(doc);
        cache_->active = nullptr;
        if (doc.modified()) {
            QByteArray bytes;
            try {
                bytes = doc.serialize();
            } catch (const UnencodableText& e) {
                throw WriteError(path_, e.text());
            }
            const struct stat written = lock.replaceFile(bytes);
            cache_->identity = identityOf(written);
            // What we wrote is exactly what is there: every later write of
            // ours, from any process, brings a new file and a later time.
            cache_->racy = false;
            doc.markSaved();
        }
    } catch (...) {
        cache_->active = nullptr;
        cache_->valid = false;
        cache_->doc = std::make_shared<IniDocument>();
        throw;
    }
}

}  // namespace orv
