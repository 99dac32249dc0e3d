#pragma once

#include <QString>

#include <optional>

namespace orv {

// The nodes of tvPrefs by absolute index: three top-level nodes ("Items" 0,
// "Settings" 3, "Info Blocks" 10), each followed by its children.
inline constexpr int kPreferenceNodeCount = 18;
inline constexpr int kItemsNode = 0;
inline constexpr int kSettingsNode = 3;
inline constexpr int kInfoBlocksNode = 10;

// The pages of pcPrefs by index.
enum PreferencePage {
    tsSettingsERR, tsGroups, tsShortcuts, tsMain, tsMainPanel, tsFW, tsLog, tsAutoS, tsMode2,
    tsInfoBlocks, tsCalculator, tsCommLine, tsKeyState, tsClock, tsUptime, tsHostName,
    kPreferencePageCount
};

bool IsTopLevelNode(int node);
// The node's label in the active interface language; some nodes have no
// translation and keep their English label.
QString PreferenceNodeLabel(int node);
// The page a node shows: a child shows its parent's first page plus its
// position; a top-level node shows none (the page shown stays).
std::optional<PreferencePage> PageForNode(int node);

}  // namespace orv
