#pragma once

#include "store/BaseFile.h"

namespace orv {

// The accessors with plain int numbers, for the store operations: their
// loops reach position 128 (one past the last), which no OrvNumber holds.
namespace base {
QString groupSection(int group);
QString shortcutKey(int shortcut, const QString& keyWord);
QString groupCountKey(int group);
// A count as stored, bounded to what an OrvNumber holds.
int boundedCount(int count);
TORVShortcut readShortcutRecord(const IniAccess& ini, int group, int shortcut);
void writeShortcutRecord(IniAccess& ini, int group, int shortcut, const TORVShortcut& record);
TORVGroup readGroupRecord(const IniAccess& ini, int group);
void writeGroupRecord(IniAccess& ini, int group, const TORVGroup& record);
}  // namespace base

}  // namespace orv
