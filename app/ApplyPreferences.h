#pragma once

#include "infoblocks/InfoBlockSettings.h"
#include "store/InfoBlockActivation.h"

#include <QString>

namespace orv {

class IniAccess;
class TAHMControlStore;

// What ApplyPreferences drives: the bar window, or a recorder in tests. The
// methods are listed in the order of the pass.
class BarPreferenceTarget {
public:
    BarPreferenceTarget() = default;
    BarPreferenceTarget(const BarPreferenceTarget&) = delete;
    BarPreferenceTarget& operator=(const BarPreferenceTarget&) = delete;
    virtual ~BarPreferenceTarget() = default;

    virtual void ShowGroupAndShortcutBars(bool show) = 0;          // 1
    virtual void SetOpacity(int alpha) = 0;                         // 2
    virtual void SetMenuHotKey(int combination) = 0;                // 3
    virtual void RemoveShortcutHotKeys() = 0;                       // 3
    virtual void SetBottomAlign(bool bottom) = 0;                   // 4
    virtual void RegisterShortcutHotKeys() = 0;                     // 5
    virtual void SwitchLanguage(int language) = 0;                  // 6
    virtual void SetAlwaysOnTop(bool onTop) = 0;                    // 7
    virtual void SetAutoHide(bool autoHide) = 0;                    // 8, 11
    virtual void SetGroupHints(bool show) = 0;                      // 9
    virtual void SetShortcutHints(bool show) = 0;                   // 9
    virtual void ShowTrayIcon(bool show) = 0;                       // 10
    virtual void ShowMainPanel(bool show) = 0;                      // 11
    virtual bool MainPanelVisible() const = 0;                      // 11
    virtual void SetSliding(bool enabled) = 0;                      // 12
    virtual void SetSlideTime(int milliseconds) = 0;                // 12
    virtual void SetFloatingWindow(bool on) = 0;                    // 13
    virtual void ConfigureInfoBlock(InfoBlock block, bool active,
                                    const InfoBlockSettings& settings) = 0;  // 14
    virtual void LayoutStrip() = 0;                                 // 15
};

// The stores the pass reads.
struct PreferenceSources {
    const TAHMControlStore& preferences;   // orv_cfg_<user>.dat
    const TAHMControlStore& infoBlocks;    // orv_ib_cfg_<user>.dat
    const IniAccess& activation;           // orv_ib_<user>.dat
};

// The fifteen steps, in order, each reading its keys when it is reached.
// A value outside the range its target accepts throws OrvError("Range check
// error") at its step; the steps after it do not run.
void ApplyPreferences(const PreferenceSources& sources, BarPreferenceTarget& target);

// Read a key of either store with the default of the preference table; an
// integer outside the table's range for the key throws OrvError("Range check
// error").
bool ReadPreferenceBool(const TAHMControlStore& store, const char* key);
int ReadPreferenceInteger(const TAHMControlStore& store, const char* key);
QString ReadPreferenceString(const TAHMControlStore& store, const char* key);

}  // namespace orv
