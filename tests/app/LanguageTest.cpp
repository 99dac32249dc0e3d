// The interface language is one for the whole program, so these cases run in
// a binary of their own and in the order a user would switch.
#include "BarFixture.h"

#include "app/TfrmWin.h"
#include "dialogs/TfrmAbout.h"
#include "dialogs/TfrmRunDialog.h"
#include "shell/InterfaceLanguage.h"

#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QLabel>
#include <QLayout>
#include <QPushButton>
#include <QTimer>

namespace orv::test {
namespace {

struct Row {
    const char* control;
    const char* designed;
    const char* english;
    const char* russian;
};

// Every item of the bar's two menus and the bar's own caption.
const Row kBarRows[] = {
    {"mnuPrefs", "Preferences...", "Preferences...", "Настройки..."},
    {"mnuAbout", "About...", "About...", "О программе..."},
    {"mnuExit", "Exit", "Exit", "Выход"},
    {"mnuManual", "Help", "Help", "Справка"},
    {"mnuReInit", "Re-Initialization", "Re-Initialization", "Реинициализация"},
    {"mnuES", "Edit Shortcut", "Edit Shortcut", "Редактировать ярлык"},
    {"mnuRS", "Remove Shortcut", "Remove Shortcut", "Удалить ярлык"},
    {"mnuPrefs2", "Preferences...", "Preferences...", "Настройки..."},
    {"mnuRe2", "Re-Initialization", "Re-Initialization", "Реинициализация"},
    {"mnuExit2", "Exit", "Exit", "Выход"},
    {"mnuInfo", "Info", "Info", "Информация"},
    {"mnuTips", "Tips... (russian)", "Tips...", "Советы..."},
    {"Info1", "Info", "Info", "Информация"},
    {"ips1", "Tips... (russian)", "Tips...", "Советы..."},
    {"Help1", "Help", "Help", "Справка"},
    {"About1", "About...", "About...", "О программе..."},
};

enum class Column { Designed, English, Russian };

const char* Expected(const Row& row, Column column)
{
    switch (column) {
    case Column::Designed: return row.designed;
    case Column::English: return row.english;
    case Column::Russian: return row.russian;
    }
    return "";
}

// The About box's controls: caption, lblV, btnOK and its tooltip. No row
// translates its caption or OK, so those stay as they are.
struct AboutTexts {
    QString caption, version, ok, okHint;
    bool operator==(const AboutTexts&) const = default;
};
AboutTexts TextsOf(const TfrmAbout& about)
{
    return {about.windowTitle(), about.lblV->text(), about.btnOK->text(), about.btnOK->toolTip()};
}
void PrintTo(const AboutTexts& t, std::ostream* out)
{
    *out << (QStringList{t.caption, t.version, t.ok, t.okHint}.join('|')).toStdString();
}
const AboutTexts kAboutDesigned{"About", "Version", "OK", "Close window"};
const AboutTexts kAboutEnglish{"About", "version", "OK", "Close window"};
const AboutTexts kAboutRussian{"About", "версия", "OK", "Закрыть окно"};

// The fixed box holds its laid-out controls, each at least as wide as its
// text needs.
void ExpectEverythingFits(TfrmAbout& about)
{
    about.show();
    QCoreApplication::processEvents();
    EXPECT_LE(about.layout()->totalHeightForWidth(about.width()), about.height());
    for (const QWidget* control : std::initializer_list<const QWidget*>{about.lblV, about.lblVersion, about.btnOK})
        EXPECT_GE(control->width(), control->sizeHint().width()) << control->objectName().toStdString();
    about.hide();
}

class LanguageTest : public BarFixture {
protected:
    void ApplyLanguage(const char* keys)
    {
        WritePreferences(QString::fromLatin1(keys));
        Bar().ApplyPreferences();
    }

    void ExpectBarTexts(Column column)
    {
        EXPECT_EQ(Bar().windowTitle(), "ORV");
        for (const Row& row : kBarRows) {
            SCOPED_TRACE(row.control);
            const auto* item = Bar().findChild<QAction*>(QString::fromLatin1(row.control));
            ASSERT_NE(item, nullptr);
            EXPECT_EQ(item->text(), QString::fromUtf8(Expected(row, column)));
        }
    }
};

TEST_F(LanguageTest, BarMenusFollowThePreferencesBothWays)
{
    ApplyLanguage("ELng=0\nRLng=0\n");
    BuiltBar();
    ExpectBarTexts(Column::Designed);
    EXPECT_EQ(ActiveLanguage(), Language::English);
    {
        TfrmAbout designed({}, {});
        EXPECT_EQ(TextsOf(designed), kAboutDesigned);
        ExpectEverythingFits(designed);
    }

    // English was active already: nothing changes.
    ApplyLanguage("ELng=1\nRLng=0\n");
    ExpectBarTexts(Column::Designed);

    // Russian wins when both are set.
    ApplyLanguage("ELng=1\nRLng=1\n");
    ExpectBarTexts(Column::Russian);
    EXPECT_EQ(ActiveLanguage(), Language::Russian);
    // A dialog takes the bar's language when it is shown, and follows a
    // switch while it is open.
    TfrmAbout open({}, {});
    EXPECT_EQ(TextsOf(open), kAboutRussian);
    ExpectEverythingFits(open);

    // Neither set: the bar keeps its language.
    ApplyLanguage("ELng=0\nRLng=0\n");
    ExpectBarTexts(Column::Russian);

    ApplyLanguage("ELng=1\nRLng=0\n");
    ExpectBarTexts(Column::English);
    EXPECT_EQ(ActiveLanguage(), Language::English);
    EXPECT_EQ(TextsOf(open), kAboutEnglish);
    EXPECT_EQ(TextsOf(TfrmAbout({}, {})), kAboutEnglish);

    ApplyLanguage("ELng=0\nRLng=1\n");
    ExpectBarTexts(Column::Russian);
    SetActiveLanguage(Language::English);
}

// What the bar's menu opens, as the user sees it: the modal window's
// caption and one text of its own that has a translation.
struct Opened {
    QString caption, text;
    bool operator==(const Opened&) const = default;
};
void PrintTo(const Opened& o, std::ostream* out) { *out << (o.caption + '|' + o.text).toStdString(); }

TEST_F(LanguageTest, DialogsOpenedFromTheMenuTakeTheBarsLanguage)
{
    struct Case {
        const char* keys;
        QAction* MainMenu::*item;
        Opened expected;
    };
    // Russian first: the bar switches back to English after it.
    const Case cases[] = {
        {"ELng=0\nRLng=1\n", &MainMenu::mnuPrefs, {"Настройки", "Выберите один из под-элементов"}},
        {"ELng=0\nRLng=1\n", &MainMenu::mnuAbout, {"About", "версия"}},
        {"ELng=1\nRLng=0\n", &MainMenu::mnuPrefs, {"Preferences", "Select one of the sub-items"}},
        {"ELng=1\nRLng=0\n", &MainMenu::mnuAbout, {"About", "version"}},
    };
    for (const Case& c : cases) {
        ApplyLanguage(c.keys);
        Opened seen;
        QTimer::singleShot(0, [&] {
            QWidget* window = QApplication::activeModalWidget();
            ASSERT_NE(window, nullptr);
            const auto* label = window->findChild<QLabel*>(window->objectName() == "frmAbout" ? "lblV" : "lblERR");
            seen = {window->windowTitle(), label ? label->text() : QString()};
            window->close();
        });
        (Bar().Main.*c.item)->trigger();
        EXPECT_EQ(seen, c.expected) << c.keys;
    }
    SetActiveLanguage(Language::English);
}

TEST_F(LanguageTest, FloatingWindowsDescriptionFollowsTheLanguage)
{
    // Each preference pass makes the window anew, in the language it chose.
    for (const auto& [keys, description] :
         {std::pair{"Floating window=1\nELng=0\nRLng=1\n",
                    "Перетащите, чтобы переместить; правый щелчок открывает группы и ярлыки"},
          std::pair{"Floating window=1\nELng=1\nRLng=0\n",
                    "Drag to move; right click for the groups and shortcuts"}}) {
        ApplyLanguage(keys);
        ASSERT_NE(Bar().frmWin(), nullptr);
        EXPECT_EQ(Bar().frmWin()->accessibleDescription(), description) << keys;
    }
}

QString ButtonTexts(const QWidget& window)
{
    QStringList texts;
    for (const auto* button : window.findChildren<QPushButton*>())
        texts << button->text();
    for (const auto* label : window.findChildren<QLabel*>())
        texts << label->text();
    return texts.join('|');
}

TEST_F(LanguageTest, RunDialogTakesTheLanguageWhenShownAndFollowsASwitch)
{
    SetActiveLanguage(Language::Russian);
    TfrmRunDialog dialog("Orvane - Launcher", launch.shell());
    EXPECT_EQ(ButtonTexts(dialog),
              "ОК|Отмена|О&бзор...|Введите имя программы, папки, документа или веб-адрес, "
              "чтобы открыть его.|&Открыть:");
    EXPECT_EQ(dialog.windowTitle(), "Orvane - Launcher") << "a name, never translated";
    SetActiveLanguage(Language::English);
    EXPECT_EQ(ButtonTexts(dialog),
              "OK|Cancel|&Browse...|Type the name of a program, folder, document or web address "
              "to open it.|&Open:");
}

}  // namespace
}  // namespace orv::test
