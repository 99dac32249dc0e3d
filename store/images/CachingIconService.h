#pragma once

#include "platform/IconService.h"

#include <QDateTime>
#include <QHash>

namespace orv {

// Remembers every answer of another icon service, keyed by the file's path,
// the icon asked for and the file's modification time and size, so that a
// build of the bar decodes each distinct icon file once. Make one per build:
// it never forgets, and it holds a reference to inner.
class CachingIconService final : public platform::IconService {
public:
    explicit CachingIconService(platform::IconService& inner);

    QImage ExtractIcon(const QString& file, int index, int pixelSize) override;
    QImage ExtractAssociatedIcon(const QString& file, int& index, int pixelSize) override;
    int IconCount(const QString& file) override;
    QString ResolveLinkTarget(const QString& path) override;

    // Calls passed on to the inner service so far.
    int misses() const { return misses_; }

private:
    enum class Call { Icon, Associated, Count, Link };
    struct Key {
        Call call;
        QString path;
        int index;
        int pixelSize;
        QDateTime modified;
        qint64 size;
        bool operator==(const Key&) const = default;
    };
    struct Answer {
        QImage image;
        int index = 0;
        QString text;
    };
    friend size_t qHash(const Key& key, size_t seed) noexcept;

    static Key keyFor(Call call, const QString& path, int index, int pixelSize);

    platform::IconService& inner_;
    QHash<Key, Answer> answers_;
    int misses_ = 0;
};

}  // namespace orv
