/*
 * Tests ShortcutHotKeys, which reads shortcut hot keys from an IniDocument and makes an item in a
 * TAHMHotKeyHolder over the recording platform for each shortcut that has one. A press calls the
 * launch callback with the group and the shortcut. The fixture writes counts and per-shortcut
 * values into base_, and RegisterShortcutHotKeys builds the items from them. Each launch is
 * appended to launched_ and can run onLaunch_, which tests use to throw or to rebuild. Tests cover
 * which shortcuts get items, default counts, one press launching several shortcuts in order,
 * failures in one launch, rebuilds between presses and during a press, and the menu key.
 */
#include "launch/ShortcutHotKeys.h"
#include "platform/HotKeyPlatform.h"
#include "platform/recording/RecordingHotKeyPlatform.h"
#include "shell/HotKeyHolderItems.h"
#include "shell/TAHMHotKeyHolder.h"
#include "store/IniDocument.h"
#include "store/StoreError.h"

#include <gtest/gtest.h>

#include <vector>

namespace orv {
namespace {

using platform::kModAlt;
using platform::kModControl;
constexpr unsigned kCtrlAlt = kModControl | kModAlt;
constexpr std::uint16_t kCtrlAltK = 0x4000 | 0x8000 | 'K';
constexpr std::uint16_t kCtrlAltJ = 0x4000 | 0x8000 | 'J';

// The bar's wiring: the base file, hkhHotKeys over the recording system,
// launches recorded in order.
class ShortcutHotKeysTest : public ::testing::Test {
protected:
    ShortcutHotKeysTest()
    {
        // Only errors are routed, so a failing launch shows up in errors_.
        hkhHotKeys_.SetMessages({[this](const QString& text) { errors_.push_back(text); }, {}});
    }

    void Set(OrvNumber group, OrvNumber shortcut, const char* key, const QString& value)
    {
        WriteShortcutString(base_, group, shortcut, QString::fromLatin1(key), value);
    }
    // Writes the group count, then each group's shortcut count, numbering groups from 1 in list
    // order.
    void SetCounts(int groups, std::initializer_list<int> shortcuts)
    {
        base_.writeInteger(kGroupsSection, kGroupsValueKey, groups);
        int group = 1;
        for (const int count : shortcuts)
            base_.writeInteger(kGroupsSection, GroupCountKey(OrvNumber(group++)), count);
    }

    IniDocument base_;
    platform::RecordingHotKeyPlatform system_;
    TAHMHotKeyHolder hkhHotKeys_{&system_, nullptr};
    // items_ wraps hkhHotKeys_, and keys_ reads base_ and uses items_, so the declaration order is
    // also the order these must be built in.
    HotKeyHolderItems items_{hkhHotKeys_};
    std::vector<ShortcutPosition> launched_;
    std::vector<QString> errors_;
    std::function<void(ShortcutPosition)> onLaunch_;
    int menuPopups_ = 0;
    // The launch callback records the position first and then calls onLaunch_ if a test set one;
    // the last argument counts menu pop-ups.
    ShortcutHotKeys keys_{base_, items_,
                          [this](OrvNumber group, OrvNumber shortcut) {
                              launched_.push_back({group, shortcut});
                              if (onLaunch_)
                                  onLaunch_({group, shortcut});
                          },
                          [this] { ++menuPopups_; }};
};

TEST_F(ShortcutHotKeysTest, EveryShortcutWithAHotKeyGetsAnItem)
{
    SetCounts(3, {3, 8, 2});
    Set(1, 2, "HOTKEY", QString::number(kCtrlAltK));
    Set(2, 7, "HOTKEY", QString::number(kCtrlAltJ));  // beyond the current group's count
    Set(2, 7, "VISIBLE", QStringLiteral("0"));
    Set(3, 1, "HOTKEY", QStringLiteral("0x4074"));    // Ctrl+F5, hexadecimal
    // A hidden group of type 1 still has its shortcut's hot key registered.
    WriteGroupString(base_, 3, QStringLiteral("GROUPTYPE"), QStringLiteral("1"));
    WriteGroupString(base_, 3, QStringLiteral("GROUPVISIBLE"), QStringLiteral("0"));
    Set(2, 9, "HOTKEY", QStringLiteral("0x4075"));    // past the group's count: not a shortcut

    keys_.RegisterShortcutHotKeys();
    // Combinations come out in group then shortcut order, with the hexadecimal text read as
    // 0x4074. Group 2, shortcut 9 is left out, so there are three items.
    EXPECT_EQ(ShortcutHotKeyCombinations(base_),
              (std::vector<std::uint16_t>{kCtrlAltK, kCtrlAltJ, 0x4074}));
    ASSERT_EQ(hkhHotKeys_.GlobalKeys().Count(), 3);
    EXPECT_EQ(system_.Registrations().size(), 3);

    // Pressing Ctrl+Alt+J launches group 2, shortcut 7, even though that shortcut is hidden.
    system_.Press(kCtrlAlt, 'J');
    EXPECT_EQ(launched_, (std::vector<ShortcutPosition>{{2, 7}}));
}

TEST_F(ShortcutHotKeysTest, CountsDefaultToOne)
{
    Set(1, 1, "HOTKEY", QString::number(kCtrlAltK));
    Set(1, 2, "HOTKEY", QString::number(kCtrlAltJ));  // no counts stored: one group of one
    keys_.RegisterShortcutHotKeys();
    // With no stored counts there is one group of one shortcut, so only 1,1 is read.
    EXPECT_EQ(hkhHotKeys_.GlobalKeys().Count(), 1);

    // An explicit group count of zero leaves no items on the next registration, because
    // RegisterShortcutHotKeys replaces the items it made before.
    SetCounts(0, {});
    keys_.RegisterShortcutHotKeys();
    EXPECT_EQ(hkhHotKeys_.GlobalKeys().Count(), 0);
    EXPECT_TRUE(system_.Registrations().isEmpty());
}

TEST_F(ShortcutHotKeysTest, OnePressLaunchesEveryMatchInOrderWithoutDelay)
{
    SetCounts(2, {3, 3});
    Set(2, 1, "HOTKEY", QString::number(kCtrlAltK));
    Set(1, 3, "HOTKEY", QString::number(kCtrlAltK));
    // The WAIT value on 1,3 must not delay its launch.
    Set(1, 3, "WAIT", QStringLiteral("10"));
    Set(1, 1, "HOTKEY", QString::number(kCtrlAltJ));
    keys_.RegisterShortcutHotKeys();
    EXPECT_EQ(hkhHotKeys_.GlobalKeys().Count(), 3) << "one item per shortcut, shared or not";

    system_.Press(kCtrlAlt, 'K');
    // Both shortcuts on Ctrl+Alt+K launch from one press, in group then shortcut order: 1,3 before
    // 2,1.
    EXPECT_EQ(launched_, (std::vector<ShortcutPosition>{{1, 3}, {2, 1}}));
}

TEST_F(ShortcutHotKeysTest, AFailingLaunchDoesNotStopTheOthers)
{
    SetCounts(3, {1, 1, 1});
    for (OrvNumber group = 1; group <= 3; ++group)
        Set(group, 1, "HOTKEY", QString::number(kCtrlAltK));
    keys_.RegisterShortcutHotKeys();
    // Groups 1 and 2 throw. All three launches still happen, while only the first failure's
    // message is reported for the press.
    onLaunch_ = [](ShortcutPosition at) {
        if (at.group != 3)
            throw OrvError(QStringLiteral("Unable to write to group %1").arg(at.group));
    };
    system_.Press(kCtrlAlt, 'K');
    EXPECT_EQ(launched_.size(), 3u);
    EXPECT_EQ(errors_, std::vector<QString>{QStringLiteral("Unable to write to group 1")});
}

TEST_F(ShortcutHotKeysTest, ChangedHotKeyWorksAfterTheNextRegistration)
{
    Set(1, 1, "HOTKEY", QString::number(kCtrlAltK));
    keys_.RegisterShortcutHotKeys();
    Set(1, 1, "HOTKEY", QString::number(kCtrlAltJ));  // the shortcut dialog's edit
    // RemoveShortcutHotKeys drops every registration, and AddShortcutHotKeys then reads the edited
    // value from base_.
    keys_.RemoveShortcutHotKeys();
    EXPECT_TRUE(system_.Registrations().isEmpty());
    keys_.AddShortcutHotKeys();

    EXPECT_FALSE(system_.Press(kCtrlAlt, 'K'));
    system_.Press(kCtrlAlt, 'J');
    EXPECT_EQ(launched_, (std::vector<ShortcutPosition>{{1, 1}}));
}

TEST_F(ShortcutHotKeysTest, HotKeyPressedDuringARebuildOfTheHotKeys)
{
    // A launch from a hot key (the preferences command) can re-register the
    // hot keys while its press is still being handled.
    SetCounts(1, {2});
    Set(1, 1, "HOTKEY", QString::number(kCtrlAltK));
    Set(1, 2, "HOTKEY", QString::number(kCtrlAltK));
    keys_.RegisterShortcutHotKeys();
    // Each launch rebuilds all the items while the press is still being handled. Both matches
    // still launch once, and the rebuilt items answer the next press.
    onLaunch_ = [this](ShortcutPosition) { keys_.RegisterShortcutHotKeys(); };
    system_.Press(kCtrlAlt, 'K');
    EXPECT_EQ(launched_.size(), 2u);
    onLaunch_ = nullptr;
    system_.Press(kCtrlAlt, 'K');
    EXPECT_EQ(launched_.size(), 4u);
}

TEST_F(ShortcutHotKeysTest, MenuHotKeyPopsTheMenuUp)
{
    // The menu hot key's handler calls the menu callback directly.
    keys_.hkhMenuGlobalKeys0KeyDown();
    EXPECT_EQ(menuPopups_, 1);
}

}  // namespace
}  // namespace orv
