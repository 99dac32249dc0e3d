/*
 * Maps the base file's groups and shortcuts onto INI sections and keys: group n is section
 * "GROUP<n>", shortcut m's values are keys "SHORTCUT<m><word>" in it, and each group's count is
 * "GROUP<n>SHORTCUTS" in the "GROUPS" section. The base namespace does the work on plain ints, and
 * the OrvNumber functions at the end forward to it. Whole records go through tables pairing key
 * words with member pointers, run inside one IniFile transaction or view when the IniAccess is an
 * IniFile, and as separate calls otherwise.
 */
#include "store/BaseFile.h"

#include "store/BaseFileRecords.h"
#include "store/IniFile.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <iterator>

namespace orv {

namespace {

using ShortcutField = QString TORVShortcut::*;
// Pairs a key word with the member it fills, so one loop serves all 24 fields in either direction.
struct ShortcutKeyWord {
    const char* word;
    ShortcutField field;
};

// Read in the order of the record's fields...
constexpr std::array<ShortcutKeyWord, 24> kReadOrder{{
    {"FILE", &TORVShortcut::File},         {"COMMAND", &TORVShortcut::Command},
    {"PARAMETERS", &TORVShortcut::Parameters}, {"DIR", &TORVShortcut::Dir},
    {"VISIBLE", &TORVShortcut::Visible},   {"ACTION", &TORVShortcut::Action},
    {"STATUS", &TORVShortcut::Status},     {"CD", &TORVShortcut::CD},
    {"ICON", &TORVShortcut::Icon},         {"ICONNUMBER", &TORVShortcut::IconNumber},
    {"HOTKEY", &TORVShortcut::HotKey},     {"LAUNCHED", &TORVShortcut::Launched},
    {"TYPE", &TORVShortcut::Type},         {"CTYPE", &TORVShortcut::CType},
    {"NAME", &TORVShortcut::Name},         {"WAIT", &TORVShortcut::Wait},
    {"URL", &TORVShortcut::URL},           {"PARAM1", &TORVShortcut::Param1},
    {"MAILTO", &TORVShortcut::MailTo},     {"MAILCOPY", &TORVShortcut::MailCopy},
    {"MAILBCOPY", &TORVShortcut::MailBCopy}, {"MAILBODY", &TORVShortcut::MailBody},
    {"MAILSUBJ", &TORVShortcut::MailSubj}, {"TEXTTOSEND", &TORVShortcut::TextToSend},
}};

// ...and written in this one, "CTYPE" last, as files already on disk have it.
constexpr std::array<ShortcutKeyWord, 24> kWriteOrder{{
    {"FILE", &TORVShortcut::File},         {"COMMAND", &TORVShortcut::Command},
    {"PARAMETERS", &TORVShortcut::Parameters}, {"DIR", &TORVShortcut::Dir},
    {"VISIBLE", &TORVShortcut::Visible},   {"ACTION", &TORVShortcut::Action},
    {"STATUS", &TORVShortcut::Status},     {"CD", &TORVShortcut::CD},
    {"ICON", &TORVShortcut::Icon},         {"ICONNUMBER", &TORVShortcut::IconNumber},
    {"HOTKEY", &TORVShortcut::HotKey},     {"LAUNCHED", &TORVShortcut::Launched},
    {"TYPE", &TORVShortcut::Type},         {"NAME", &TORVShortcut::Name},
    {"WAIT", &TORVShortcut::Wait},         {"URL", &TORVShortcut::URL},
    {"PARAM1", &TORVShortcut::Param1},     {"MAILTO", &TORVShortcut::MailTo},
    {"MAILCOPY", &TORVShortcut::MailCopy}, {"MAILBCOPY", &TORVShortcut::MailBCopy},
    {"MAILBODY", &TORVShortcut::MailBody}, {"MAILSUBJ", &TORVShortcut::MailSubj},
    {"TEXTTOSEND", &TORVShortcut::TextToSend}, {"CTYPE", &TORVShortcut::CType},
}};

using GroupField = QString TORVGroup::*;
// Group keys carry no shortcut prefix: "GROUPNAME" stands directly in section "GROUP<n>".
constexpr std::array<std::pair<const char*, GroupField>, 5> kGroupKeys{{
    {"GROUPNAME", &TORVGroup::GroupName},
    {"GROUPVISIBLE", &TORVGroup::GroupVisible},
    {"GROUPTYPE", &TORVGroup::GroupType},
    {"GROUPICON", &TORVGroup::GroupIcon},
    {"GROUPICONNUMBER", &TORVGroup::GroupIconNumber},
}};

// A record goes to or comes from the file in one step: through an IniFile
// as one atomic update (or one consistent read), so no reader ever sees a
// shortcut half written.
void editAtOnce(IniAccess& ini, const std::function<void(IniAccess&)>& edit)
{
    // Only an IniFile gets the single transaction; any other IniAccess receives the writes one by
    // one.
    if (auto* file = dynamic_cast<IniFile*>(&ini))
        file->transact(edit);
    else
        edit(ini);
}

// Same choice for reads: view for an IniFile, plain calls otherwise.
void readAtOnce(const IniAccess& ini, const std::function<void(const IniAccess&)>& reads)
{
    if (const auto* file = dynamic_cast<const IniFile*>(&ini))
        file->view(reads);
    else
        reads(ini);
}

}  // namespace

namespace base {

// Names are built for every single read, thousands per scan of the base:
// in one allocation.
QString numbered(QLatin1StringView prefix, int number, QStringView suffix)
{
    // Sixteen characters hold any int, whose longest form "-2147483648" has eleven; to_chars
    // writes no terminator, hence the length from ptr.
    char digits[16];
    const auto end = std::to_chars(std::begin(digits), std::end(digits), number).ptr;
    const auto digitCount = qsizetype(end - digits);
    // Uninitialized is fine because the three copies below fill every character. Example: prefix
    // "SHORTCUT", number 12, suffix "NAME" gives 8 + 2 + 4 = 14 characters, "SHORTCUT12NAME"; a
    // negative number keeps its sign, as in "GROUP-3".
    QString name(prefix.size() + digitCount + suffix.size(), Qt::Uninitialized);
    QChar* out = name.data();
    for (char c : prefix)
        *out++ = QLatin1Char(c);
    for (qsizetype i = 0; i < digitCount; ++i)
        *out++ = QLatin1Char(digits[i]);
    std::copy(suffix.begin(), suffix.end(), out);
    return name;
}

QString groupSection(int group)
{
    // Every name a group number can give (and the one past the last),
    // made once and then shared.
    static const auto names = [] {
        // Index n + 128 maps -128..128 onto 0..256.
        std::array<QString, 257> all;
        for (int n = -128; n <= 128; ++n)
            all[std::size_t(n + 128)] = numbered(QLatin1StringView("GROUP"), n, {});
        return all;
    }();
    // Every OrvNumber falls in this range, so the OrvNumber callers always get a table entry; only
    // the int callers in base can reach the fallback.
    if (group >= -128 && group <= 128)
        return names[std::size_t(group + 128)];
    return numbered(QLatin1StringView("GROUP"), group, {});
}

QString shortcutKey(int shortcut, const QString& keyWord)
{
    return numbered(QLatin1StringView("SHORTCUT"), shortcut, keyWord);
}

QString groupCountKey(int group) { return numbered(QLatin1StringView("GROUP"), group, u"SHORTCUTS"); }

// Keeps a stored count inside OrvNumber's range whatever the file holds: 300 becomes 127 and -500
// becomes -128.
int boundedCount(int count) { return std::clamp(count, -128, 127); }

TORVShortcut readShortcutRecord(const IniAccess& ini, int group, int shortcut)
{
    TORVShortcut record;
    const QString section = groupSection(group);
    readAtOnce(ini, [&](const IniAccess& in) {
        for (const auto& [word, field] : kReadOrder) {
            const QString keyWord = QLatin1StringView(word);
            // A shortcut without a "TYPE" key reads as type "FILE"; every other missing field
            // reads as an empty string.
            const QString fallback = keyWord == u"TYPE" ? QStringLiteral("FILE") : QString();
            record.*field = in.readString(section, shortcutKey(shortcut, keyWord), fallback);
        }
    });
    return record;
}

void writeShortcutRecord(IniAccess& ini, int group, int shortcut, const TORVShortcut& record)
{
    const QString section = groupSection(group);
    editAtOnce(ini, [&](IniAccess& out) {
        // Every one of the 24 keys is written, empty fields included.
        for (const auto& [word, field] : kWriteOrder)
            out.writeString(section, shortcutKey(shortcut, QLatin1StringView(word)), record.*field);
    });
}

TORVGroup readGroupRecord(const IniAccess& ini, int group)
{
    TORVGroup record;
    const QString section = groupSection(group);
    readAtOnce(ini, [&](const IniAccess& in) {
        for (const auto& [key, field] : kGroupKeys)
            record.*field = in.readString(section, QLatin1StringView(key), QString());
        // The count lives in the "GROUPS" section, not the group's own, and is kept as the file's
        // text with "0" when absent.
        record.Shortcuts = in.readString(kGroupsSection, groupCountKey(group), QStringLiteral("0"));
    });
    return record;
}

void writeGroupRecord(IniAccess& ini, int group, const TORVGroup& record)
{
    const QString section = groupSection(group);
    editAtOnce(ini, [&](IniAccess& out) {
        for (const auto& [key, field] : kGroupKeys)
            out.writeString(section, QLatin1StringView(key), record.*field);
        // The count is written as the record's text, unchecked.
        out.writeString(kGroupsSection, groupCountKey(group), record.Shortcuts);
    });
}

}  // namespace base

// The OrvNumber wrappers widen to int and add nothing else; the single-value accessors below each
// make one call outside any transaction.
QString GroupSection(OrvNumber group) { return base::groupSection(group); }
QString ShortcutKey(OrvNumber shortcut, const QString& keyWord) { return base::shortcutKey(shortcut, keyWord); }
QString GroupCountKey(OrvNumber group) { return base::groupCountKey(group); }

QString ReadShortcutString(const IniAccess& ini, OrvNumber group, OrvNumber shortcut,
                           const QString& keyWord, const QString& defaultValue)
{
    return ini.readString(GroupSection(group), ShortcutKey(shortcut, keyWord), defaultValue);
}

int ReadShortcutInteger(const IniAccess& ini, OrvNumber group, OrvNumber shortcut,
                        const QString& keyWord, int defaultValue)
{
    return ini.readInteger(GroupSection(group), ShortcutKey(shortcut, keyWord), defaultValue);
}

bool ReadShortcutBool(const IniAccess& ini, OrvNumber group, OrvNumber shortcut,
                      const QString& keyWord, bool defaultValue)
{
    return ini.readBool(GroupSection(group), ShortcutKey(shortcut, keyWord), defaultValue);
}

void WriteShortcutString(IniAccess& ini, OrvNumber group, OrvNumber shortcut,
                         const QString& keyWord, const QString& value)
{
    ini.writeString(GroupSection(group), ShortcutKey(shortcut, keyWord), value);
}

void WriteShortcutInteger(IniAccess& ini, OrvNumber group, OrvNumber shortcut,
                          const QString& keyWord, int value)
{
    ini.writeInteger(GroupSection(group), ShortcutKey(shortcut, keyWord), value);
}

void WriteShortcutBool(IniAccess& ini, OrvNumber group, OrvNumber shortcut,
                       const QString& keyWord, bool value)
{
    ini.writeBool(GroupSection(group), ShortcutKey(shortcut, keyWord), value);
}

QString ReadGroupString(const IniAccess& ini, OrvNumber group, const QString& key,
                        const QString& defaultValue)
{
    return ini.readString(GroupSection(group), key, defaultValue);
}

int ReadGroupInteger(const IniAccess& ini, OrvNumber group, const QString& key, int defaultValue)
{
    return ini.readInteger(GroupSection(group), key, defaultValue);
}

bool ReadGroupBool(const IniAccess& ini, OrvNumber group, const QString& key, bool defaultValue)
{
    return ini.readBool(GroupSection(group), key, defaultValue);
}

void WriteGroupString(IniAccess& ini, OrvNumber group, const QString& key, const QString& value)
{
    ini.writeString(GroupSection(group), key, value);
}

int GroupCount(const IniAccess& ini)
{
    // "GROUPSVALUE" in "GROUPS", 0 when absent, then clamped like every count.
    return base::boundedCount(ini.readInteger(kGroupsSection, kGroupsValueKey, 0));
}

int ShortcutCount(const IniAccess& ini, OrvNumber group, int defaultValue)
{
    // defaultValue is handed to readInteger, and the clamp applies to it as well.
    return base::boundedCount(ini.readInteger(kGroupsSection, GroupCountKey(group), defaultValue));
}

TORVShortcut ReadShortcutRecord(const IniAccess& ini, OrvNumber group, OrvNumber shortcut)
{
    return base::readShortcutRecord(ini, group, shortcut);
}

void WriteShortcutRecord(IniAccess& ini, OrvNumber group, OrvNumber shortcut, const TORVShortcut& record)
{
    base::writeShortcutRecord(ini, group, shortcut, record);
}

TORVGroup ReadGroupRecord(const IniAccess& ini, OrvNumber group)
{
    return base::readGroupRecord(ini, group);
}

void WriteGroupRecord(IniAccess& ini, OrvNumber group, const TORVGroup& record)
{
    base::writeGroupRecord(ini, group, record);
}

}  // namespace orv
