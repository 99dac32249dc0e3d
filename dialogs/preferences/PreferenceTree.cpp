/*
 * Maps the absolute node indices of the preferences tree to their labels and to the pages they
 * show. Labels come from one fixed table in node order, translated only where marked; page numbers
 * are computed from the three top-level indices, so the table, the node constants and the page
 * enum must stay in the same order.
 */
#include "dialogs/preferences/PreferenceTree.h"

#include <QCoreApplication>

#include <array>

namespace orv {

namespace {

struct Node {
    const char* label;
    bool translated;  // false: the English label in every language
};

// Translated labels share the dialog's translation context.
constexpr std::array<Node, kPreferenceNodeCount> kNodes{{
    {"Items", false},
    {QT_TRANSLATE_NOOP("orv::TfrmPreferences", "Groups"), true},
    {QT_TRANSLATE_NOOP("orv::TfrmPreferences", "Shortcuts"), true},
    {QT_TRANSLATE_NOOP("orv::TfrmPreferences", "Settings"), true},
    {QT_TRANSLATE_NOOP("orv::TfrmPreferences", "Main"), true},
    {QT_TRANSLATE_NOOP("orv::TfrmPreferences", "Main Panel"), true},
    {QT_TRANSLATE_NOOP("orv::TfrmPreferences", "Floating window"), true},
    {"Log", false},
    {QT_TRANSLATE_NOOP("orv::TfrmPreferences", "Auto Shutdown"), true},
    {QT_TRANSLATE_NOOP("orv::TfrmPreferences", "Mode 2"), true},
    {"Info Blocks", false},
    {"Settings", false},
    {"Calculator", false},
    {"Command Line", false},
    {"Key State", false},
    {"Clock", false},
    {"Uptime", false},
    {"Username/IP", false},
}};

}  // namespace

bool IsTopLevelNode(int node)
{
    // Top-level nodes are group headings and show no page of their own.
    return node == kItemsNode || node == kSettingsNode || node == kInfoBlocksNode;
}

QString PreferenceNodeLabel(int node)
{
    if (node < 0 || node >= kPreferenceNodeCount)
        return {};
    const Node& entry = kNodes[static_cast<std::size_t>(node)];
    return entry.translated ? QCoreApplication::translate("orv::TfrmPreferences", entry.label)
                            : QString::fromLatin1(entry.label);
}

std::optional<PreferencePage> PageForNode(int node)
{
    if (node < 0 || node >= kPreferenceNodeCount || IsTopLevelNode(node))
        return std::nullopt;
    // Position among the siblings, then the parent's offset.
    if (node < kSettingsNode)
        return PreferencePage(node - kItemsNode - 1 + 1);
    // For example, node 5 ("Main Panel") gives 5 - 3 - 1 + 3 = 4, tsMainPanel; node 11, the second
    // "Settings", gives 11 - 10 - 1 + 9 = 9, tsInfoBlocks; node 2 gives 2 - 0 - 1 + 1 = 2,
    // tsShortcuts.
    if (node < kInfoBlocksNode)
        return PreferencePage(node - kSettingsNode - 1 + 3);
    return PreferencePage(node - kInfoBlocksNode - 1 + 9);
}

}  // namespace orv
