// Any bytes as a Windows program: counting and taking out its icons must
// never crash, read outside the bytes or hang, and what comes out is an .ico
// file that the .ico reader takes in whole.
#include "platform/IcoReader.h"
#include "platform/IconByteReader.h"
#include "platform/PeIconReader.h"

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
    // A copy of exactly the input's length, so a read past it is caught.
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    const int count = PeIconCount(bytes);
    check(count >= 0);
    for (const int index : {0, 1, count - 1, -1, -2}) {
        const QByteArray ico = PeIconAsIco(bytes, index);
        if (ico.isEmpty())
            continue;
        check(LooksLikeIco(ico));
        const QImage image = IcoIcon(ico, 0, 16);
        check(image.isNull() || std::max(image.width(), image.height()) <= 1024);
    }
    // Read piece by piece as from a file, the same answers.
    const ViewByteSource source(bytes);
    check(PeIconCount(source) == count);
    check(PeIconAsIco(source, 0) == PeIconAsIco(bytes, 0));
    return 0;
}
