/*
 * Edits one group's entry in the base file. The constructor builds the title, icon, type and
 * visibility controls and connects each to a handler; FormShow loads the stored values with
 * loading_ set, and after that each handler writes its key through the deferred writer as soon as
 * the user changes it. The icon button goes through the shared picker and redraws the icon, and OK
 * flushes the queued writes before accepting.
 */
#include "dialogs/TfrmGroupSettings.h"

#include "dialogs/DeferredBaseWriter.h"
#include "dialogs/DialogChoosers.h"
#include "dialogs/ItemIconButton.h"
#include "store/IniFile.h"

#include <QCheckBox>
#include <QEvent>
#include <QFrame>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace orv {

TfrmGroupSettings::TfrmGroupSettings(const DialogContext& context, OrvNumber group,
                                     QWidget* parent)
    : ItemSettingsDialog(context, parent), group_(group)
{
    setObjectName(QStringLiteral("frmGroupSettings"));
    setWindowTitle(tr("Group settings"));  // the one text with a Russian version

    gbTitle = new QGroupBox(QStringLiteral("&Title"), this);
    gbTitle->setObjectName(QStringLiteral("gbTitle"));
    edtGName = new QLineEdit(gbTitle);
    edtGName->setObjectName(QStringLiteral("edtGName"));
    edtGName->setToolTip(QStringLiteral("Enter Title here"));
    edtGName->setAccessibleName(QStringLiteral("Title"));
    (new QVBoxLayout(gbTitle))->addWidget(edtGName);

    gbIcon = new QGroupBox(QStringLiteral("&Icon"), this);
    gbIcon->setObjectName(QStringLiteral("gbIcon"));
    imgGIcon = new QToolButton(gbIcon);
    imgGIcon->setObjectName(QStringLiteral("imgGIcon"));
    imgGIcon->setToolTip(QStringLiteral("Group Icon"));
    imgGIcon->setAccessibleName(QStringLiteral("Group Icon"));
    SetUpItemIconButton(imgGIcon, context_);
    (new QVBoxLayout(gbIcon))->addWidget(imgGIcon, 0, Qt::AlignCenter);

    gbType = new QGroupBox(QStringLiteral("Type"), this);
    gbType->setObjectName(QStringLiteral("gbType"));
    rbNotSep = new QRadioButton(QStringLiteral("&Normal"), gbType);
    rbNotSep->setObjectName(QStringLiteral("rbNotSep"));
    rbNotSep->setAccessibleName(QStringLiteral("Normal"));
    // These defaults match the fallbacks FormShow reads with, so a group with no stored type or
    // visibility, or no base at all, shows Normal and visible.
    rbNotSep->setChecked(true);
    rbSep = new QRadioButton(QStringLiteral("&Separator"), gbType);
    rbSep->setObjectName(QStringLiteral("rbSep"));
    rbSep->setAccessibleName(QStringLiteral("Separator"));
    auto* typeLayout = new QVBoxLayout(gbType);
    typeLayout->addWidget(rbNotSep);
    typeLayout->addWidget(rbSep);

    gbProperties = new QGroupBox(QStringLiteral("Properties"), this);
    gbProperties->setObjectName(QStringLiteral("gbProperties"));
    cbVisible = new QCheckBox(QStringLiteral("&Visible group"), gbProperties);
    cbVisible->setObjectName(QStringLiteral("cbVisible"));
    cbVisible->setAccessibleName(QStringLiteral("Visible group"));
    cbVisible->setChecked(true);
    (new QVBoxLayout(gbProperties))->addWidget(cbVisible);

    auto* line = new QFrame(this);
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    QHBoxLayout* buttons = HelpAndOkRow();

    auto* top = new QHBoxLayout;
    top->addWidget(gbTitle, 1);
    top->addWidget(gbIcon);
    auto* middle = new QHBoxLayout;
    middle->addWidget(gbType, 1);
    middle->addWidget(gbProperties, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addLayout(middle);
    layout->addWidget(line);
    layout->addLayout(buttons);
    // Width at least 340: a size hint of 300 × 200 becomes 340 × 200, which is then fixed so the
    // dialog cannot be resized.
    resize(sizeHint().expandedTo(QSize(340, 0)));
    setFixedSize(size());

    // textChanged also fires on setText, which is why FormShow sets loading_ while filling the
    // edit.
    connect(edtGName, &QLineEdit::textChanged, this, &TfrmGroupSettings::edtGNameChange);
    connect(imgGIcon, &QToolButton::clicked, this, &TfrmGroupSettings::imgGIconClick);
    // The buttons use clicked, which setChecked does not emit, so FormShow's setChecked calls
    // never write; toggled would also fire for the radio button being unchecked.
    connect(cbVisible, &QCheckBox::clicked, this, &TfrmGroupSettings::cbVisibleClick);
    connect(rbNotSep, &QRadioButton::clicked, this, &TfrmGroupSettings::rbNotSepClick);
    connect(rbSep, &QRadioButton::clicked, this, &TfrmGroupSettings::rbSepClick);
    connect(bbOK, &QPushButton::clicked, this, &TfrmGroupSettings::bbOKClick);
}

TfrmGroupSettings::~TfrmGroupSettings() = default;

void TfrmGroupSettings::FormShow()
{
    loading_ = true;
    // Reads go straight to the base file rather than through writer_; with no base the controls
    // keep their constructor defaults.
    if (context_.base) {
        context_.base->view([this](const IniAccess& base) {
            edtGName->setText(ReadGroupString(base, group_, QStringLiteral("GROUPNAME"), QString()));
            iconFile_ = ReadGroupString(base, group_, QStringLiteral("GROUPICON"), QString());
            iconIndex_ = ReadGroupInteger(base, group_, QStringLiteral("GROUPICONNUMBER"), 0);
            cbVisible->setChecked(
                ReadGroupBool(base, group_, QStringLiteral("GROUPVISIBLE"), true));
            // The comparison is exact and case-sensitive, so any stored type other than SEPARATOR,
            // including a lower-case one, shows as Normal.
            const bool separator =
                ReadGroupString(base, group_, QStringLiteral("GROUPTYPE"),
                                QStringLiteral("NORMAL"))
                == QLatin1String("SEPARATOR");
            (separator ? rbSep : rbNotSep)->setChecked(true);
        });
    }
    // Runs after the reads so the button shows the loaded icon; a source that cannot be drawn from
    // keeps the default picture.
    ChangeIcon();
    loading_ = false;
    edtGName->setFocus();
}

void TfrmGroupSettings::changeEvent(QEvent* event)
{
    ItemSettingsDialog::changeEvent(event);
    // Only the title goes through tr; the control texts are fixed strings.
    if (event->type() == QEvent::LanguageChange)
        setWindowTitle(tr("Group settings"));
}

void TfrmGroupSettings::Write(const QString& key, const QString& value)
{
    // Writes are dropped while loading and when there is no base; otherwise they are queued in
    // writer_ and reach the file later.
    if (!loading_ && writer_)
        WriteGroupString(*writer_, group_, key, value);
}

void TfrmGroupSettings::edtGNameChange() { Write(QStringLiteral("GROUPNAME"), edtGName->text()); }

void TfrmGroupSettings::imgGIconClick()
{
    const std::optional<IconChoice> chosen = ChooseItemIcon(this, context_, iconFile_, iconIndex_);
    // A cancelled picker leaves the stored icon and the button as they were.
    if (!chosen)
        return;
    iconFile_ = chosen->file;
    iconIndex_ = chosen->index;
    Write(QStringLiteral("GROUPICON"), iconFile_);
    // The index is stored as decimal text, e.g. 3 as "3".
    Write(QStringLiteral("GROUPICONNUMBER"), QString::number(iconIndex_));
    ChangeIcon();
}

void TfrmGroupSettings::ChangeIcon()
{
    ShowItemIcon(imgGIcon, context_, iconFile_, iconIndex_);
}

void TfrmGroupSettings::cbVisibleClick()
{
    Write(QStringLiteral("GROUPVISIBLE"),
          cbVisible->isChecked() ? QStringLiteral("1") : QStringLiteral("0"));
}

void TfrmGroupSettings::rbNotSepClick() { Write(QStringLiteral("GROUPTYPE"), QStringLiteral("NORMAL")); }

void TfrmGroupSettings::rbSepClick() { Write(QStringLiteral("GROUPTYPE"), QStringLiteral("SEPARATOR")); }

void TfrmGroupSettings::bbOKClick()
{
    // Flushing first puts every change on disk, and reports any refused write, before the dialog
    // closes as accepted.
    FlushWrites();
    accept();
}

}  // namespace orv
