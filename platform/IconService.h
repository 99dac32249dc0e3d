#pragma once

#include <QImage>
#include <QString>

namespace orv::platform {

// Icons of files and the targets of links, the way the desktop shows them.
// Every call looks at the file system afresh; a file that holds nothing
// usable gives a null image, never an error.
class IconService {
public:
    IconService() = default;
    IconService(const IconService&) = delete;
    IconService& operator=(const IconService&) = delete;
    virtual ~IconService() = default;

    // Icon number index (0-based) held in file: one of the icons of an .ico
    // file or of a program's icon resources (a negative index names the
    // resource number -index), the picture of an image file (index 0 only),
    // the Icon of a desktop entry (index 0 only), or for a theme icon name
    // (IsThemeIconName) the desktop theme's icon (index 0 only). pixelSize is the size in
    // device pixels the caller will draw at: of the pictures an icon has, the
    // smallest one at least that large is taken (else the largest), and
    // returned no larger than pixelSize on either side. Null when file holds
    // no such icon.
    virtual QImage ExtractIcon(const QString& file, int index, int pixelSize) = 0;

    // The icon that stands for file: its own icon number index when it has
    // one, else the icon of its type (a folder's for a folder), in which case
    // index becomes the number of that icon (0). Sized as by ExtractIcon.
    // Null when there is none.
    virtual QImage ExtractAssociatedIcon(const QString& file, int& index, int pixelSize) = 0;

    // How many icons ExtractIcon can take out of file (0 when none).
    virtual int IconCount(const QString& file) = 0;

    // The file a link at path leads to: a symbolic link's final target, the
    // program a desktop entry runs, or the local file a desktop link names.
    // Empty when path is not a link or its target cannot be found.
    virtual QString ResolveLinkTarget(const QString& path) = 0;
};

}  // namespace orv::platform
