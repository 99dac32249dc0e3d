#include "dialogs/ItemSettingsDialog.h"

#include "dialogs/DeferredBaseWriter.h"
#include "dialogs/DialogChoosers.h"
#include "dialogs/IconDrawing.h"

#include <QCloseEvent>
#include <QShowEvent>

namespace orv {

ItemSettingsDialog::ItemSettingsDialog(const DialogContext& context, QWidget* parent)
    : QDialog(parent), context_(context)
{
    UseFixedDialogFrame(this);
    if (!context_.choosers) {
        ownChoosers_ = std::make_unique<QtDialogChoosers>(context_.platform.icons,
                                                          ShippedIconFile(context_));
        context_.choosers = ownChoosers_.get();
    }
    if (context_.base)
        writer_ = std::make_unique<DeferredBaseWriter>(
            *context_.base, [this](const QString& text) { ReportDialogError(context_, this, text); });
}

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

void ItemSettingsDialog::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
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
