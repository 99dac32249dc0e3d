// Any bytes as an .ico file: its pictures lie inside the bytes, choosing and
// decoding one never crashes or hangs, and a decoded picture is the size
// its header claims.
#include "platform/IcoReader.h"

#include <cstdint>
#include <cstdlib>

namespace {

void check(bool condition)
{
    if (!condition)
        std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace orv::platform;
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    const QList<QList<IcoFrame>> icons = ReadIcoIcons(bytes);
    for (const QList<IcoFrame>& icon : icons) {
        check(!icon.isEmpty());
        for (const IcoFrame& frame : icon) {
            check(frame.offset >= 0 && frame.size > 0 && frame.offset + frame.size <= bytes.size());
            check(frame.width >= 1 && frame.width <= 1024 && frame.height >= 1 && frame.height <= 1024);
        }
    }
    for (const int index : {0, 1}) {
        for (const int pixelSize : {16, 48}) {
            const QImage image = IcoIcon(bytes, index, pixelSize);
            check(image.isNull() || index < icons.size());
            if (!image.isNull()) {
                const QList<IcoFrame>& icon = icons.at(index);
                check(std::any_of(icon.cbegin(), icon.cend(), [&](const IcoFrame& frame) {
                    return image.size() == QSize(frame.width, frame.height);
                }));
            }
        }
    }
    return 0;
}
