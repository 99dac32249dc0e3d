#pragma once

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;

namespace orv {

namespace platform {
class ShellPlatform;
}

// The Run dialog: the user types a program, folder, document or address
// and it is started or opened the way the bar's command line does it.
class TfrmRunDialog : public QDialog {
    Q_OBJECT

public:
    TfrmRunDialog(const QString& title, platform::ShellPlatform& shell, QWidget* parent = nullptr);

    QLineEdit* commandEdit() const { return edtCommand; }

protected:
    void changeEvent(QEvent* event) override;

private:
    // Sets the texts in the active interface language.
    void Retranslate();
    void edtCommandChange();
    void btnOKClick();
    void btnBrowseClick();

    platform::ShellPlatform& shell_;
    QLabel* lblPrompt;
    QLabel* lblOpen;
    QLineEdit* edtCommand;
    QPushButton* btnOK;
    QPushButton* btnCancel;
    QPushButton* btnBrowse;
};

}  // namespace orv
