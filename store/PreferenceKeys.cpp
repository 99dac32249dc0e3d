/*
 * Holds the one table of every stored option of the two preference stores and looks rows up in it
 * by store and key. Each PrefKey row pairs a key with the default its reader uses, optional bounds
 * and the dialog's design text. FindPreferenceKey scans the rows in order, and DesignValue goes
 * through it to turn a row's design text into a QString. The table is a constant with static
 * storage, so the pointers and the span handed out stay valid for the whole run.
 */
#include "store/PreferenceKeys.h"

#include <array>

namespace orv {

namespace {

using enum PrefStore;
using enum PrefType;
// An empty bound: a min or max set to it leaves the value unlimited on that side, as with
// CalcRoundValue, which has a floor of 0 and no ceiling.
constexpr std::optional<int> kNone;

// Rows are grouped by store. The element type and count are deduced from the initializers, so
// adding a row needs no size change. A row's two defaults may differ: AB is read as 255 when
// absent, but the dialog shows 125.
constexpr std::array kPreferenceKeys{
    // orv_cfg_<user>.dat
    PrefKey{Preferences, pref::ShowG_S, Boolean, "1", kNone, kNone, "1"},
    PrefKey{Preferences, pref::AB, Integer, "255", 0, 255, "125"},
    PrefKey{Preferences, pref::Menu_HK, Integer, "0", 0, 65535, "0"},
    PrefKey{Preferences, pref::BottomAlign, Boolean, "0", kNone, kNone, "0"},
    PrefKey{Preferences, pref::ELng, Boolean, "1", kNone, kNone, nullptr},
    PrefKey{Preferences, pref::RLng, Boolean, "0", kNone, kNone, nullptr},
    PrefKey{Preferences, pref::AOT, Boolean, "1", kNone, kNone, "1"},
    PrefKey{Preferences, pref::Hide, Boolean, "0", kNone, kNone, "0"},
    PrefKey{Preferences, pref::Hints, Boolean, "1", kNone, kNone, "1"},
    PrefKey{Preferences, pref::TrayIcon, Boolean, "1", kNone, kNone, "1"},
    PrefKey{Preferences, pref::MainPanel, Boolean, "1", kNone, kNone, "1"},
    PrefKey{Preferences, pref::Sliding, Boolean, "1", kNone, kNone, "1"},
    PrefKey{Preferences, pref::SlideTime, Integer, "2000", 0, 65535, "200"},
    PrefKey{Preferences, pref::FloatingWindow, Boolean, "0", kNone, kNone, "0"},
    PrefKey{Preferences, pref::FW_Size, Integer, "1", kNone, kNone, "1"},
    PrefKey{Preferences, pref::FWAB, Integer, "255", kNone, kNone, "125"},
    PrefKey{Preferences, pref::FWAOT, Boolean, "1", kNone, kNone, "1"},
    PrefKey{Preferences, pref::Mode2, Boolean, "0", kNone, kNone, "0"},
    PrefKey{Preferences, pref::UsableRight, Boolean, "0", kNone, kNone, "0"},
    PrefKey{Preferences, pref::Logs, Boolean, "0", kNone, kNone, "1"},
    PrefKey{Preferences, pref::ShortCutExec, Boolean, nullptr, kNone, kNone, "1"},
    PrefKey{Preferences, pref::Windows, Boolean, nullptr, kNone, kNone, "0"},
    PrefKey{Preferences, pref::ORV_Tech, Boolean, nullptr, kNone, kNone, "0"},
    PrefKey{Preferences, pref::MP_Align, Integer, nullptr, kNone, kNone, nullptr},
    PrefKey{Preferences, pref::AutoIndex, Boolean, "0", kNone, kNone, nullptr},
    // orv_ib_cfg_<user>.dat
    PrefKey{InfoBlocks, pref::CalcWidth, Integer, "200", kNone, kNone, ""},
    PrefKey{InfoBlocks, pref::CalcRound, Boolean, "0", kNone, kNone, "1"},
    PrefKey{InfoBlocks, pref::CalcRoundValue, Integer, "2", 0, kNone, ""},
    PrefKey{InfoBlocks, pref::CLWidth, Integer, "200", kNone, kNone, ""},
    // The history loader reads it with 5; the bar's list size with this.
    PrefKey{InfoBlocks, pref::CLHistory, Integer, "10", kNone, kNone, ""},
    PrefKey{InfoBlocks, pref::CLappend, Boolean, "1", kNone, kNone, "1"},
    PrefKey{InfoBlocks, pref::CLdropdown, Boolean, "1", kNone, kNone, "1"},
    PrefKey{InfoBlocks, pref::KSWidth, Integer, "131", kNone, kNone, ""},
    PrefKey{InfoBlocks, pref::KSNL, Boolean, nullptr, kNone, kNone, "1"},
    PrefKey{InfoBlocks, pref::KSCL, Boolean, nullptr, kNone, kNone, "1"},
    PrefKey{InfoBlocks, pref::KSSL, Boolean, nullptr, kNone, kNone, "1"},
    PrefKey{InfoBlocks, pref::ClockWidth, Integer, "66", kNone, kNone, "100"},
    PrefKey{InfoBlocks, pref::ClockStyle, String, "Indicator", kNone, kNone, "Analog"},
    PrefKey{InfoBlocks, pref::UPWidth, Integer, "100", kNone, kNone, "100"},
    PrefKey{InfoBlocks, pref::UPText, String, "", kNone, kNone, "Uptime:"},
    PrefKey{InfoBlocks, pref::HNWidth, Integer, "100", kNone, kNone, "100"},
    PrefKey{InfoBlocks, pref::HNHost, Boolean, "0", kNone, kNone, "1"},
    PrefKey{InfoBlocks, pref::HNUser, Boolean, "0", kNone, kNone, "1"},
    PrefKey{InfoBlocks, pref::HNIP, Boolean, "0", kNone, kNone, "1"},
};

}  // namespace

// The span covers the static table in its written order, with the Preferences rows first.
std::span<const PrefKey> AllPreferenceKeys() { return kPreferenceKeys; }

const PrefKey* FindPreferenceKey(PrefStore store, const QString& key)
{
    // A linear scan in which the first row matching both store and key wins. Letter case is
    // ignored, but the text must otherwise match exactly, so FloatingWindow's key needs its space.
    for (const PrefKey& entry : kPreferenceKeys)
        if (entry.store == store && key.compare(QLatin1StringView(entry.key), Qt::CaseInsensitive) == 0)
            return &entry;
    return nullptr;
}

QString DesignValue(PrefStore store, const char* key)
{
    // Keys are taken as Latin-1. An unknown key and a row whose design is nullptr both give a null
    // QString; a design of "" (CalcWidth, say) gives an empty one.
    const PrefKey* entry = FindPreferenceKey(store, QString::fromLatin1(key));
    return entry && entry->design ? QString::fromUtf8(entry->design) : QString();
}

}  // namespace orv
