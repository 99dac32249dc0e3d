#pragma once

#include "platform/IconService.h"

#include <QMimeDatabase>

namespace orv::platform {

// Icons the way a freedesktop desktop shows them: pictures out of .ico
// files, Windows programs and image files, desktop entries' Icon, and the
// icon theme's icon of a file's type. Desktop entries and symbolic links are
// the links. Needs no X server, but a QGuiApplication.
class FreedesktopIconService final : public IconService {
public:
    QImage ExtractIcon(const QString& file, int index, int pixelSize) override;
    QImage ExtractAssociatedIcon(const QString& file, int& index, int pixelSize) override;
    int IconCount(const QString& file) override;
    QString ResolveLinkTarget(const QString& path) override;

private:
    QMimeDatabase mimeTypes_;
};

}  // namespace orv::platform
