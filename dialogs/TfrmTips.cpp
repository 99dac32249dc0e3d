/*
 * Builds the tips dialog: the constructor creates the labels, check box and buttons, lays them
 * out, loads the start-up flag from the registry and shows the first tip. Next moves current_
 * forward through NextTip, which wraps around. Close, Escape and the title-bar button all end in
 * done(), which writes the check box back before closing.
 */
#include "dialogs/TfrmTips.h"

#include "dialogs/TipsOfDay.h"

#include <QCheckBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace orv {

TfrmTips::TfrmTips(QStringList tips, int firstTip, UserRegistry& registry, QWidget* parent)
    : QDialog(parent),
      lblHeader(new QLabel(QStringLiteral("А вы знали что..."), this)),
      lblTip(new QLabel(this)),
      cbShowAtStartup(new QCheckBox(QStringLiteral("&Показывать при запуске"), this)),
      btnNext(new QPushButton(QStringLiteral("Следующий"), this)),
      btnClose(new QPushButton(QStringLiteral("Закрыть"), this)),
      tips_(std::move(tips)),
      registry_(registry)
{
    setObjectName(QStringLiteral("todORV"));
    setWindowTitle(QStringLiteral("Советы"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);

    lblHeader->setObjectName(QStringLiteral("lblHeader"));
    QFont header = lblHeader->font();
    header.setBold(true);
    header.setPointSizeF(header.pointSizeF() * 1.3);
    lblHeader->setFont(header);
    lblTip->setObjectName(QStringLiteral("lblTip"));
    lblTip->setWordWrap(true);
    lblTip->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    lblTip->setFrameShape(QFrame::StyledPanel);
    lblTip->setMargin(10);
    lblTip->setMinimumSize(360, 110);
    lblTip->setTextInteractionFlags(Qt::TextSelectableByMouse);
    lblTip->setAccessibleName(lblHeader->text());
    cbShowAtStartup->setObjectName(QStringLiteral("cbShowAtStartup"));
    btnNext->setObjectName(QStringLiteral("btnNext"));
    btnClose->setObjectName(QStringLiteral("btnClose"));
    btnNext->setDefault(true);
    // With zero or one tip there is nothing else to show, so Next stays disabled and focus goes to
    // Close instead.
    btnNext->setEnabled(tips_.size() > 1);
    connect(btnNext, &QPushButton::clicked, this, &TfrmTips::btnNextClick);
    connect(btnClose, &QPushButton::clicked, this, &QDialog::accept);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(cbShowAtStartup);
    buttons->addStretch(1);
    buttons->addWidget(btnNext);
    buttons->addWidget(btnClose);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(lblHeader);
    layout->addWidget(lblTip, 1);
    layout->addLayout(buttons);

    cbShowAtStartup->setChecked(ReadTipsAtStartup(registry_));
    // Clamps firstTip into 0..size-1: with 16 tips, a firstTip of 20 shows index 15 and -3 shows
    // index 0. An empty list shows index 0.
    ShowTip(tips_.isEmpty() ? 0 : qBound(0, firstTip, static_cast<int>(tips_.size()) - 1));
    (btnNext->isEnabled() ? btnNext : btnClose)->setFocus();
}

void TfrmTips::ShowTip(int index)
{
    current_ = index;
    // QStringList::value gives an empty string for an index out of range, so an empty list shows a
    // blank label rather than failing.
    lblTip->setText(tips_.value(index));
    lblTip->setAccessibleDescription(lblTip->text());
}

// With 16 tips, index 15 leads to (15+1)%16 = 0, so Next cycles back to the first tip.
void TfrmTips::btnNextClick() { ShowTip(NextTip(current_, static_cast<int>(tips_.size()))); }

void TfrmTips::done(int result)
{
    // Accept and reject both pass through done, so the flag is saved however the window closes;
    // the write's result is ignored.
    WriteTipsAtStartup(registry_, cbShowAtStartup->isChecked());
    QDialog::done(result);
}

}  // namespace orv
