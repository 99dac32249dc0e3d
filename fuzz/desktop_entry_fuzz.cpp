// Any bytes as a desktop entry: parsing never crashes or hangs, and the
// program of an Exec value is one of its arguments.
#include "fuzz/FuzzTarget.h"
#include "platform/DesktopEntry.h"

ORV_FUZZ_TARGET(bytes)
{
    using namespace orv::fuzz;
    using namespace orv::platform;
    const auto entry = ParseDesktopEntry(bytes);
    // The whole input as an Exec value too: it holds quotes and escapes the
    // entries in the seeds may not.
    const QString values[] = {entry ? entry->exec : QString(), entry ? entry->tryExec : QString(),
                              QString::fromUtf8(bytes)};
    for (const QString& exec : values) {
        const QStringList arguments = SplitExec(exec);
        for (const QString& argument : arguments)
            Check(argument.size() <= exec.size());
        const QString program = ExecProgram(exec);
        Check(program.isEmpty() || arguments.contains(program));
    }
}
