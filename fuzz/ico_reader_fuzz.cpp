// Any bytes as an .ico file: its pictures lie inside the bytes, choosing and
// decoding one never crashes or hangs, and a decoded picture is the size
// its header claims.
#include "fuzz/FuzzTarget.h"
#include "platform/IcoReader.h"

ORV_FUZZ_TARGET(bytes)
{
    using namespace orv::fuzz;
    using namespace orv::platform;
    const QList<QList<IcoFrame>> icons = ReadIcoIcons(bytes);
    for (const QList<IcoFrame>& icon : icons) {
        Check(!icon.isEmpty());
        for (const IcoFrame& frame : icon) {
            Check(frame.offset >= 0 && frame.size > 0 && frame.offset + frame.size <= bytes.size());
            Check(frame.width >= 1 && frame.width <= 1024 && frame.height >= 1 && frame.height <= 1024);
        }
    }
    for (const int index : {0, 1}) {
        for (const int pixelSize : {16, 48}) {
            const QImage image = IcoIcon(bytes, index, pixelSize);
            Check(image.isNull() || index < icons.size());
            if (!image.isNull()) {
                const QList<IcoFrame>& icon = icons.at(index);
                Check(std::any_of(icon.cbegin(), icon.cend(), [&](const IcoFrame& frame) {
                    return image.size() == QSize(frame.width, frame.height);
                }));
            }
        }
    }
}
