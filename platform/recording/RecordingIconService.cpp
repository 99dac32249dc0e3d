/*
 * Serves as an icon-lookup double. The set* methods fill three hash tables. Each IconService call
 * appends one text line to calls_, stores pixelSize where it is given, and answers from those
 * tables. When nothing was set, it returns a null image, an empty string or a zero count.
 */
#include "platform/recording/RecordingIconService.h"

#include <algorithm>

namespace orv::platform {

void RecordingIconService::setIcon(const QString& file, int index, const QImage& image)
{
    icons_.insert({file, index}, image);
}

void RecordingIconService::setAssociatedIcon(const QString& file, const QImage& image,
                                             int resultIndex)
{
    associated_.insert(file, {image, resultIndex});
}

void RecordingIconService::setLinkTarget(const QString& path, const QString& target)
{
    links_.insert(path, target);
}

QImage RecordingIconService::ExtractIcon(const QString& file, int index, int pixelSize)
{
    calls_ << QStringLiteral("ExtractIcon %1 %2").arg(file).arg(index);
    lastPixelSize_ = pixelSize;
    return icons_.value({file, index});
}

QImage RecordingIconService::ExtractAssociatedIcon(const QString& file, int& index,
                                                   int pixelSize)
{
    calls_ << QStringLiteral("ExtractAssociatedIcon %1 %2").arg(file).arg(index);
    lastPixelSize_ = pixelSize;
    const auto found = associated_.constFind(file);
    if (found == associated_.cend())
        return {};
    // Only a found entry overwrites index; on a miss the caller's index stays as it was passed in.
    index = found->second;
    return found->first;
}

int RecordingIconService::IconCount(const QString& file)
{
    calls_ << QStringLiteral("IconCount %1").arg(file);
    int count = 0;
    // The count is one past the highest index set for the file. For example, icons set at 0 and 3
    // give 4, even though 1 and 2 answer with null images; a file with none gives 0.
    for (auto it = icons_.cbegin(); it != icons_.cend(); ++it) {
        if (it.key().first == file)
            count = std::max(count, it.key().second + 1);
    }
    return count;
}

QString RecordingIconService::ResolveLinkTarget(const QString& path)
{
    calls_ << QStringLiteral("ResolveLinkTarget %1").arg(path);
    return links_.value(path);
}

}  // namespace orv::platform
