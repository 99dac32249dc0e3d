#pragma once

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;

namespace orv {

namespace platform {
class ShellPlatform;
}

// What a typed command line starts: the first word (or the quoted text at
// the start) and everything after it. A leading "~/" stands for the home
// folder.
struct RunCommandLine {
    QString file;
    QString parameters;
    bool operator==(const RunCommandLine&) const = default;
};
RunCommandLine SplitRunCommandLine(const QString& commandLine);

// The Run dialog: the user types a program, folder, document or address
// and it is opened the way a shortcut would open it.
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
