/*
 * Binds the base file, a caching wrapper around the given icon service, the default icon path and
 * the pixel ratio once. It then hands each group or shortcut image request to the free functions
 * with them.
 */
#include "app/ItemImageSource.h"

#include "store/images/ItemImages.h"

namespace orv {

ItemImageSource::ItemImageSource(const IniAccess& base, platform::IconService& icons,
                                 QString defaultIconPath, qreal devicePixelRatio)
    : base_(base), icons_(icons), defaultIconPath_(std::move(defaultIconPath)),
      devicePixelRatio_(devicePixelRatio)
{
}

QImage ItemImageSource::GroupImage(OrvNumber group)
{
    return orv::GroupImage(base_, icons_, defaultIconPath_, group, devicePixelRatio_);
}

QImage ItemImageSource::ShortcutImage(OrvNumber group, OrvNumber shortcut)
{
    return orv::ShortcutImage(base_, icons_, defaultIconPath_, group, shortcut, devicePixelRatio_);
}

}  // namespace orv
