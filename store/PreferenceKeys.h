#pragma once

#include <QString>

#include <optional>
#include <span>

namespace orv {

enum class PrefStore { Preferences, InfoBlocks };
enum class PrefType { Boolean, Integer, String };

// One stored option: its store, key, type, the default its consumer reads
// with, the range that ApplyPreferences enforces (when it has one), and what
// the preferences dialog's control for it shows while the key is absent.
// The two defaults differ on purpose for some keys: "Use log" starts checked,
// so the first close of the dialog stores "Logs" 1 though the launch engine
// reads an absent "Logs" as 0.
struct PrefKey {
    PrefStore store;
    const char* key;
    PrefType type;
    const char* defaultValue;  // nullptr: stored only, nobody reads it
    std::optional<int> min, max;
    const char* design;  // nullptr: no control of the dialog is bound to it
};

// Every key of orv_cfg_<user>.dat and orv_ib_cfg_<user>.dat.
std::span<const PrefKey> AllPreferenceKeys();
// The entry for a key (case-insensitive); nullptr when unknown.
const PrefKey* FindPreferenceKey(PrefStore store, const QString& key);
// The dialog's value for an absent key: its design text ("1"/"0" for boolean
// keys), empty for a key without one.
QString DesignValue(PrefStore store, const char* key);

// Keys, so call sites cannot misspell them.
namespace pref {
inline constexpr const char* ShowG_S = "ShowG_S";
inline constexpr const char* AB = "AB";
inline constexpr const char* Menu_HK = "Menu_HK";
inline constexpr const char* BottomAlign = "BottomAlign";
inline constexpr const char* ELng = "ELng";
inline constexpr const char* RLng = "RLng";
inline constexpr const char* AOT = "AOT";
inline constexpr const char* Hide = "Hide";
inline constexpr const char* Hints = "Hints";
inline constexpr const char* TrayIcon = "TrayIcon";
inline constexpr const char* MainPanel = "MainPanel";
inline constexpr const char* Sliding = "Sliding";
inline constexpr const char* SlideTime = "SlideTime";
inline constexpr const char* FloatingWindow = "Floating window";
inline constexpr const char* FW_Size = "FW_Size";
inline constexpr const char* FWAB = "FWAB";
inline constexpr const char* FWAOT = "FWAOT";
inline constexpr const char* Mode2 = "Mode2";
inline constexpr const char* UsableRight = "UsableRight";
inline constexpr const char* Logs = "Logs";
inline constexpr const char* ShortCutExec = "ShortCutExec";
inline constexpr const char* Windows = "Windows";
inline constexpr const char* ORV_Tech = "ORV_Tech";
inline constexpr const char* MP_Align = "MP_Align";
inline constexpr const char* AutoIndex = "AutoIndex";
// Info-block store.
inline constexpr const char* CalcWidth = "CalcWidth";
inline constexpr const char* CalcRound = "CalcRound";
inline constexpr const char* CalcRoundValue = "CalcRoundValue";
inline constexpr const char* CLWidth = "CLWidth";
inline constexpr const char* CLHistory = "CLHistory";
inline constexpr const char* CLappend = "CLappend";
inline constexpr const char* CLdropdown = "CLdropdown";
inline constexpr const char* KSWidth = "KSWidth";
inline constexpr const char* KSNL = "KSNL";
inline constexpr const char* KSCL = "KSCL";
inline constexpr const char* KSSL = "KSSL";
inline constexpr const char* ClockWidth = "ClockWidth";
inline constexpr const char* ClockStyle = "ClockStyle";
inline constexpr const char* UPWidth = "UPWidth";
inline constexpr const char* UPText = "UPText";
inline constexpr const char* HNWidth = "HNWidth";
inline constexpr const char* HNHost = "HNHost";
inline constexpr const char* HNUser = "HNUser";
inline constexpr const char* HNIP = "HNIP";
}  // namespace pref

}  // namespace orv
