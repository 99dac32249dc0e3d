#include "store/BaseFile.h"
#include "store/BaseFileRecords.h"
#include "store/IniFile.h"
#include "store/StoreError.h"

#include <algorithm>
#include <limits>

// The operations that renumber groups and shortcuts. Each runs as one
// transaction of the base file: it is written once at the end, or not at
// all when a step fails.

namespace orv {

namespace {

int readCount(const IniAccess& ini, const QString& key, int defaultValue)
{
    return base::boundedCount(ini.readInteger(kGroupsSection, key, defaultValue));
}

// Operations asked for a group or shortcut that is not there (a list gone
// stale, say) change nothing: their steps would lower a count or carry an
// item past it, hiding items the user still has.
bool isShortcut(const IniAccess& ini, int group, int shortcut)
{
    return shortcut >= 1 && shortcut <= readCount(ini, base::groupCountKey(group), 0);
}

bool isGroup(const IniAccess& ini, int group)
{
    return group >= 1 && group <= readCount(ini, kGroupsValueKey, 0);
}

int appendShortcut(IniAccess& ini, int group)
{
    const QString key = base::groupCountKey(group);
    // A count below zero holds no shortcut: the first appended is number 1.
    const int count = std::max(readCount(ini, key, 0), 0);
    if (count >= kMaxShortcuts)
        throw OrvError(QStringLiteral("A group can hold at most %1 shortcuts.").arg(kMaxShortcuts));
    ini.writeInteger(kGroupsSection, key, count + 1);
    return count + 1;
}

void deleteShortcut(IniAccess& ini, int group, int shortcut)
{
    const QString key = base::groupCountKey(group);
    if (readCount(ini, key, 0) < 0 || !isShortcut(ini, group, shortcut))
        return;
    base::writeShortcutRecord(ini, group, shortcut, TORVShortcut{});
    // The last copy reads the position after the last shortcut, which holds
    // nothing: the freed last position is left with empty keys and TYPE FILE.
    const int count = readCount(ini, key, 1);
    for (int i = shortcut; i <= count; ++i)
        base::writeShortcutRecord(ini, group, i, base::readShortcutRecord(ini, group, i + 1));
    ini.writeInteger(kGroupsSection, key, readCount(ini, key, 1) - 1);
}

void swapGroups(IniAccess& ini, int group)
{
    const int next = group + 1;
    // Shortcut keys do not name their group, so they move as they are.
    ini.exchangeSections(base::groupSection(group), base::groupSection(next));

    const QString countKey = base::groupCountKey(group);
    const QString nextCountKey = base::groupCountKey(next);
    const int count = ini.readInteger(kGroupsSection, countKey, 0);
    const int nextCount = ini.readInteger(kGroupsSection, nextCountKey, 0);
    ini.writeInteger(kGroupsSection, countKey, nextCount);
    ini.writeInteger(kGroupsSection, nextCountKey, count);
}

}  // namespace

OrvNumber AppendGroup(IniFile& file)
{
    int added = 0;
    file.transact([&](IniAccess& ini) {
        const int count = std::max(readCount(ini, kGroupsValueKey, 0), 0);
        if (count >= kMaxGroups)
            throw OrvError(QStringLiteral("There can be at most %1 groups.").arg(kMaxGroups));
        added = count + 1;
        ini.writeInteger(kGroupsSection, kGroupsValueKey, added);
    });
    return OrvNumber(added);
}

OrvNumber AppendShortcut(IniFile& file, OrvNumber group)
{
    int added = 0;
    file.transact([&](IniAccess& ini) { added = appendShortcut(ini, group); });
    return OrvNumber(added);
}

void DeleteShortcut(IniFile& file, OrvNumber group, OrvNumber shortcut)
{
    file.transact([&](IniAccess& ini) { deleteShortcut(ini, group, shortcut); });
}

void SwapShortcuts(IniFile& file, OrvNumber group, OrvNumber a, OrvNumber b)
{
    file.transact([&](IniAccess& ini) {
        if (!isShortcut(ini, group, a) || !isShortcut(ini, group, b))
            return;
        const TORVShortcut atA = base::readShortcutRecord(ini, group, a);
        const TORVShortcut atB = base::readShortcutRecord(ini, group, b);
        base::writeShortcutRecord(ini, group, b, atA);
        base::writeShortcutRecord(ini, group, a, atB);
    });
}

void SwapGroups(IniFile& file, OrvNumber group)
{
    file.transact([&](IniAccess& ini) {
        if (isGroup(ini, group) && isGroup(ini, group + 1))
            swapGroups(ini, group);
    });
}

void DeleteGroup(IniFile& file, OrvNumber group)
{
    file.transact([&](IniAccess& ini) {
        if (!isGroup(ini, group))
            return;
        const int count = readCount(ini, kGroupsValueKey, 0);
        ini.writeInteger(kGroupsSection, kGroupsValueKey, count - 1);
        ini.eraseSection(base::groupSection(group));
        ini.writeInteger(kGroupsSection, base::groupCountKey(group), 0);
        // Carries the emptied group up past the last one.
        for (int j = group; j <= count; ++j)
            swapGroups(ini, j);
    });
}

void ClearGroup(IniFile& file, OrvNumber group)
{
    file.transact([&](IniAccess& ini) {
        const TORVGroup record = base::readGroupRecord(ini, group);
        ini.eraseSection(base::groupSection(group));
        base::writeGroupRecord(ini, group, record);
        ini.writeString(kGroupsSection, base::groupCountKey(group), QStringLiteral("0"));
    });
}

void MoveShortcutToGroup(IniFile& file, OrvNumber group, OrvNumber shortcut, OrvNumber target)
{
    file.transact([&](IniAccess& ini) {
        if (!isShortcut(ini, group, shortcut) || !isGroup(ini, target))
            return;
        const TORVShortcut record = base::readShortcutRecord(ini, group, shortcut);
        const int position = appendShortcut(ini, target);
        base::writeShortcutRecord(ini, target, position, record);
        deleteShortcut(ini, group, shortcut);
    });
}

void AppendFileShortcuts(IniFile& file, OrvNumber group, const QList<NewFileShortcut>& files)
{
    if (files.isEmpty())
        return;
    file.transact([&](IniAccess& ini) {
        if (!isGroup(ini, group))
            throw OrvError(QStringLiteral("There is no group %1 to add the files to; nothing was added.")
                               .arg(group));
        const int count = std::max(readCount(ini, base::groupCountKey(group), 0), 0);
        const int room = kMaxShortcuts - count;
        // Refused whole: a drop cut short would leave the user to find out
        // which of the files made it.
        if (files.size() > room)
            throw OrvError(QStringLiteral("A group holds at most %1 shortcuts: this one has room for "
                                          "%2 more, the drop holds %3. Nothing was added.")
                               .arg(kMaxShortcuts)
                               .arg(room)
                               .arg(files.size()));
        for (const NewFileShortcut& added : files) {
            const int shortcut = appendShortcut(ini, group);
            const QString section = base::groupSection(group);
            ini.writeString(section, base::shortcutKey(shortcut, QStringLiteral("FILE")), added.file);
            ini.writeString(section, base::shortcutKey(shortcut, QStringLiteral("ICON")), added.file);
            ini.writeString(section, base::shortcutKey(shortcut, QStringLiteral("TYPE")), QStringLiteral("FILE"));
            ini.writeString(section, base::shortcutKey(shortcut, QStringLiteral("NAME")), added.name);
        }
    });
}

int RaiseLaunched(IniFile& file, OrvNumber group, OrvNumber shortcut)
{
    int launched = 0;
    file.transact([&](IniAccess& ini) {
        const QString key = QStringLiteral("LAUNCHED");
        launched = ReadShortcutInteger(ini, group, shortcut, key, 0);
        if (launched < std::numeric_limits<int>::max())
            ++launched;
        WriteShortcutInteger(ini, group, shortcut, key, launched);
    });
    return launched;
}

}  // namespace orv
