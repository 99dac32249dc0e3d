/*
 * Shows a one-line command box. OK splits the text into words with SplitCommandWords, hands them
 * to the shell platform's StartCommandLine and closes the dialog. Browse fills the box with a
 * chosen file. All texts are set in Retranslate, which runs again on each language change.
 */
#include "dialogs/TfrmRunDialog.h"

#include "platform/CommandWords.h"
#include "platform/LaunchShell.h"

#include <QDir>
#include <QEvent>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace orv {

TfrmRunDialog::TfrmRunDialog(const QString& title, platform::ShellPlatform& shell, QWidget* parent)
    : QDialog(parent),
      shell_(shell),
      lblPrompt(new QLabel(this)),
      lblOpen(new QLabel(this)),
      edtCommand(new QLineEdit(this)),
      btnOK(new QPushButton(this)),
      btnCancel(new QPushButton(this)),
      btnBrowse(new QPushButton(this))
{
    setWindowTitle(title);
    // Texts are set before the layout is built, so the sizeHint used by resize already fits them.
    Retranslate();
    lblPrompt->setWordWrap(true);
    lblOpen->setBuddy(edtCommand);
    auto* openRow = new QHBoxLayout;
    openRow->addWidget(lblOpen);
    openRow->addWidget(edtCommand, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(btnOK);
    buttons->addWidget(btnCancel);
    buttons->addWidget(btnBrowse);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(lblPrompt);
    layout->addLayout(openRow);
    layout->addLayout(buttons);
    btnOK->setDefault(true);
    // Stays disabled until edtCommandChange sees non-blank text.
    btnOK->setEnabled(false);
    resize(420, sizeHint().height());

    connect(edtCommand, &QLineEdit::textChanged, this, &TfrmRunDialog::edtCommandChange);
    connect(btnOK, &QPushButton::clicked, this, &TfrmRunDialog::btnOKClick);
    connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(btnBrowse, &QPushButton::clicked, this, &TfrmRunDialog::btnBrowseClick);
}

void TfrmRunDialog::Retranslate()
{
    lblPrompt->setText(tr("Type the name of a program, folder, document or web address to open it."));
    lblOpen->setText(tr("&Open:"));
    btnOK->setText(tr("OK"));
    btnCancel->setText(tr("Cancel"));
    btnBrowse->setText(tr("&Browse..."));
}

void TfrmRunDialog::changeEvent(QEvent* event)
{
    QDialog::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        Retranslate();
}

void TfrmRunDialog::edtCommandChange()
{
    btnOK->setEnabled(!edtCommand->text().trimmed().isEmpty());
}

void TfrmRunDialog::btnOKClick()
{
    const QStringList words = platform::SplitCommandWords(edtCommand->text());
    // Text that splits into no words keeps the dialog open and starts nothing.
    if (words.isEmpty())
        return;
    shell_.StartCommandLine(words);
    accept();
}

void TfrmRunDialog::btnBrowseClick()
{
    const QString file = QFileDialog::getOpenFileName(this, tr("Browse"), QDir::homePath());
    if (file.isEmpty())
        return;
    // A path containing a space is wrapped in double quotes before it goes into the line that
    // btnOKClick splits into words, e.g. /tmp/a b.sh becomes "/tmp/a b.sh".
    edtCommand->setText(file.contains(QLatin1Char(' ')) ? QLatin1Char('"') + file + QLatin1Char('"')
                                                         : file);
    edtCommand->setFocus();
}

}  // namespace orv
