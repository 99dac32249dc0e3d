/*
 * Keeps icons in a list and their source images in a parallel list, so one index addresses both.
 * Before adding an image it looks the image up by a hash of its size, pixel ratio and bytes.
 */
#include "app/ImageList.h"

#include <QPixmap>

namespace orv {

namespace {
size_t ContentHash(const QImage& image)
{
    return qHashMulti(0, image.width(), image.height(), image.devicePixelRatio(),
                      qHashBits(image.constBits(), size_t(image.sizeInBytes())));
}
}  // namespace

int ImageList::Add(const QImage& image)
{
    if (image.isNull())
        return -1;
    const size_t hash = ContentHash(image);
    // One hash may map to several indices. Each candidate is compared pixel for pixel, so a hash
    // collision never hands back another picture's index.
    for (auto it = indexByContent_.constFind(hash); it != indexByContent_.cend() && it.key() == hash;
         ++it) {
        if (images_.at(*it) == image)
            return *it;
    }
    images_.append(image);
    icons_.append(QIcon(QPixmap::fromImage(image)));
    indexByContent_.insert(hash, icons_.size() - 1);
    return icons_.size() - 1;
}

int ImageList::Add(const QIcon& icon)
{
    if (icon.isNull())
        return -1;
    // The empty image keeps both lists the same length. The icon is not entered in the hash, so
    // the same icon added twice gets two indices.
    images_.append(QImage());
    icons_.append(icon);
    return icons_.size() - 1;
}

QIcon ImageList::At(int index) const
{
    return index >= 0 && index < icons_.size() ? icons_.at(index) : QIcon();
}

void ImageList::Clear()
{
    icons_.clear();
    images_.clear();
    indexByContent_.clear();
}

}  // namespace orv
