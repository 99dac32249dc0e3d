#include "dialogs/TfrmRunDialog.h"

#include "platform/CommandWords.h"
#include "platform/LaunchShell.h"

#include <QDir>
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
      lblPrompt(new QLabel(tr("Type the name of a program, folder, document or web address to "
                              "open it."),
                           this)),
      edtCommand(new QLineEdit(this)),
      btnOK(new QPushButton(tr("OK"), this)),
      btnCancel(new QPushButton(tr("Cancel"), this)),
      btnBrowse(new QPushButton(tr("Browse..."), this))
{
    setWindowTitle(title);
    lblPrompt->setWordWrap(true);
    auto* openRow = new QHBoxLayout;
    openRow->addWidget(new QLabel(tr("Open:"), this));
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
    btnOK->setEnabled(false);
    resize(420, sizeHint().height());

    connect(edtCommand, &QLineEdit::textChanged, this, &TfrmRunDialog::edtCommandChange);
    connect(btnOK, &QPushButton::clicked, this, &TfrmRunDialog::btnOKClick);
    connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(btnBrowse, &QPushButton::clicked, this, &TfrmRunDialog::btnBrowseClick);
}

void TfrmRunDialog::edtCommandChange()
{
    btnOK->setEnabled(!edtCommand->text().trimmed().isEmpty());
}

void TfrmRunDialog::btnOKClick()
{
    const QStringList words = platform::SplitCommandWords(edtCommand->text());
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
    edtCommand->setText(file.contains(QLatin1Char(' ')) ? QLatin1Char('"') + file + QLatin1Char('"')
                                                         : file);
    edtCommand->setFocus();
}

}  // namespace orv
