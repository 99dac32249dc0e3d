/*
 * Shows one checkable row per info block and keeps each row's state in the activation store:
 * PageShow reads every row and a click writes one. A row's index plus one is its InfoBlock number,
 * so the row order fixed in the constructor must match that numbering; for example "Clock" at row
 * 3 is InfoBlock 4. While PageShow sets the boxes, filling_ stops itemChanged from writing them
 * back.
 */
#include "dialogs/preferences/PageInfoBlocks.h"

#include "dialogs/preferences/PreferencesContext.h"
#include "store/IniFile.h"
#include "store/InfoBlockActivation.h"

#include <QLabel>
#include <QListWidget>
#include <QScopedValueRollback>
#include <QVBoxLayout>

namespace orv {

PageInfoBlocks::PageInfoBlocks(PreferencesContext& context, QWidget* parent)
    : PreferencesPage("tsInfoBlocks", QStringLiteral("Info Blocks"), context, parent)
{
    clbInfo = new QListWidget;
    clbInfo->setObjectName(QStringLiteral("clbInfo"));
    lblAvailable = FieldLabel("lblAvailable", QStringLiteral("Available Info Blocks:"), clbInfo);
    for (const char* row : {"Calculator", "Command Line", "KeyState", "Clock", "Uptime", "Username/IP"}) {
        auto* item = new QListWidgetItem(QLatin1String(row), clbInfo);
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
        item->setCheckState(Qt::Unchecked);
    }
    connect(clbInfo, &QListWidget::itemChanged, this, &PageInfoBlocks::clbInfoClickCheck);
    Body()->addWidget(lblAvailable);
    Body()->addWidget(clbInfo, 1);
}

void PageInfoBlocks::PageShow()
{
    // QScopedValueRollback sets filling_ back to false when the method returns, even when an
    // exception leaves it.
    const QScopedValueRollback quiet(filling_, true);
    for (int row = 0; row < clbInfo->count(); ++row)
        clbInfo->item(row)->setCheckState(Qt::Unchecked);
    // A file that is refused (a link, a folder, another user's) is said
    // once; its rows then show off.
    Reporting([&] {
        for (int row = 0; row < clbInfo->count(); ++row) {
            const bool active = ReadInfoBlockActive(context_.activation, static_cast<InfoBlock>(row + 1));
            clbInfo->item(row)->setCheckState(active ? Qt::Checked : Qt::Unchecked);
        }
    });
}

void PageInfoBlocks::clbInfoClickCheck(QListWidgetItem* row)
{
    // Changes made by PageShow itself are not written back.
    if (filling_)
        return;
    Reporting([&] {
        WriteInfoBlockActive(context_.activation, static_cast<InfoBlock>(clbInfo->row(row) + 1),
                             row->checkState() == Qt::Checked);
    });
}

}  // namespace orv
