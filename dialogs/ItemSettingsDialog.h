#pragma once

#include "dialogs/DialogContext.h"

#include <QDialog>

#include <memory>

class QHBoxLayout;
class QPushButton;

namespace orv {

class DeferredBaseWriter;

// What the group and shortcut settings share: each change goes to the base
// file at once through a deferred writer, and every write is on disk when
// the dialog closes or Execute returns; the icon picker of its own when the
// context hands in none; the item's icon; the controls filled in from the
// base file on the first show.
class ItemSettingsDialog : public QDialog {
    Q_OBJECT
public:
    ~ItemSettingsDialog() override;

    // Shows the dialog modally; when it returns every write is on disk.
    void Execute();
    // Waits until every write so far is on disk.
    void FlushWrites();

    // The icon file and index the dialog holds.
    const QString& IconFile() const { return iconFile_; }
    int IconIndex() const { return iconIndex_; }

    // Fills the controls from the base file.
    virtual void FormShow() = 0;

    QPushButton* bbHelp = nullptr;
    QPushButton* bbOK = nullptr;
    // Opens the manual.
    void bbHelpClick();

protected:
    ItemSettingsDialog(const DialogContext& context, QWidget* parent);

    // Makes bbHelp and bbOK (the default button) and lays them out as the
    // row at the foot of the dialog, Help on the left.
    QHBoxLayout* HelpAndOkRow();

    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

    DialogContext context_;
    std::unique_ptr<DeferredBaseWriter> writer_;
    QString iconFile_;
    int iconIndex_ = 0;
    bool loading_ = false;

private:
    std::unique_ptr<DialogChoosers> ownChoosers_;
    bool shown_ = false;
};

}  // namespace orv
