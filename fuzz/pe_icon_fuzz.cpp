// Any bytes as a Windows program: counting and taking out its icons must
// never crash, read outside the bytes or hang, and what comes out is an .ico
// file that the .ico reader takes in whole.
#include "fuzz/FuzzTarget.h"
#include "platform/IcoReader.h"
#include "platform/IconByteReader.h"
#include "platform/PeIconReader.h"

ORV_FUZZ_TARGET(bytes)
{
    using namespace orv::fuzz;
    using namespace orv::platform;
    const int count = PeIconCount(bytes);
    Check(count >= 0);
    for (const int index : {0, 1, count - 1, -1, -2}) {
        const QByteArray ico = PeIconAsIco(bytes, index);
        if (ico.isEmpty())
            continue;
        Check(LooksLikeIco(ico));
        const QImage image = IcoIcon(ico, 0, 16);
        Check(image.isNull() || std::max(image.width(), image.height()) <= 1024);
    }
    // Read piece by piece as from a file, the same answers.
    const ViewByteSource source(bytes);
    Check(PeIconCount(source) == count);
    Check(PeIconAsIco(source, 0) == PeIconAsIco(bytes, 0));
}
