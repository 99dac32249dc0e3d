#pragma once

#include "app/BarImageSource.h"
#include "store/images/CachingIconService.h"

#include <QString>

namespace orv {

// The images of the base file's groups and shortcuts for one build of the
// bar: each distinct icon file is decoded once while this object lives.
class ItemImageSource final : public BarImageSource {
public:
    ItemImageSource(const IniAccess& base, platform::IconService& icons, QString defaultIconPath,
                    qreal devicePixelRatio);

    QImage GroupImage(OrvNumber group) override;
    QImage ShortcutImage(OrvNumber group, OrvNumber shortcut) override;

private:
    const IniAccess& base_;
    CachingIconService icons_;
    QString defaultIconPath_;
    qreal devicePixelRatio_;
};

}  // namespace orv
