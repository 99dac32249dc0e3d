/*
 * Base for the item dialogs: it copies the opener's context, adds a chooser and a deferred writer
 * where it can, runs FormShow once at the first show, and flushes pending writes at close and
 * after Execute.
 */
#include "dialogs/ItemSettingsDialog.h"

#include "dialogs/DeferredBaseWriter.h"
#include "dialogs/DialogChoosers.h"
#include "dialogs/IconDrawing.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QPushButton>
#include <QShowEvent>

namespace orv {

ItemSettingsDialog::ItemSettingsDialog(const DialogContext& context, QWidget* parent)
    : QDialog(parent), context_(context)
{
    UseFixedDialogFrame(this);
    // context_ is a copy, so plugging in the dialog's own chooser leaves the opener's context
    // untouched; ownChoosers_ keeps it alive.
    if (!context_.choosers) {
        ownChoosers_ = std::make_unique<QtDialogChoosers>(context_.platform.icons,
                                                          ShippedIconFile(context_));
        context_.choosers = ownChoosers_.get();
    }
    // Without a base file there is no writer, so subclass writes and FlushWrites do nothing.
    if (context_.base)
        writer_ = std::make_unique<DeferredBaseWriter>(
            *context_.base, [this](const QString& text) { ReportDialogError(context_, this, text); });
}

// Defined here because destroying writer_ needs DeferredBaseWriter complete, which it is only in
// this file.
ItemSettingsDialog::~ItemSettingsDialog() = default;

void ItemSettingsDialog::Execute()
{
    exec();
    FlushWrites();
}

void ItemSettingsDialog::FlushWrites()
{
    if (writer_)
        writer_->Flush();
}

QHBoxLayout* ItemSettingsDialog::HelpAndOkRow()
{
    bbHelp = new QPushButton(QStringLiteral("He&lp"), this);
    bbHelp->setObjectName(QStringLiteral("bbHelp"));
    bbHelp->setAccessibleName(QStringLiteral("Help"));
    bbOK = new QPushButton(QStringLiteral("OK"), this);
    bbOK->setObjectName(QStringLiteral("bbOK"));
    bbOK->setDefault(true);
    connect(bbHelp, &QPushButton::clicked, this, &ItemSettingsDialog::bbHelpClick);
    auto* row = new QHBoxLayout;
    row->addWidget(bbHelp);
    row->addStretch(1);
    row->addWidget(bbOK);
    return row;
}

void ItemSettingsDialog::bbHelpClick()
{
    if (context_.openHelp)
        context_.openHelp();
}

void ItemSettingsDialog::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // FormShow is pure virtual and cannot run from this constructor; by the first show the
    // subclass is fully built, and later shows do not reload the controls.
    if (!shown_) {
        shown_ = true;
        FormShow();
    }
}

void ItemSettingsDialog::closeEvent(QCloseEvent* event)
{
    FlushWrites();
    QDialog::closeEvent(event);
}

}  // namespace orv
