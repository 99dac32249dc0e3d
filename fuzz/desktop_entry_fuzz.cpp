// Any bytes as a desktop entry: parsing never crashes or hangs, and the
// program of an Exec value is one of its arguments.
#include "platform/DesktopEntry.h"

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
    const QByteArrayView bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    const auto entry = ParseDesktopEntry(bytes);
    // The whole input as an Exec value too: it holds quotes and escapes the
    // entries in the seeds may not.
    const QString values[] = {entry ? entry->exec : QString(), entry ? entry->tryExec : QString(),
                              QString::fromUtf8(bytes)};
    for (const QString& exec : values) {
        const QStringList arguments = SplitExec(exec);
        for (const QString& argument : arguments)
            check(argument.size() <= exec.size());
        const QString program = ExecProgram(exec);
        check(program.isEmpty() || arguments.contains(program));
    }
    return 0;
}
