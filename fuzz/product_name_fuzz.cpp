// Any bytes as a Windows program's version resource or a desktop entry:
// reading must never crash, hang or read outside the bytes, and a name
// found is text of bounded length.
#include "fuzz/FuzzTarget.h"
#include "platform/DesktopEntryName.h"
#include "platform/PeVersionReader.h"

ORV_FUZZ_TARGET(bytes)
{
    using namespace orv::platform;
    // A name is read from one bounded version block.
    orv::fuzz::Check(PeProductName(bytes).size() <= 64 * 1024);
    DesktopEntryName(bytes, QStringLiteral("ru_RU.UTF-8"));
}
