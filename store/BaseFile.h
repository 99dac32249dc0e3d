#pragma once

#include "store/IniAccess.h"

#include <QString>

#include <cstdint>

namespace orv {

class IniFile;

// Group and shortcut numbers: 1-based, signed 8-bit.
using OrvNumber = std::int8_t;
inline constexpr int kMaxGroups = 127;
inline constexpr int kMaxShortcuts = 127;

// One shortcut's 24 values as they stand in the file.
struct TORVShortcut {
    QString File, Command, Parameters, Dir, Visible, Action, Status, CD, Icon, IconNumber,
        HotKey, Launched, Type, CType, Name, Wait, URL, Param1, MailTo, MailCopy, MailBCopy,
        MailBody, MailSubj, TextToSend;
    bool operator==(const TORVShortcut&) const = default;
};

// One group's five values and its count as they stand in the file.
struct TORVGroup {
    QString GroupName, GroupVisible, GroupType, GroupIcon, GroupIconNumber, Shortcuts;
    bool operator==(const TORVGroup&) const = default;
};

// Section and key names.
QString GroupSection(OrvNumber group);                    // "GROUP<n>"
QString ShortcutKey(OrvNumber shortcut, const QString& keyWord);  // "SHORTCUT<m><word>"
QString GroupCountKey(OrvNumber group);                   // "GROUP<n>SHORTCUTS"
inline const QString kGroupsSection = QStringLiteral("GROUPS");
inline const QString kGroupsValueKey = QStringLiteral("GROUPSVALUE");

// Accessors: exactly one read or write of the base file each.
QString ReadShortcutString(const IniAccess& base, OrvNumber group, OrvNumber shortcut,
                           const QString& keyWord, const QString& defaultValue);
int ReadShortcutInteger(const IniAccess& base, OrvNumber group, OrvNumber shortcut,
                        const QString& keyWord, int defaultValue);
bool ReadShortcutBool(const IniAccess& base, OrvNumber group, OrvNumber shortcut,
                      const QString& keyWord, bool defaultValue);
void WriteShortcutString(IniAccess& base, OrvNumber group, OrvNumber shortcut,
                         const QString& keyWord, const QString& value);
void WriteShortcutInteger(IniAccess& base, OrvNumber group, OrvNumber shortcut,
                          const QString& keyWord, int value);
void WriteShortcutBool(IniAccess& base, OrvNumber group, OrvNumber shortcut,
                       const QString& keyWord, bool value);
QString ReadGroupString(const IniAccess& base, OrvNumber group, const QString& key,
                        const QString& defaultValue);
int ReadGroupInteger(const IniAccess& base, OrvNumber group, const QString& key, int defaultValue);
bool ReadGroupBool(const IniAccess& base, OrvNumber group, const QString& key, bool defaultValue);
void WriteGroupString(IniAccess& base, OrvNumber group, const QString& key, const QString& value);

// G and S(n) as the bar reads them (default 0).
int GroupCount(const IniAccess& base);
int ShortcutCount(const IniAccess& base, OrvNumber group, int defaultValue = 0);

TORVShortcut ReadShortcutRecord(const IniAccess& base, OrvNumber group, OrvNumber shortcut);
void WriteShortcutRecord(IniAccess& base, OrvNumber group, OrvNumber shortcut,
                         const TORVShortcut& record);
TORVGroup ReadGroupRecord(const IniAccess& base, OrvNumber group);
void WriteGroupRecord(IniAccess& base, OrvNumber group, const TORVGroup& record);

// Store operations, each one atomic update of the file. Appending a 128th
// group or shortcut throws OrvError and writes nothing. A group or shortcut
// number outside 1..G or 1..S(n) (the target group too) changes nothing.
OrvNumber AppendGroup(IniFile& base);
OrvNumber AppendShortcut(IniFile& base, OrvNumber group);
void DeleteShortcut(IniFile& base, OrvNumber group, OrvNumber shortcut);
void SwapShortcuts(IniFile& base, OrvNumber group, OrvNumber a, OrvNumber b);
void SwapGroups(IniFile& base, OrvNumber group);
void DeleteGroup(IniFile& base, OrvNumber group);
void ClearGroup(IniFile& base, OrvNumber group);
void MoveShortcutToGroup(IniFile& base, OrvNumber group, OrvNumber shortcut, OrvNumber target);

// A file or folder to add as a shortcut: its path ("FILE" and "ICON") and
// its "NAME"; "TYPE" is "FILE".
struct NewFileShortcut {
    QString file;
    QString name;
    bool operator==(const NewFileShortcut&) const = default;
};
// Appends the files as the next shortcuts of group, in order, as one atomic
// update. A group that is not there, or that has no room for all of them,
// throws OrvError and nothing is written.
void AppendFileShortcuts(IniFile& base, OrvNumber group, const QList<NewFileShortcut>& files);

// Raises the shortcut's "LAUNCHED" by one as one locked update, so a second
// process raising it at the same moment loses no count. Returns the new count.
int RaiseLaunched(IniFile& base, OrvNumber group, OrvNumber shortcut);

}  // namespace orv
