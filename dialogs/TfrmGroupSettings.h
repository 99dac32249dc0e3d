#pragma once

#include "dialogs/DialogContext.h"
#include "store/BaseFile.h"

#include <QDialog>

#include <memory>

class QCheckBox;
class QGroupBox;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QToolButton;

namespace orv {

class DeferredBaseWriter;

// Group settings: edits one group's title, icon, visibility and type. Each
// change is written at once; OK only closes.
class TfrmGroupSettings : public QDialog {
    Q_OBJECT
public:
    TfrmGroupSettings(const DialogContext& context, OrvNumber group, QWidget* parent = nullptr);
    ~TfrmGroupSettings() override;

    // Shows the dialog modally; when it returns every write is on disk.
    void Execute();

    QGroupBox* gbTitle;
    QLineEdit* edtGName;
    QGroupBox* gbIcon;
    QToolButton* imgGIcon;
    QGroupBox* gbType;
    QRadioButton* rbNotSep;
    QRadioButton* rbSep;
    QGroupBox* gbProperties;
    QCheckBox* cbVisible;
    QPushButton* bbHelp;
    QPushButton* bbOK;

    void FormShow();
    void edtGNameChange();
    void imgGIconClick();
    void cbVisibleClick();
    void rbNotSepClick();
    void rbSepClick();
    void bbOKClick();
    void bbHelpClick();

    const QString& IconFile() const { return iconFile_; }
    int IconIndex() const { return iconIndex_; }
    void FlushWrites();

protected:
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void ChangeIcon();
    void Write(const QString& key, const QString& value);

    DialogContext context_;
    OrvNumber group_;
    std::unique_ptr<DeferredBaseWriter> writer_;
    std::unique_ptr<DialogChoosers> ownChoosers_;
    QString iconFile_;
    int iconIndex_ = 0;
    bool loading_ = false;
    bool shown_ = false;
};

}  // namespace orv
