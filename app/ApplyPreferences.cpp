#include "app/ApplyPreferences.h"

#include "store/ControlStore.h"
#include "store/IniAccess.h"
#include "store/PreferenceKeys.h"
#include "store/StoreError.h"

namespace orv {

namespace {
const PrefKey* Entry(const char* key)
{
    const QString name = QString::fromLatin1(key);
    // The preferences table is searched first, so a key listed in both tables takes its default
    // and range from there.
    if (const PrefKey* entry = FindPreferenceKey(PrefStore::Preferences, name))
        return entry;
    return FindPreferenceKey(PrefStore::InfoBlocks, name);
}

QString DefaultText(const char* key)
{
    const PrefKey* entry = Entry(key);
    // A key in neither table, or one without a default, gives an empty text, which reads as false
    // for a bool and as 0 for an integer.
    return entry && entry->defaultValue ? QString::fromLatin1(entry->defaultValue) : QString();
}

int CheckedRange(const char* key, int value)
{
    const PrefKey* entry = Entry(key);
    // Each bound is checked only when the table has it. For example, with min 1 and max 10, a
    // stored 11 throws while 10 passes.
    if (entry && ((entry->min && value < *entry->min) || (entry->max && value > *entry->max)))
        throw OrvError(QStringLiteral("Range check error"));
    return value;
}

// The command-line block reads its history length with a default of its own.
constexpr int kCommandLineHistoryRows = 10;

InfoBlockSettings ReadInfoBlockSettings(const TAHMControlStore& store, InfoBlock block)
{
    InfoBlockSettings s;
    // Fields that a block does not use keep InfoBlockSettings' own initial values.
    switch (block) {
    case InfoBlock::Calculator:
        s.width = ReadPreferenceInteger(store, pref::CalcWidth);
        s.round = ReadPreferenceBool(store, pref::CalcRound);
        s.roundValue = ReadPreferenceInteger(store, pref::CalcRoundValue);
        break;
    case InfoBlock::CommandLine:
        s.width = ReadPreferenceInteger(store, pref::CLWidth);
        // Unlike the other integers, this one skips the table's range check.
        s.historyRows = store.ReadInteger(QString::fromLatin1(pref::CLHistory), kCommandLineHistoryRows);
        s.append = ReadPreferenceBool(store, pref::CLappend);
        s.dropDown = ReadPreferenceBool(store, pref::CLdropdown);
        break;
    case InfoBlock::KeyState:
        s.width = ReadPreferenceInteger(store, pref::KSWidth);
        break;
    case InfoBlock::Clock:
        s.width = ReadPreferenceInteger(store, pref::ClockWidth);
        s.clockStyle = ReadPreferenceString(store, pref::ClockStyle);
        break;
    case InfoBlock::Uptime:
        s.width = ReadPreferenceInteger(store, pref::UPWidth);
        break;
    case InfoBlock::HostName:
        s.width = ReadPreferenceInteger(store, pref::HNWidth);
        break;
    }
    return s;
}
}  // namespace

bool ReadPreferenceBool(const TAHMControlStore& store, const char* key)
{
    // A bool defaults to true only when the table's default text is exactly "1".
    return store.ReadBool(QString::fromLatin1(key), DefaultText(key) == QLatin1String("1"));
}

int ReadPreferenceInteger(const TAHMControlStore& store, const char* key)
{
    // The check covers the stored value and the table default alike, since either can come back
    // from ReadInteger.
    return CheckedRange(key, store.ReadInteger(QString::fromLatin1(key), DefaultText(key).toInt()));
}

QString ReadPreferenceString(const TAHMControlStore& store, const char* key)
{
    return store.ReadString(QString::fromLatin1(key), DefaultText(key));
}

void ApplyPreferences(const PreferenceSources& sources, BarPreferenceTarget& target)
{
    const TAHMControlStore& prefs = sources.preferences;

    target.ShowGroupAndShortcutBars(ReadPreferenceBool(prefs, pref::ShowG_S));
    target.SetOpacity(ReadPreferenceInteger(prefs, pref::AB));
    // The shortcuts let go of their combinations before the menu asks for
    // its own, so a combination moved from a shortcut to the menu is free.
    const int menuHotKey = ReadPreferenceInteger(prefs, pref::Menu_HK);
    target.RemoveShortcutHotKeys();
    target.SetMenuHotKey(menuHotKey);
    target.SetBottomAlign(ReadPreferenceBool(prefs, pref::BottomAlign));
    target.RegisterShortcutHotKeys();
    if (ReadPreferenceInteger(prefs, pref::ELng) == 1)
        target.SwitchLanguage(1);
    // Both keys are tested. If both are 1, the second switch runs after the first and is the one
    // left in effect.
    if (ReadPreferenceInteger(prefs, pref::RLng) == 1)
        target.SwitchLanguage(2);
    target.SetAlwaysOnTop(ReadPreferenceBool(prefs, pref::AOT));
    target.SetAutoHide(ReadPreferenceBool(prefs, pref::Hide));
    target.SetGroupHints(ReadPreferenceBool(prefs, pref::Hints));
    // One Hints key drives both the group hints and the shortcut hints.
    target.SetShortcutHints(ReadPreferenceBool(prefs, pref::Hints));
    target.ShowTrayIcon(ReadPreferenceBool(prefs, pref::TrayIcon));
    target.ShowMainPanel(ReadPreferenceBool(prefs, pref::MainPanel));
    // An invisible bar must not keep its strip of the screen reserved.
    if (!target.MainPanelVisible())
        target.SetAutoHide(true);
    target.SetSliding(ReadPreferenceBool(prefs, pref::Sliding));
    target.SetSlideTime(ReadPreferenceInteger(prefs, pref::SlideTime));
    target.SetFloatingWindow(ReadPreferenceInteger(prefs, pref::FloatingWindow) == 1);
    for (int row = 1; row <= kInfoBlockCount; ++row) {
        const auto block = static_cast<InfoBlock>(row);
        // An inactive block gets default settings and none of its keys is read, so an out-of-range
        // value in a disabled block cannot throw.
        const bool active = ReadInfoBlockActive(sources.activation, block);
        target.ConfigureInfoBlock(block, active,
                                  active ? ReadInfoBlockSettings(sources.infoBlocks, block)
                                         : InfoBlockSettings{});
    }
    // Runs once, after every block has been configured.
    target.LayoutStrip();
}

}  // namespace orv
