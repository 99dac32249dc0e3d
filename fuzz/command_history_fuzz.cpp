// The command history file's reader: any bytes give a list of entries that
// write back and read again as the same list, one line per entry, and
// trimming keeps the newest.
#include "fuzz/FuzzTarget.h"
#include "store/CommandHistory.h"

ORV_FUZZ_TARGET(bytes)
{
    using orv::fuzz::Check;
    const QStringList entries = orv::ParseCommandHistory(bytes.toByteArray());
    const QByteArray written = orv::FormatCommandHistory(entries);
    Check(orv::ParseCommandHistory(written) == entries);
    Check(written.count("\r\n") == entries.size());
    const int keep = bytes.isEmpty() ? 0 : quint8(bytes.front()) % 8;
    const QStringList trimmed = orv::TrimCommandHistory(entries, keep);
    Check(trimmed.size() == qMin<qsizetype>(keep, entries.size()) &&
          (trimmed.isEmpty() || trimmed.last() == entries.last()));
}
