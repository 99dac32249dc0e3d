/*
 * Checks the icon picker against an icon source that holds three coloured icons in one file and a
 * single type icon for a text file. The tests cover how the grid is filled and which entry starts
 * current, what Choice gives for paths that hold no icons, starting from a theme name, what
 * Execute returns after Cancel or OK, and the texts shown in each interface language.
 */
#include "DialogFixture.h"
#include "tests/app/LanguageScope.h"

#include "dialogs/ElidedLineEdit.h"
#include "dialogs/TfrmIconPicker.h"

#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>
#include <QTimer>

namespace orv::test {
namespace {

class IconPickerTest : public DialogFixture {
protected:
    // Both paths lie in the test's temporary folder; SetUp writes one byte into each so that they
    // exist on disk.
    QString ico = Path("three.ico");
    QString text = Path("notes.txt");

    void SetUp() override
    {
        WriteText(ico, "x");
        WriteText(text, "x");
        for (int index = 0; index < 3; ++index)
            icons.setIcon(ico, index, Picture(qRgb(50 * index, 0, 0)));
        // The text file has only an associated icon, with no indexed ones.
        icons.setAssociatedIcon(text, Picture(qRgb(0, 0, 200)), 0);
    }
};

TEST_F(IconPickerTest, GridShowsEveryIconOfTheFileAndChoosesByIndex)
{
    TfrmIconPicker picker(&icons, {ico, 2}, QString());
    ASSERT_EQ(picker.lvIcons->count(), 3);
    EXPECT_EQ(picker.lvIcons->currentRow(), 2);
    EXPECT_EQ(picker.Choice(), (IconChoice{ico, 2}));
    picker.lvIcons->setCurrentRow(1);
    EXPECT_EQ(picker.Choice(), (IconChoice{ico, 1}));
    // An index the file does not hold starts on its first icon.
    TfrmIconPicker outside(&icons, {ico, 99999999}, QString());
    EXPECT_EQ(outside.Choice(), (IconChoice{ico, 0}));
}

TEST_F(IconPickerTest, FilesWithoutIconsOfTheirOwnOfferTheirTypesIcon)
{
    TfrmIconPicker picker(&icons, {text, 0}, QString());
    ASSERT_EQ(picker.lvIcons->count(), 1);
    EXPECT_EQ(picker.Choice(), (IconChoice{text, 0}));
    // A missing file, a folder and an empty path all give an empty grid, no choice and a disabled
    // OK.
    for (const QString& nothing : {Path("missing.ico"), dir.path(), QString()}) {
        TfrmIconPicker empty(&icons, {nothing, 0}, QString());
        EXPECT_EQ(empty.lvIcons->count(), 0);
        EXPECT_EQ(empty.Choice(), std::nullopt);
        EXPECT_FALSE(empty.btnOK->isEnabled());
    }
}

TEST_F(IconPickerTest, ThemeIconsAreChosenByName)
{
    // A start that is not a file path opens the theme page; the third argument fills the file
    // page, which then lists ico's three icons.
    TfrmIconPicker picker(&icons, {"utilities-terminal", 0}, ico);
    EXPECT_EQ(picker.pcSource->currentIndex(), 1);
    EXPECT_EQ(picker.edtThemeName->text(), "utilities-terminal");
    // The file page offers the shipped file meanwhile.
    EXPECT_EQ(picker.edtFile->value(), ico);
    EXPECT_EQ(picker.lvIcons->count(), 3);
    // A name that is a path, or that the theme lacks, is no choice.
    picker.edtThemeName->setText("/usr/share/icons/x.png");
    EXPECT_EQ(picker.Choice(), std::nullopt);
    picker.edtThemeName->setText("no-such-icon-anywhere");
    EXPECT_EQ(picker.Choice(), std::nullopt);
}

TEST_F(IconPickerTest, CancelChoosesNothing)
{
    TfrmIconPicker picker(&icons, {ico, 1}, QString());
    // The click is queued on a zero timer so that it happens inside Execute's modal loop.
    QTimer::singleShot(0, &picker, [&] { picker.btnCancel->click(); });
    EXPECT_EQ(picker.Execute(), std::nullopt);
    TfrmIconPicker again(&icons, {ico, 1}, QString());
    QTimer::singleShot(0, &again, [&] { again.btnOK->click(); });
    // OK returns the start choice unchanged, index 1.
    EXPECT_EQ(again.Execute(), (IconChoice{ico, 1}));
}

TEST_F(IconPickerTest, OpensInTheInterfaceLanguage)
{
    using Text = TranslatedText<TfrmIconPicker>;
    const std::vector<Text> rows{
        {"caption", [](auto& p) { return p.windowTitle(); }, "Change Icon", "Выбор значка"},
        {"file page", [](auto& p) { return p.pcSource->tabText(0); }, "File", "Файл"},
        {"theme page", [](auto& p) { return p.pcSource->tabText(1); }, "Desktop theme", "Тема рабочего стола"},
        {"icon's hint", [](auto& p) { return p.lvIcons->item(2)->toolTip(); }, "Icon 2", "Значок 2"},
        {"grid", [](auto& p) { return p.lvIcons->accessibleName(); }, "Icons in the file", "Значки в файле"},
        {"Cancel", [](auto& p) { return p.btnCancel->text(); }, "Cancel", "Отмена"},
    };
    LanguageScope language;
    for (const Language shown : {Language::Russian, Language::English}) {
        language.Switch(shown);
        // A fresh picker is built for each language, so this checks the texts set at construction;
        // the hint row reads the icon at index 2.
        ExpectTexts(TfrmIconPicker(&icons, {ico, 0}, QString()), rows, shown);
    }
}

}  // namespace
}  // namespace orv::test
