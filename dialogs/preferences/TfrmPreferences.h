#pragma once

#include "dialogs/preferences/PreferenceTree.h"
#include "dialogs/preferences/PreferencesPage.h"
#include "store/BaseFile.h"

#include <QDialog>

class QLabel;
class QPushButton;
class QStackedWidget;
class QTreeWidget;
class QTreeWidgetItem;

namespace orv {

class PageAutoShutdown;
class PageCalculator;
class PageClock;
class PageCommandLine;
class PageFloatingWindow;
class PageGroups;
class PageHostName;
class PageInfoBlocks;
class PageKeyState;
class PageLog;
class PageMain;
class PageMainPanel;
class PageMode2;
class PageShortcuts;
class PageUptime;

// The preferences dialog: a tree of sections on the left, the page of the
// chosen section on the right, Help and OK below. Every control writes its
// value as it changes; closing has nothing to save and nothing to cancel.
class TfrmPreferences final : public QDialog {
    Q_OBJECT
public:
    explicit TfrmPreferences(PreferencesContext& context, QWidget* parent = nullptr);
    ~TfrmPreferences() override;

    // The opening steps: the first page, the menu hot key and the
    // two opacity track bars. Runs when the dialog is shown; an error stops
    // the steps and is reported.
    void FormShow();
    void tvPrefsChange(QTreeWidgetItem* node);
    void bbHelpClick();

    // A node of tvPrefs by absolute index (0..17).
    QTreeWidgetItem* Node(int index) const;
    PreferencesPage* Page(PreferencePage page) const;

    // The group the move dialog chose last, 0 before the first choice.
    OrvNumber MoveDestination = 0;

    QTreeWidget* tvPrefs;
    QStackedWidget* pcPrefs;
    QPushButton* bbHelp;
    QPushButton* bbOK;
    PreferencesPage* tsSettingsERR;
    PageGroups* tsGroups;
    PageShortcuts* tsShortcuts;
    PageMain* tsMain;
    PageMainPanel* tsMainPanel;
    PageFloatingWindow* tsFW;
    PageLog* tsLog;
    PageAutoShutdown* tsAutoS;
    PageMode2* tsMode2;
    PageInfoBlocks* tsInfoBlocks;
    PageCalculator* tsCalculator;
    PageCommandLine* tsCommLine;
    PageKeyState* tsKeyState;
    PageClock* tsClock;
    PageUptime* tsUptime;
    PageHostName* tsHostName;

protected:
    bool event(QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void CreateTree();
    void CreatePages();
    // The dialog's own translated texts: its title, lblERR, the tree's labels.
    void Retranslate();
    void FitTexts();
    void RunOpeningSteps();

    PreferencesContext& context_;
    StoreBindings bindings_;
    QLabel* lblERR = nullptr;
    std::vector<QTreeWidgetItem*> nodes_;
    bool shown_ = false;
};

}  // namespace orv
