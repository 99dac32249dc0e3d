/*
 * Memoises all four icon-service calls in one hash. keyFor builds a key from the call kind, its
 * arguments and the file's current time and size; a hit returns the stored answer, and a miss asks
 * the inner service, counts the miss and stores the result. One Answer serves every call, each
 * filling only its own field.
 */
#include "store/images/CachingIconService.h"

#include <QFileInfo>
#include <QHashFunctions>

namespace orv {

size_t qHash(const CachingIconService::Key& key, size_t seed) noexcept
{
    // Hashes every field that the defaulted operator== compares, the time as milliseconds.
    return qHashMulti(seed, static_cast<int>(key.call), key.path, key.index, key.pixelSize,
                      key.modified.toMSecsSinceEpoch(), key.size);
}

CachingIconService::CachingIconService(platform::IconService& inner) : inner_(inner) {}

CachingIconService::Key CachingIconService::keyFor(Call call, const QString& path, int index,
                                                   int pixelSize)
{
    const QFileInfo info(path);
    // QFileInfo is read on each call, so a file changed between calls gets a new key and is asked
    // again; a missing file gives a null time and size 0.
    return Key{call, path, index, pixelSize, info.lastModified(), info.size()};
}

QImage CachingIconService::ExtractIcon(const QString& file, int index, int pixelSize)
{
    const Key key = keyFor(Call::Icon, file, index, pixelSize);
    if (const auto found = answers_.constFind(key); found != answers_.cend())
        return found->image;
    ++misses_;
    return answers_.insert(key, Answer{inner_.ExtractIcon(file, index, pixelSize), index, {}})
        ->image;
}

QImage CachingIconService::ExtractAssociatedIcon(const QString& file, int& index, int pixelSize)
{
    const Key key = keyFor(Call::Associated, file, index, pixelSize);
    if (const auto found = answers_.constFind(key); found != answers_.cend()) {
        // The associated call also sets index, so a hit hands back the index the inner service
        // chose on the first call.
        index = found->index;
        return found->image;
    }
    ++misses_;
    Answer answer;
    answer.image = inner_.ExtractAssociatedIcon(file, index, pixelSize);
    answer.index = index;
    answers_.insert(key, answer);
    return answer.image;
}

int CachingIconService::IconCount(const QString& file)
{
    const Key key = keyFor(Call::Count, file, 0, 0);
    if (const auto found = answers_.constFind(key); found != answers_.cend())
        return found->index;
    ++misses_;
    return answers_.insert(key, Answer{{}, inner_.IconCount(file), {}})->index;
}

QString CachingIconService::ResolveLinkTarget(const QString& path)
{
    const Key key = keyFor(Call::Link, path, 0, 0);
    if (const auto found = answers_.constFind(key); found != answers_.cend())
        return found->text;
    ++misses_;
    return answers_.insert(key, Answer{{}, 0, inner_.ResolveLinkTarget(path)})->text;
}

}  // namespace orv
