/*
 * Checks the widgets that bind to a TAHMControlStore through Store and StoreKey. After Loaded(),
 * each widget takes the stored value when its key exists and keeps its design value otherwise. It
 * then writes each later change, and writes its value again when destroyed. Write failures go to
 * the reporter set with SetStoreErrorReporter rather than being thrown, so the fixture collects
 * them in errors.
 */
#include "TempDir.h"

#include "store/ControlStore.h"
#include "store/controls/StoreCheckbox.h"
#include "store/controls/StoreCombobox.h"
#include "store/controls/StoreEdit.h"
#include "store/controls/StoreErrorReport.h"

#include <QApplication>
#include <QTest>

namespace orv {
namespace {

class StoreControlsTest : public test::TempDirTest {
protected:
    // Widgets need one QApplication for the whole suite. argc and argv are static because
    // QApplication keeps referring to them.
    static void SetUpTestSuite()
    {
        static int argc = 1;
        static char name[] = "store_controls_test";
        static char* argv[] = {name, nullptr};
        if (!qApp)
            new QApplication(argc, argv);
    }
    void SetUp() override
    {
        // Each refused write appends its message here.
        SetStoreErrorReporter([this](const QString& text) { errors.append(text); });
    }
    // The reporter is cleared so later tests do not append to a destroyed fixture.
    void TearDown() override { SetStoreErrorReporter({}); }

    QString file() const { return path("orv_cfg_u.dat"); }
    // The <absent> default tells a missing key apart from an empty value.
    QString stored(const char* key) { return store.ReadString(key, "<absent>"); }

    TAHMControlStore store{path("orv_cfg_u.dat")};
    QStringList errors;
};

TEST_F(StoreControlsTest, CheckboxKeepsItsDesignStateForAnAbsentKeyAndWritesItAtClose)
{
    auto box = std::make_unique<TAHMStoreCheckbox>("Use log");
    box->setChecked(true);
    box->Store = &store;
    box->StoreKey = "Logs";
    // With the key absent, the checkbox keeps its checked design state and writes nothing until it
    // is destroyed.
    box->Loaded();
    EXPECT_TRUE(box->isChecked());
    EXPECT_EQ(stored("Logs"), "<absent>");
    box.reset();
    EXPECT_EQ(stored("Logs"), "1");
}

TEST_F(StoreControlsTest, CheckboxTakingAStoredStateCountsAsAClick)
{
    // Hide=00 reads as false, which differs from the checked design state.
    put(file(), "[ORV]\nHide=00\nAOT=1\n");
    TAHMStoreCheckbox hide, aot;
    hide.setChecked(true);
    for (auto [box, key] : {std::pair{&hide, "Hide"}, std::pair{&aot, "AOT"}}) {
        box->Store = &store;
        box->StoreKey = key;
        box->Loaded();
    }
    EXPECT_FALSE(hide.isChecked());
    EXPECT_TRUE(aot.isChecked());
    EXPECT_EQ(stored("Hide"), "0");  // written again, by the click
    // The existing file keeps its LF line ends, and Hide is rewritten as 0.
    EXPECT_EQ(contents(file()), "[ORV]\nHide=0\nAOT=1\n");
}

TEST_F(StoreControlsTest, CheckboxWritesEveryChange)
{
    TAHMStoreCheckbox box;
    box.Store = &store;
    box.StoreKey = "Mode2";
    box.setChecked(true);  // before loading: nothing written
    EXPECT_EQ(stored("Mode2"), "<absent>");
    box.Loaded();
    // After Loaded, programmatic changes and clicks are both written at once.
    box.setChecked(false);
    EXPECT_EQ(stored("Mode2"), "0");
    box.click();
    EXPECT_TRUE(box.isChecked());
    EXPECT_EQ(stored("Mode2"), "1");
}

TEST_F(StoreControlsTest, EditShowsTheStoredTextAndWritesEachKeystroke)
{
    put(file(), "[ORV]\nUPText=Up: \n");
    auto edit = std::make_unique<TAHMStoreEdit>();
    edit->setText("design");
    edit->Store = &store;
    edit->StoreKey = "UPText";
    edit->Loaded();
    // The trailing space stored after Up: does not reach the edit, yet the trailing space in Last
    // below is kept when written and read back.
    EXPECT_EQ(edit->text(), "Up:");
    // Each keystroke writes the whole current text.
    QTest::keyClicks(edit.get(), "ab");
    EXPECT_EQ(stored("UPText"), "Up:ab");
    edit->setText("Last ");
    edit.reset();
    EXPECT_EQ(stored("UPText"), "Last ");
}

TEST_F(StoreControlsTest, EditWithAnAbsentKeyKeepsItsDesignTextAndWritesItAtClose)
{
    auto width = std::make_unique<TAHMStoreEdit>();
    auto empty = std::make_unique<TAHMStoreEdit>();
    width->setText("200");
    for (auto [edit, key] : {std::pair{width.get(), "CalcWidth"}, std::pair{empty.get(), "CLWidth"}}) {
        edit->Store = &store;
        edit->StoreKey = key;
        edit->Loaded();
    }
    EXPECT_EQ(width->text(), "200");
    EXPECT_EQ(stored("CalcWidth"), "<absent>");
    width.reset();
    empty.reset();
    EXPECT_EQ(stored("CalcWidth"), "200");
    EXPECT_EQ(stored("CLWidth"), "");
    // The empty value written for CLWidth reads back through ReadInteger as the default.
    EXPECT_EQ(store.ReadInteger("CLWidth", 200), 200);
}

TEST_F(StoreControlsTest, ComboboxSelectsTheStoredEntryAndWritesChanges)
{
    const QStringList styles{"Analog", "Indicator", "Revolving Drum", "Text"};
    // With no file, the combo box keeps the design index 1. Stored text matches an entry
    // regardless of case, and an unknown value clears the selection to -1.
    for (const auto& [content, selected] : {std::pair<QByteArray, int>{"", 1},
                                            {"[ORV]\nClockStyle=revolving drum\n", 2},
                                            {"[ORV]\nClockStyle=Sundial\n", -1}}) {
        put(file(), content);
        TAHMStoreCombobox combo;
        combo.addItems(styles);
        combo.setCurrentIndex(1);
        combo.Store = &store;
        combo.StoreKey = "ClockStyle";
        combo.Loaded();
        EXPECT_EQ(combo.currentIndex(), selected) << content.constData();
        EXPECT_EQ(contents(file()), content);  // loading writes nothing
    }
    TAHMStoreCombobox combo;
    combo.addItems(styles);
    combo.Store = &store;
    combo.StoreKey = "ClockStyle";
    combo.Loaded();
    // The entry's text is stored, not its index.
    combo.setCurrentIndex(3);
    EXPECT_EQ(stored("ClockStyle"), "Text");
}

TEST_F(StoreControlsTest, RefusedWritesAreReportedNotThrown)
{
    TAHMControlStore nowhere(path("missing/orv_cfg_u.dat"));
    {
        TAHMStoreCheckbox box;
        box.Store = &nowhere;
        box.StoreKey = "Hints";
        box.Loaded();
        box.setChecked(true);
        TAHMStoreEdit edit;
        edit.Store = &nowhere;
        edit.StoreKey = "UPText";
        edit.Loaded();
    }
    const QString expected = "Unable to write to " + path("missing/orv_cfg_u.dat");
    // Three writes fail: the checkbox change, then one as each control is destroyed. The edit's
    // Loaded with an absent key writes nothing.
    EXPECT_EQ(errors, QStringList({expected, expected, expected}));
}

}  // namespace
}  // namespace orv
