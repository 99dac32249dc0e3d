/*
 * Turns launch-count texts into numbers and orders shortcut numbers by them.
 */
#include "app/ModeTwoOrder.h"

#include <algorithm>
#include <utility>

namespace orv {

QList<OrvNumber> ModeTwoOrder(const QList<LaunchCountEntry>& entries, bool usableRight)
{
    QList<std::pair<qint64, OrvNumber>> ranked;
    ranked.reserve(entries.size());
    for (const LaunchCountEntry& entry : entries) {
        bool ok = false;
        // Surrounding spaces are trimmed before parsing, so " 12 " counts as 12. A failed parse
        // gives 0.
        const qint64 count = entry.launched.trimmed().toLongLong(&ok);
        ranked.append({ok ? count : 0, entry.shortcut});
    }
    // Pairs compare count first, then shortcut number. Reversing flips both keys together, giving
    // the exact mirror.
    std::sort(ranked.begin(), ranked.end());
    if (!usableRight)
        std::reverse(ranked.begin(), ranked.end());

    QList<OrvNumber> order;
    order.reserve(ranked.size());
    for (const auto& [count, shortcut] : ranked)
        order.append(shortcut);
    return order;
}

}  // namespace orv
