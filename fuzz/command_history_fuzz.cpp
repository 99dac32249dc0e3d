// The command history file's reader: any bytes give a list of entries that
// write back and read again as the same list, one line per entry, and
// trimming keeps the newest.
#include "store/CommandHistory.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    const QStringList entries = orv::ParseCommandHistory(bytes);
    const QByteArray written = orv::FormatCommandHistory(entries);
    if (orv::ParseCommandHistory(written) != entries)
        std::abort();
    if (written.count("\r\n") != entries.size())
        std::abort();
    const int keep = size > 0 ? data[0] % 8 : 0;
    const QStringList trimmed = orv::TrimCommandHistory(entries, keep);
    if (trimmed.size() != qMin<qsizetype>(keep, entries.size()) ||
        (!trimmed.isEmpty() && trimmed.last() != entries.last()))
        std::abort();
    return 0;
}
