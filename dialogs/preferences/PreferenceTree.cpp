#include "dialogs/preferences/PreferenceTree.h"

#include <array>

namespace orv {

namespace {

struct Node {
    const char* english;
    const char* russian;  // nullptr: the English label in both languages
};

constexpr std::array<Node, kPreferenceNodeCount> kNodes{{
    {"Items", nullptr},
    {"Groups", "Группы"},
    {"Shortcuts", "Ярлыки"},
    {"Settings", "Настройка"},
    {"Main", "Общая"},
    {"Main Panel", "Гл. панель"},
    {"Floating window", "Плав. окошко"},
    {"Log", nullptr},
    {"Auto Shutdown", "Авто-выключение"},
    {"Mode 2", "Режим 2"},
    {"Info Blocks", nullptr},
    {"Settings", nullptr},
    {"Calculator", nullptr},
    {"Command Line", nullptr},
    {"Key State", nullptr},
    {"Clock", nullptr},
    {"Uptime", nullptr},
    {"Username/IP", nullptr},
}};

}  // namespace

bool IsTopLevelNode(int node)
{
    return node == kItemsNode || node == kSettingsNode || node == kInfoBlocksNode;
}

QString PreferenceNodeLabel(int node, int language)
{
    if (node < 0 || node >= kPreferenceNodeCount)
        return {};
    const Node& entry = kNodes[static_cast<std::size_t>(node)];
    return QString::fromUtf8(language == 2 && entry.russian ? entry.russian : entry.english);
}

std::optional<PreferencePage> PageForNode(int node)
{
    if (node < 0 || node >= kPreferenceNodeCount || IsTopLevelNode(node))
        return std::nullopt;
    // Position among the siblings, then the parent's offset.
    if (node < kSettingsNode)
        return PreferencePage(node - kItemsNode - 1 + 1);
    if (node < kInfoBlocksNode)
        return PreferencePage(node - kSettingsNode - 1 + 3);
    return PreferencePage(node - kInfoBlocksNode - 1 + 9);
}

}  // namespace orv
