/*
 * Lists the base file's group names in order and records which one the user picks. Execute clears
 * the previous result, shows the dialog modally and returns what btnOKClick stored. The list is
 * read through the base file's view callback on the first show only. Row r stands for group number
 * r + 1.
 */
#include "dialogs/TfrmShortCutMove.h"

#include "store/IniFile.h"

#include <QFrame>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QListWidget>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

namespace orv {

TfrmShortCutMove::TfrmShortCutMove(const DialogContext& context, QWidget* parent)
    : QDialog(parent), context_(context)
{
    setObjectName(QStringLiteral("frmShortCutMove"));
    UseFixedDialogFrame(this);
    gbGroups = new QGroupBox(this);
    gbGroups->setObjectName(QStringLiteral("gbGroups"));
    lbGroups = new QListWidget(gbGroups);
    lbGroups->setObjectName(QStringLiteral("lbGroups"));
    lbGroups->setAccessibleName(QStringLiteral("Groups"));
    // Long names are elided in the middle, whole in their tooltips.
    lbGroups->setTextElideMode(Qt::ElideMiddle);
    // With no horizontal scroll bar, long names are elided instead of scrolled.
    lbGroups->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    auto* groupsLayout = new QVBoxLayout(gbGroups);
    groupsLayout->addWidget(lbGroups);

    btnOK = new QPushButton(QStringLiteral("OK"), this);
    btnOK->setObjectName(QStringLiteral("btnOK"));
    btnOK->setDefault(true);
    bbHelp = new QPushButton(QStringLiteral("Help"), this);
    bbHelp->setObjectName(QStringLiteral("bbHelp"));
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(bbHelp);
    buttons->addStretch(1);
    buttons->addWidget(btnOK);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(gbGroups, 1);
    layout->addLayout(buttons);
    resize(340, 320);
    setFixedSize(size());
    setTabOrder(lbGroups, btnOK);
    setTabOrder(btnOK, bbHelp);
    Retranslate();

    connect(btnOK, &QPushButton::clicked, this, &TfrmShortCutMove::btnOKClick);
    connect(bbHelp, &QPushButton::clicked, this, &TfrmShortCutMove::bbHelpClick);
    // A double click is the same choice as selecting and pressing OK.
    connect(lbGroups, &QListWidget::itemActivated, this, &TfrmShortCutMove::btnOKClick);
}

std::optional<OrvNumber> TfrmShortCutMove::Execute()
{
    // Cleared first, so a result from an earlier run cannot be returned after a cancel; exec's own
    // return value is not used.
    destination_.reset();
    CenterOnScreen(this);
    exec();
    return destination_;
}

void TfrmShortCutMove::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // FormShow runs only on the first show, so a second Execute on the same dialog shows the list
    // as it was read the first time.
    if (!shown_) {
        shown_ = true;
        FormShow();
    }
}

void TfrmShortCutMove::FormShow()
{
    lbGroups->clear();
    if (context_.base) {
        context_.base->view([this](const IniAccess& base) {
            const int count = GroupCount(base);
            // Groups are numbered 1 to GroupCount. A group without a name reads as an empty string
            // and still takes its row, which keeps rows aligned with group numbers.
            for (int g = 1; g <= count; ++g) {
                const QString name =
                    ReadGroupString(base, OrvNumber(g), QStringLiteral("GROUPNAME"), QString());
                lbGroups->addItem(name);
                lbGroups->item(lbGroups->count() - 1)->setToolTip(name);
            }
        });
    }
    if (lbGroups->count() > 0)
        lbGroups->setCurrentRow(0);
    lbGroups->setFocus();
}

void TfrmShortCutMove::changeEvent(QEvent* event)
{
    QDialog::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        Retranslate();
}

// The two texts with a Russian version.
void TfrmShortCutMove::Retranslate()
{
    setWindowTitle(tr("Select Destination Group"));
    btnOK->setToolTip(tr("Close window"));
}

void TfrmShortCutMove::btnOKClick()
{
    // With nothing listed (or nothing selected) there is no group to move to.
    const int row = lbGroups->currentRow();
    if (row >= 0 && row < lbGroups->count())
        destination_ = OrvNumber(row + 1);
    else
        destination_.reset();
    accept();
}

void TfrmShortCutMove::bbHelpClick()
{
    // Without a help callback the Help button does nothing.
    if (context_.openHelp)
        context_.openHelp();
}

}  // namespace orv
