/*
 * Tests ApplyPreferences against a target that records every call, checking the order of steps,
 * their defaults, that a hidden bar is auto-hidden, the info-block settings, and that an
 * out-of-range value stops the pass at its step. Further tests on a built bar check opacity,
 * hints, tray, edge, panel visibility and hot-key registration. Run() reads the fixture's three
 * files afresh and turns a thrown OrvError into a final "error: ..." step.
 */
#include "BarFixture.h"

#include "app/ApplyPreferences.h"
#include "app/BarToolBar.h"
#include "shell/TAHMHotKeyHolder.h"
#include "shell/TCoolTrayIcon.h"
#include "store/ControlStore.h"
#include "store/IniFile.h"
#include "store/StoreError.h"
#include "app/ScrollStrip.h"

#include <QAction>
#include <QCoreApplication>

namespace orv::test {
namespace {

// Writes down each step as "Name(value)".
class RecordingTarget final : public BarPreferenceTarget {
public:
    // Calls in order, for example SetOpacity(255) gives "Opacity(255)"; bools go through Add as 0
    // or 1.
    QStringList steps;
    // Starts true; ShowMainPanel updates it so MainPanelVisible reports the last value shown.
    bool visible = true;

    void ShowGroupAndShortcutBars(bool v) override { Add("Bars", v); }
    void SetOpacity(int v) override { Add("Opacity", v); }
    void SetMenuHotKey(int v) override { Add("MenuHotKey", v); }
    void RemoveShortcutHotKeys() override { steps << "RemoveHotKeys"; }
    void SetBottomAlign(bool v) override { Add("Bottom", v); }
    void RegisterShortcutHotKeys() override { steps << "RegisterHotKeys"; }
    void SwitchLanguage(int v) override { Add("Language", v); }
    void SetAlwaysOnTop(bool v) override { Add("OnTop", v); }
    void SetAutoHide(bool v) override { Add("AutoHide", v); }
    void SetGroupHints(bool v) override { Add("GroupHints", v); }
    void SetShortcutHints(bool v) override { Add("ShortcutHints", v); }
    void ShowTrayIcon(bool v) override { Add("Tray", v); }
    void ShowMainPanel(bool v) override
    {
        visible = v;
        Add("MainPanel", v);
    }
    bool MainPanelVisible() const override { return visible; }
    void SetSliding(bool v) override { Add("Sliding", v); }
    void SetSlideTime(int v) override { Add("SlideTime", v); }
    void SetFloatingWindow(bool v) override { Add("Floating", v); }
    void ConfigureInfoBlock(InfoBlock block, bool active, const InfoBlockSettings& s) override
    {
        // For example block 1 active with width 150 gives "Block1(1,150)".
        steps << QStringLiteral("Block%1(%2,%3)").arg(int(block)).arg(active).arg(s.width);
    }
    void LayoutStrip() override { steps << "Layout"; }

private:
    void Add(const char* name, int value) { steps << QStringLiteral("%1(%2)").arg(name).arg(value); }
};

class ApplyPreferencesTest : public BarFixture {
protected:
    QStringList Run()
    {
        // Built on each call, so every Run sees the files as the test last wrote them.
        TAHMControlStore preferences(files.preferences());
        TAHMControlStore infoBlocks(files.infoBlockStore());
        IniFile activation(files.infoBlockActivation());
        try {
            ApplyPreferences(PreferenceSources{preferences, infoBlocks, activation}, target);
        } catch (const OrvError& error) {
            // The error ends the list, after the steps that ran before the throw.
            target.steps << "error: " + error.text();
        }
        return target.steps;
    }
    RecordingTarget target;
};

TEST_F(ApplyPreferencesTest, EmptyPreferencesRunEveryStepInOrderWithDefaults)
{
    // With empty files every step runs once in this order: hot keys are removed before the menu
    // hot key is set and registered again after the bottom-align step, and the six info blocks
    // come just before Layout.
    EXPECT_EQ(Run(), (QStringList{"Bars(1)", "Opacity(255)", "RemoveHotKeys", "MenuHotKey(0)",
                                  "Bottom(0)", "RegisterHotKeys", "Language(1)", "OnTop(1)",
                                  "AutoHide(0)", "GroupHints(1)", "ShortcutHints(1)", "Tray(1)",
                                  "MainPanel(1)", "Sliding(1)", "SlideTime(2000)", "Floating(0)",
                                  "Block1(0,0)", "Block2(0,0)", "Block3(0,0)", "Block4(0,0)",
                                  "Block5(0,0)", "Block6(0,0)", "Layout"}));
}

TEST_F(ApplyPreferencesTest, InvisibleBarIsAlwaysAutoHidden)
{
    // ELng=0 with RLng=1 makes the language step 2 instead of the default 1.
    WritePreferences("MainPanel=0\nHide=0\nELng=0\nRLng=1\n");
    const QStringList steps = Run();
    const qsizetype panel = steps.indexOf("MainPanel(0)");
    ASSERT_GE(panel, 0);
    // Although the file sets Hide=0, the step right after MainPanel(0) is AutoHide(1).
    EXPECT_EQ(steps.at(panel + 1), "AutoHide(1)");
    EXPECT_TRUE(steps.contains("Language(2)"));
    EXPECT_FALSE(steps.contains("Language(1)"));
}

TEST_F(ApplyPreferencesTest, ActiveInfoBlocksGetTheirSettings)
{
    WriteText(files.infoBlockActivation(), "[Main]\nItem1Active=1\nItem4Active=1\n");
    WriteText(files.infoBlockStore(), "[ORV]\nCalcWidth=150\n");
    const QStringList steps = Run();
    // Block 1 takes CalcWidth=150; block 4, with no width in the file, reports 66; an inactive
    // block reports width 0.
    EXPECT_TRUE(steps.contains("Block1(1,150)"));
    EXPECT_TRUE(steps.contains("Block4(1,66)"));
    EXPECT_TRUE(steps.contains("Block2(0,0)"));
}

struct RangeCase {
    const char* name;
    const char* store;  // "cfg" or "ib"
    const char* line;
    // The step expected just before the error step.
    const char* lastStepBefore;
};

class ApplyPreferencesRangeTest : public ApplyPreferencesTest,
                                  public ::testing::WithParamInterface<RangeCase> {};

TEST_P(ApplyPreferencesRangeTest, ValueOutOfRangeStopsThePassAtItsStep)
{
    const RangeCase& c = GetParam();
    if (QLatin1String(c.store) == QLatin1String("cfg")) {
        WritePreferences(c.line);
    } else {
        WriteText(files.infoBlockActivation(), "[Main]\nItem1Active=1\n");
        WriteText(files.infoBlockStore(), QStringLiteral("[ORV]\n") + c.line);
    }
    const QStringList steps = Run();
    ASSERT_GE(steps.size(), 2);
    // The error is the last step and the one before it shows where the pass stopped.
    EXPECT_EQ(steps.last(), "error: Range check error");
    EXPECT_EQ(steps.at(steps.size() - 2), c.lastStepBefore);
}

// For example AB=300 stops right after Bars(1), before any opacity step, and a bad CalcRoundValue
// only after all preference steps, at Floating(0); each case is named by its name field.
INSTANTIATE_TEST_SUITE_P(
    Ranges, ApplyPreferencesRangeTest,
    ::testing::Values(RangeCase{"opacity_above", "cfg", "AB=300\n", "Bars(1)"},
                      RangeCase{"opacity_below", "cfg", "AB=-1\n", "Bars(1)"},
                      RangeCase{"menu_hot_key", "cfg", "Menu_HK=65536\n", "Opacity(255)"},
                      RangeCase{"slide_time", "cfg", "SlideTime=70000\n", "Sliding(1)"},
                      RangeCase{"round_value", "ib", "CalcRoundValue=-2\n", "Floating(0)"}),
    [](const auto& row) { return std::string(row.param.name); });

using BarPreferencesTest = BarFixture;

TEST_F(BarPreferencesTest, RangeErrorIsShownAndTheBarStaysAsItWas)
{
    WritePreferences("AB=300\nHints=0\n");
    TfrmAppBar& bar = Bar();
    // The range error reaches the fixture's collected errors instead of a message box, and opacity
    // stays full.
    bar.mnuReInitClick();
    EXPECT_EQ(errors, QStringList{"Range check error"});
    // Hints come after the opacity step: they were never switched off.
    EXPECT_TRUE(bar.tbOrv->ShowHints());
    EXPECT_DOUBLE_EQ(bar.windowOpacity(), 1.0);
}

TEST_F(BarPreferencesTest, BarTakesOpacityHintsTrayAndEdge)
{
    WriteBase("[GROUPS]\nGROUPSVALUE=1\n[GROUP1]\nGROUPNAME=G\n");
    WritePreferences("AB=128\nHints=0\nTrayIcon=0\nBottomAlign=1\nShowG_S=0\nAOT=0\n");
    TfrmAppBar& bar = BuiltBar();
    // Events queued while building are handled before the checks.
    QCoreApplication::processEvents();
    EXPECT_EQ(bar.jtiMain, nullptr) << "a hidden tray icon is not even made";
    EXPECT_NEAR(bar.windowOpacity(), 128 / 255.0, 0.01);
    // With Hints=0 the button keeps its hint text "G" but shows no tool tip.
    EXPECT_EQ(bar.tbOrv->Buttons().at(0)->toolTip(), QString());
    EXPECT_EQ(bar.tbOrv->Buttons().at(0)->Hint(), "G");
    EXPECT_TRUE(bar.BottomAligned());
    EXPECT_EQ(bar.acAppBar->Placement(), bpBottom);
    EXPECT_FALSE(bar.acAppBar->AlwaysOnTop());
    EXPECT_TRUE(bar.tbOrv->isHidden());
    EXPECT_TRUE(bar.tbShortCuts->isHidden());
    // Bottom-aligned, the scroll strip ends on the bar's last row.
    EXPECT_EQ(bar.tbScroll->geometry().bottom(), bar.height() - 1);
}

TEST_F(BarPreferencesTest, DockingWritesTheEdgeAsMainPanelAlignment)
{
    TfrmAppBar& bar = BuiltBar();
    TAHMControlStore preferences(files.preferences());
    // The built bar writes MP_Align 2 at the default edge and 3 once BottomAlign=1 is applied by
    // InitAll.
    EXPECT_EQ(preferences.ReadInteger("MP_Align", -1), 2);
    WritePreferences("BottomAlign=1\n");
    bar.InitAll();
    EXPECT_EQ(preferences.ReadInteger("MP_Align", -1), 3);
}

TEST_F(BarPreferencesTest, HiddenMainPanelHidesTheBarAndAutoHidesIt)
{
    TfrmAppBar& bar = BuiltBar();
    bar.show();
    WritePreferences("MainPanel=0\n");
    bar.InitAll();
    EXPECT_FALSE(bar.isVisible());
    // Hiding the main panel also turns auto-hide on, as the recording test expects.
    EXPECT_TRUE(bar.acAppBar->AutoHide());
}

TEST_F(BarPreferencesTest, HotKeysOfShortcutsAndTheMenuAreRegistered)
{
    WriteBase("[GROUPS]\nGROUPSVALUE=2\nGROUP1SHORTCUTS=1\nGROUP2SHORTCUTS=2\n"
              "[GROUP1]\nSHORTCUT1HOTKEY=16459\n"
              "[GROUP2]\nSHORTCUT2HOTKEY=49228\n");
    WritePreferences("Menu_HK=16461\n");
    TfrmAppBar& bar = BuiltBar();
    // Two shortcut hot keys plus the menu hot key make three registrations.
    EXPECT_EQ(bar.hkhHotKeys->GlobalKeys().Count(), 2);
    EXPECT_EQ(bar.hkhMenu->GlobalKeys().Item(0)->GlobalKey(), 16461);
    EXPECT_EQ(hotKeys.Registrations().size(), 3);
    // A rebuild replaces the shortcut hot keys instead of adding to them.
    bar.InitAll();
    EXPECT_EQ(bar.hkhHotKeys->GlobalKeys().Count(), 2);
    EXPECT_EQ(hotKeys.Registrations().size(), 3);
}

TEST_F(BarPreferencesTest, ACombinationMovedFromAShortcutToTheMenuWorksAtOnce)
{
    WriteBase("[GROUPS]\nGROUPSVALUE=1\nGROUP1SHORTCUTS=1\n[GROUP1]\nSHORTCUT1HOTKEY=16459\n");
    TfrmAppBar& bar = BuiltBar();
    ASSERT_EQ(hotKeys.Registrations().size(), 1);

    // The shortcut gives up its combination, set to 0, and the menu takes the same value in one
    // rebuild.
    WriteBase("[GROUPS]\nGROUPSVALUE=1\nGROUP1SHORTCUTS=1\n[GROUP1]\nSHORTCUT1HOTKEY=0\n");
    WritePreferences("Menu_HK=16459\n");
    bar.InitAll();
    EXPECT_TRUE(bar.hkhMenu->GlobalKeys().Item(0)->Registered());
    // Press returns true, so the combination now held by the menu answers right after InitAll.
    EXPECT_TRUE(hotKeys.Press(platform::kModControl, 0x4B));
}

}  // namespace
}  // namespace orv::test
