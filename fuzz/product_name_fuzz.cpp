// Any bytes as a Windows program's version resource or a desktop entry:
// reading must never crash, hang or read outside the bytes, and a name
// found is text of bounded length.
#include "platform/DesktopEntryName.h"
#include "platform/PeVersionReader.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace orv::platform;
    const QByteArrayView bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    // A name is read from one bounded version block.
    if (PeProductName(bytes).size() > 64 * 1024)
        std::abort();
    DesktopEntryName(bytes, QStringLiteral("ru_RU.UTF-8"));
    return 0;
}
