/*
 * Wraps Qt's folder and open-file dialogs and the icon picker behind DialogChoosers, turning a
 * cancelled dialog, which Qt reports as an empty string, into nullopt.
 */
#include "dialogs/DialogChoosers.h"

#include "dialogs/TfrmIconPicker.h"

#include <QFileDialog>
#include <QFileInfo>

namespace orv {

std::optional<QString> QtDialogChoosers::ChooseFolder(QWidget* parent, const QString& start)
{
    const QString folder = QFileDialog::getExistingDirectory(parent, QString(), start);
    if (folder.isEmpty())
        return std::nullopt;
    return folder;
}

std::optional<QString> QtDialogChoosers::ChooseFile(QWidget* parent, const QString& start)
{
    // The file dialog opens in the folder that holds start, not on start itself; an empty start
    // leaves the starting folder to Qt.
    const QString file = QFileDialog::getOpenFileName(
        parent, QString(), start.isEmpty() ? QString() : QFileInfo(start).absolutePath());
    if (file.isEmpty())
        return std::nullopt;
    return file;
}

std::optional<IconChoice> QtDialogChoosers::ChooseIcon(QWidget* parent, const IconChoice& start)
{
    TfrmIconPicker picker(icons_, start, shippedIconFile_, parent);
    return picker.Execute();
}

}  // namespace orv
