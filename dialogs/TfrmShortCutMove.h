#pragma once

#include "dialogs/DialogContext.h"
#include "store/BaseFile.h"

#include <QDialog>

#include <optional>

class QGroupBox;
class QListWidget;
class QPushButton;

namespace orv {

// Select Destination Group: lists every group of the base file and returns
// the one the user picks. Writes nothing.
class TfrmShortCutMove : public QDialog {
    Q_OBJECT
public:
    explicit TfrmShortCutMove(const DialogContext& context, QWidget* parent = nullptr);

    // Shows the dialog modally. The chosen group's number, or nullopt when
    // the window was closed without OK or OK was pressed with no group listed:
    // then no move may take place.
    std::optional<OrvNumber> Execute();

    // The result so far (set by btnOKClick).
    std::optional<OrvNumber> MoveDestination() const { return destination_; }

    QGroupBox* gbGroups;
    QListWidget* lbGroups;
    QPushButton* btnOK;
    QPushButton* bbHelp;

    void FormShow();
    void btnOKClick();
    void bbHelpClick();

protected:
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void Retranslate();

    DialogContext context_;
    std::optional<OrvNumber> destination_;
    bool shown_ = false;
};

}  // namespace orv
