#pragma once

#include <QHash>
#include <QIcon>
#include <QImage>
#include <QList>

namespace orv {

// The bar's image list ilGrSt: 16x16 images addressed by index, shared by the
// toolbars and the shortcuts menu. An image equal to one already held gets
// the old index back, so the list holds each distinct picture once: switching
// groups all day does not make it grow, and a picture is turned into an icon
// only once.
class ImageList {
public:
    // Index of the image; -1 for a null image, which is not stored.
    int Add(const QImage& image);
    int Add(const QIcon& icon);
    QIcon At(int index) const;
    int Count() const { return icons_.size(); }
    void Clear();

private:
    QList<QIcon> icons_;
    QList<QImage> images_;
    QMultiHash<size_t, int> indexByContent_;
};

}  // namespace orv
