/*
 * Edits one shortcut, named by group_ and shortcut_, of the base file on tabbed pages. The common
 * page is always present; of the File, URL, Mail and Send Text pages, only the one matching the
 * chosen kind is shown. FormShow fills the drive and command lists, then UpdateSettings loads
 * every stored value in one view of the file while loading_ is set, so the change handlers fired
 * by loading write nothing. After that, each control's handler writes its own key through Write as
 * soon as it changes. The wait seconds alone are written by OK, which validates them, flushes
 * pending writes and closes.
 */
#include "dialogs/TfrmShortCutSettings.h"

#include "dialogs/DeferredBaseWriter.h"
#include "dialogs/DialogChoosers.h"
#include "dialogs/ElidedLineEdit.h"
#include "dialogs/ItemIconButton.h"
#include "launch/CommandCatalogue.h"
#include "platform/FileInfo.h"
#include "shell/THotKeyEdit.h"
#include "store/ControlStore.h"
#include "store/IniFile.h"
#include "store/PreferenceKeys.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFileInfo>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace orv {

namespace {

// Upper bound of the wait in seconds; loading, leaving the box and OK all hold the value to
// 0..100.
constexpr int kMaxWaitSeconds = 100;
// The largest value a std::uint16_t holds; a stored hotkey above it, or below 0, loads as 0.
constexpr int kMaxHotKey = 65535;
// A product name equal to this is not used as a title (see edtSFileChange).
const QString kOwnProductName = QStringLiteral("Orvane");

// Adds a captioned row. The optional row lets the field sit inside a wider row widget while the
// label's buddy and the accessible name still go to the field itself.
QLabel* AddRow(QFormLayout* form, const QString& caption, QWidget* field, QWidget* row = nullptr)
{
    auto* label = new QLabel(caption);
    label->setBuddy(field);
    form->addRow(label, row ? row : field);
    // The caption without its mnemonic and colon names the field.
    field->setAccessibleName(QString(caption).remove(QLatin1Char('&')).remove(QLatin1Char(':')));
    return label;
}

QToolButton* SideButton(const QString& name, const QString& text, const QString& accessibleName,
                        QWidget* parent)
{
    auto* button = new QToolButton(parent);
    button->setObjectName(name);
    button->setText(text);
    button->setAccessibleName(accessibleName);
    button->setToolTip(accessibleName);
    button->setFocusPolicy(Qt::StrongFocus);
    return button;
}

// The first widget takes all spare width (stretch 1) and the rest keep their size hint, so a path
// box grows while its buttons do not.
QWidget* Row(std::initializer_list<QWidget*> widgets)
{
    auto* row = new QWidget;
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    bool first = true;
    for (QWidget* widget : widgets) {
        layout->addWidget(widget, first ? 1 : 0);
        first = false;
    }
    return row;
}

QLineEdit* NamedEdit(const char* name, QWidget* parent)
{
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(QLatin1String(name));
    return edit;
}

QComboBox* NamedList(const char* name, QWidget* parent)
{
    auto* list = new QComboBox(parent);
    list->setObjectName(QLatin1String(name));
    return list;
}

QGroupBox* NamedBox(const char* name, const QString& title, QWidget* parent)
{
    auto* box = new QGroupBox(title, parent);
    box->setObjectName(QLatin1String(name));
    return box;
}

// The title a chosen file gets when it names no product: its name without
// the folder and without its last extension. A name that is all extension
// (".profile") keeps it, so the title is never empty.
QString TitleFromPath(const QString& path)
{
    QString name = path;
    // Trailing slashes are dropped while one character remains: "/opt/tool/" becomes "/opt/tool"
    // and then "tool", while "/" stays "/".
    while (name.size() > 1 && name.endsWith(QLatin1Char('/')))
        name.chop(1);
    name = name.mid(name.lastIndexOf(QLatin1Char('/')) + 1);
    // Only a dot after the first character counts: "notes.tar.gz" gives "notes.tar", and
    // ".profile" (dot at 0) keeps its whole name.
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    if (dot > 0)
        return name.left(dot);
    return name.isEmpty() ? path : name;  // the root folder is called "/"
}

}  // namespace

// These are the stored TYPE values. Their order is that of cbType's items, so a cbType index is an
// index into this list (0 FILE to 5 TEXTSEND).
const QStringList& TfrmShortCutSettings::KindValues()
{
    static const QStringList kinds{QStringLiteral("FILE"),      QStringLiteral("COMMAND"),
                                   QStringLiteral("URL"),       QStringLiteral("MAIL"),
                                   QStringLiteral("SEPARATOR"), QStringLiteral("TEXTSEND")};
    return kinds;
}

TfrmShortCutSettings::TfrmShortCutSettings(const DialogContext& context, OrvNumber group,
                                           OrvNumber shortcut, QWidget* parent)
    : ItemSettingsDialog(context, parent), group_(group), shortcut_(shortcut)
{
    setObjectName(QStringLiteral("frmShortCutSettings"));
    // Order matters: Retranslate sets tab texts on pages CreateControls made, and ConnectHandlers
    // needs every control to exist.
    CreateControls();
    Retranslate();
    ConnectHandlers();
}

TfrmShortCutSettings::~TfrmShortCutSettings() = default;

void TfrmShortCutSettings::CreateControls()
{
    pcPages = new QTabWidget(this);
    pcPages->setObjectName(QStringLiteral("pcPages"));
    tsCommon = new QWidget;
    tsCommon->setObjectName(QStringLiteral("tsCommon"));
    tsFile = new QWidget;
    tsFile->setObjectName(QStringLiteral("tsFile"));
    tsURL = new QWidget;
    tsURL->setObjectName(QStringLiteral("tsURL"));
    tsMail = new QWidget;
    tsMail->setObjectName(QStringLiteral("tsMail"));
    tsSendText = new QWidget;
    tsSendText->setObjectName(QStringLiteral("tsSendText"));
    // Their captions are the translated ones, set by Retranslate.
    pcPages->addTab(tsCommon, QString());
    pcPages->addTab(tsFile, QString());
    pcPages->addTab(tsURL, QStringLiteral("URL"));
    pcPages->addTab(tsMail, QStringLiteral("Mail"));
    pcPages->addTab(tsSendText, QStringLiteral("Send Text"));

    // Common properties.
    gbTitle = NamedBox("gbTitle", QStringLiteral("&Title"), tsCommon);
    edtSName = NamedEdit("edtSName", gbTitle);
    edtSName->setToolTip(QStringLiteral("Shortcut title"));
    edtSName->setAccessibleName(QStringLiteral("Title"));
    (new QVBoxLayout(gbTitle))->addWidget(edtSName);

    gbIcon = NamedBox("gbIcon", QStringLiteral("&Icon"), tsCommon);
    imgIcon1 = new QToolButton(gbIcon);
    imgIcon1->setObjectName(QStringLiteral("imgIcon1"));
    imgIcon1->setToolTip(QStringLiteral("Select icon..."));
    imgIcon1->setAccessibleName(QStringLiteral("Icon"));
    imgIcon1->setAccessibleDescription(QStringLiteral("Select icon..."));
    SetUpItemIconButton(imgIcon1, context_);
    auto* iconLayout = new QVBoxLayout(gbIcon);
    iconLayout->addWidget(imgIcon1, 0, Qt::AlignCenter);

    gbProperties = NamedBox("gbProperties", QStringLiteral("Properties"), tsCommon);
    cbType = NamedList("cbType", gbProperties);
    cbType->addItems({QStringLiteral("File/Folder"), QStringLiteral("Command"),
                      QStringLiteral("URL"), QStringLiteral("Mail"), QStringLiteral("Separator"),
                      QStringLiteral("Text Send")});
    // Blank until UpdateSettings selects the stored kind.
    cbType->setCurrentIndex(-1);
    jhkHotKey = new THotKeyEdit(gbProperties);
    jhkHotKey->setObjectName(QStringLiteral("jhkHotKey"));
    edtSWait = NamedEdit("edtSWait", gbProperties);
    edtSWait->setText(QStringLiteral("0"));
    // The validator accepts digits only, so a minus sign cannot be typed; eventFilter also drops
    // other printable keys.
    edtSWait->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), edtSWait));
    // The dialog filters this box's keys and its focus loss; see eventFilter.
    edtSWait->installEventFilter(this);
    auto* seconds = new QLabel(QStringLiteral("s"), gbProperties);
    cbVisible = new QCheckBox(QStringLiteral("&Visible shortcut"), gbProperties);
    cbVisible->setObjectName(QStringLiteral("cbVisible"));
    cbVisible->setAccessibleName(QStringLiteral("Visible shortcut"));
    cbVisible->setChecked(true);
    auto* properties = new QFormLayout(gbProperties);
    AddRow(properties, QStringLiteral("T&ype:"), cbType);
    AddRow(properties, QStringLiteral("&Hotkey:"), jhkHotKey);
    AddRow(properties, QStringLiteral("&Wait:"), edtSWait, Row({edtSWait, seconds}));
    properties->addRow(cbVisible);

    gbCommand = NamedBox("gbCommand", QStringLiteral("Command"), tsCommon);
    cbCommandTypes = NamedList("cbCommandTypes", gbCommand);
    cbCommand = NamedList("cbCommand", gbCommand);
    cbCD = NamedList("cbCD", gbCommand);
    auto* command = new QFormLayout(gbCommand);
    AddRow(command, QStringLiteral("Typ&e:"), cbCommandTypes);
    cbCommandTypes->setAccessibleName(QStringLiteral("Command type"));
    AddRow(command, QStringLiteral("&Command:"), cbCommand);
    AddRow(command, QStringLiteral("C&D-ROM:"), cbCD);

    auto* titleRow = new QHBoxLayout;
    titleRow->addWidget(gbTitle, 1);
    titleRow->addWidget(gbIcon);
    auto* common = new QVBoxLayout(tsCommon);
    common->addLayout(titleRow);
    common->addWidget(gbProperties);
    common->addWidget(gbCommand);
    common->addStretch(1);

    // File.
    gbFile = NamedBox("gbFile", QStringLiteral("File/Folder"), tsFile);
    edtSFile = new ElidedLineEdit(gbFile);
    edtSFile->setObjectName(QStringLiteral("edtSFile"));
    edtSFile->setReadOnly(true);
    btnSFileFolder = SideButton(QStringLiteral("btnSFileFolder"), QStringLiteral("..."),
                                QStringLiteral("Choose folder"), gbFile);
    btnSFileAlt = SideButton(QStringLiteral("btnSFileAlt"), QStringLiteral("File..."),
                             QStringLiteral("Choose file"), gbFile);
    edtSDir = new ElidedLineEdit(gbFile);
    edtSDir->setObjectName(QStringLiteral("edtSDir"));
    btnSDirFolder = SideButton(QStringLiteral("btnSDirFolder"), QStringLiteral("..."),
                               QStringLiteral("Choose work folder"), gbFile);
    btnSDirAlt = SideButton(QStringLiteral("btnSDirAlt"), QStringLiteral("<-"),
                            QStringLiteral("Work folder from the file's folder"), gbFile);
    edtSParams = NamedEdit("edtSParams", gbFile);
    cbFStatus = NamedList("cbFStatus", gbFile);
    cbFStatus->addItems({QStringLiteral("Launch this shortcut in normal state"),
                         QStringLiteral("Launch this shortcut in minimized state"),
                         QStringLiteral("Launch this shortcut in maximized state")});
    auto* file = new QFormLayout(gbFile);
    AddRow(file, QStringLiteral("&File/Folder:"), edtSFile,
           Row({edtSFile, btnSFileFolder, btnSFileAlt}));
    AddRow(file, QStringLiteral("W&ork folder:"), edtSDir, Row({edtSDir, btnSDirFolder, btnSDirAlt}));
    AddRow(file, QStringLiteral("&Parameters:"), edtSParams);
    AddRow(file, QStringLiteral("&State:"), cbFStatus);
    auto* filePage = new QVBoxLayout(tsFile);
    filePage->addWidget(gbFile);
    filePage->addStretch(1);

    // URL.
    gbURL = NamedBox("gbURL", QStringLiteral("&URL"), tsURL);
    edtURL = NamedEdit("edtURL", gbURL);
    edtURL->setAccessibleName(QStringLiteral("URL"));
    edtURL->installEventFilter(this);
    (new QVBoxLayout(gbURL))->addWidget(edtURL);
    auto* urlPage = new QVBoxLayout(tsURL);
    urlPage->addWidget(gbURL);
    urlPage->addStretch(1);

    // Mail: these captions are the same in both languages.
    gbMail = NamedBox("gbMail", QStringLiteral("Mail"), tsMail);
    edtTo = NamedEdit("edtTo", gbMail);
    edtCopy = NamedEdit("edtCopy", gbMail);
    edtBCopy = NamedEdit("edtBCopy", gbMail);
    edtSubj = NamedEdit("edtSubj", gbMail);
    edtText = NamedEdit("edtText", gbMail);
    auto* mail = new QFormLayout(gbMail);
    AddRow(mail, QStringLiteral("&Кому:"), edtTo);
    AddRow(mail, QStringLiteral("К&опия:"), edtCopy);
    AddRow(mail, QStringLiteral("&Скрытая копия:"), edtBCopy);
    AddRow(mail, QStringLiteral("&Тема:"), edtSubj);
    AddRow(mail, QStringLiteral("Т&екст (только одна строчка):"), edtText);
    auto* mailPage = new QVBoxLayout(tsMail);
    mailPage->addWidget(gbMail);
    mailPage->addStretch(1);

    // Send Text.
    gbTextToSend = NamedBox("gbTextToSend", QStringLiteral("&Text to Send"), tsSendText);
    edtTSend = NamedEdit("edtTSend", gbTextToSend);
    edtTSend->setAccessibleName(QStringLiteral("Text to Send"));
    (new QVBoxLayout(gbTextToSend))->addWidget(edtTSend);
    auto* sendPage = new QVBoxLayout(tsSendText);
    sendPage->addWidget(gbTextToSend);
    sendPage->addStretch(1);

    QHBoxLayout* buttons = HelpAndOkRow();
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(pcPages);
    layout->addLayout(buttons);
    // Fixed size, room enough for the Russian mail captions.
    resize(sizeHint().expandedTo(QSize(460, 0)));
    setFixedSize(size());
}

void TfrmShortCutSettings::ConnectHandlers()
{
    connect(edtSName, &QLineEdit::textChanged, this, &TfrmShortCutSettings::edtSNameChange);
    connect(imgIcon1, &QToolButton::clicked, this, &TfrmShortCutSettings::imgIcon1Click);
    // activated fires only on a user's choice, not on setCurrentIndex, so loading values into the
    // combo boxes writes nothing through these handlers.
    connect(cbType, &QComboBox::activated, this, &TfrmShortCutSettings::cbTypeClick);
    connect(jhkHotKey, &THotKeyEdit::hotKeyChanged, this, &TfrmShortCutSettings::jhkHotKeyChange);
    connect(cbVisible, &QCheckBox::clicked, this, &TfrmShortCutSettings::cbVisibleClick);
    connect(cbCommandTypes, &QComboBox::activated, this,
            &TfrmShortCutSettings::cbCommandTypesClick);
    connect(cbCommand, &QComboBox::activated, this, &TfrmShortCutSettings::cbCommandClick);
    connect(cbCD, &QComboBox::activated, this, &TfrmShortCutSettings::cbCDClick);
    // edtSFile is read-only, so its value changes only through setValue, either from the chooser
    // buttons or from loading.
    connect(edtSFile, &ElidedLineEdit::valueChanged, this, &TfrmShortCutSettings::edtSFileChange);
    connect(btnSFileFolder, &QToolButton::clicked, this,
            &TfrmShortCutSettings::edtSFileFolderButtonClick);
    connect(btnSFileAlt, &QToolButton::clicked, this,
            &TfrmShortCutSettings::edtSFileAltButtonClick);
    connect(edtSDir, &ElidedLineEdit::valueChanged, this, &TfrmShortCutSettings::edtSDirChange);
    connect(btnSDirFolder, &QToolButton::clicked, this,
            &TfrmShortCutSettings::edtSDirFolderButtonClick);
    connect(btnSDirAlt, &QToolButton::clicked, this, &TfrmShortCutSettings::edtSDirAltButtonClick);
    connect(edtSParams, &QLineEdit::textChanged, this, &TfrmShortCutSettings::edtSParamsChange);
    connect(cbFStatus, &QComboBox::activated, this, &TfrmShortCutSettings::cbFStatusChange);
    connect(edtURL, &QLineEdit::textChanged, this, &TfrmShortCutSettings::edtURLChange);
    connect(edtTo, &QLineEdit::textChanged, this, &TfrmShortCutSettings::edtToChange);
    connect(edtCopy, &QLineEdit::textChanged, this, &TfrmShortCutSettings::edtCopyChange);
    connect(edtBCopy, &QLineEdit::textChanged, this, &TfrmShortCutSettings::edtBCopyChange);
    connect(edtSubj, &QLineEdit::textChanged, this, &TfrmShortCutSettings::edtSubjChange);
    connect(edtText, &QLineEdit::textChanged, this, &TfrmShortCutSettings::edtTextChange);
    connect(edtTSend, &QLineEdit::textChanged, this, &TfrmShortCutSettings::edtTSendChange);
    connect(bbOK, &QPushButton::clicked, this, &TfrmShortCutSettings::bbOKClick);
}

void TfrmShortCutSettings::Execute()
{
    CenterOnScreen(this);
    ItemSettingsDialog::Execute();
}

void TfrmShortCutSettings::changeEvent(QEvent* event)
{
    ItemSettingsDialog::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        Retranslate();
}

bool TfrmShortCutSettings::eventFilter(QObject* watched, QEvent* event)
{
    // Returning true consumes the key before the box sees it.
    if (watched == edtSWait && event->type() == QEvent::KeyPress) {
        // Digits and Backspace type; any other character is dropped. Keys
        // that type nothing (Tab, arrows) keep their meaning.
        const auto* key = static_cast<QKeyEvent*>(event);
        const QString text = key->text();
        // "7" passes, while "a" or "-" is dropped. Backspace, keys with empty text, and keys whose
        // text is a non-printable control character all pass.
        if (key->key() != Qt::Key_Backspace && !text.isEmpty() && text.at(0).isPrint()
            && !(text.size() == 1 && text.at(0) >= QLatin1Char('0')
                 && text.at(0) <= QLatin1Char('9')))
            return true;
    }
    // Focus loss is not consumed: after the exit handler runs, the event still goes to the base
    // filter.
    if (event->type() == QEvent::FocusOut) {
        if (watched == edtSWait)
            edtSWaitExit();
        else if (watched == edtURL)
            edtURLExit();
    }
    return ItemSettingsDialog::eventFilter(watched, event);
}

// Opening.

void TfrmShortCutSettings::FormShow()
{
    // Set for the whole load, so setText and setCurrentIndex calls that fire change signals write
    // nothing.
    loading_ = true;
    cbCD->clear();
    if (context_.platform.files) {
        for (const platform::OpticalDrive& drive : context_.platform.files->OpticalDrives()) {
            // E.g. letter "E" with device "/dev/sr0" shows as "E:  /dev/sr0", plus the model when
            // known. The letter alone is the item data, which is what CD stores.
            QString text = drive.letter + QStringLiteral(":  ") + drive.device;
            if (!drive.model.isEmpty())
                text += QStringLiteral("  ") + drive.model;
            cbCD->addItem(text, drive.letter);
        }
    }
    // No drive is preselected; UpdateSettings selects the stored one for a Command shortcut.
    cbCD->setCurrentIndex(-1);
    FillCommandTypes();
    // With no command type chosen yet, the command list comes out empty.
    FillCommands();
    UpdateSettings();
    ShowKindPage();
    loading_ = false;
    edtSName->setFocus();
}

void TfrmShortCutSettings::FillCommandTypes()
{
    cbCommandTypes->clear();
    if (context_.commands)
        cbCommandTypes->addItems(CommandCatalogue(*context_.commands).TypeNames());
    cbCommandTypes->setCurrentIndex(-1);
}

void TfrmShortCutSettings::FillCommands()
{
    cbCommand->clear();
    // Catalogue types are numbered from 1: combo index 0 is type 1, and no selection (-1) gives 0,
    // which fills nothing.
    const int type = cbCommandTypes->currentIndex() + 1;
    if (context_.commands && type > 0)
        cbCommand->addItems(CommandCatalogue(*context_.commands).CommandNames(type));
    cbCommand->setCurrentIndex(-1);
}

void TfrmShortCutSettings::UpdateSettings()
{
    // With no base file, every control keeps its default from CreateControls.
    if (!context_.base)
        return;
    // One look at the file for every value: loading writes nothing.
    context_.base->view([this](const IniAccess& base) {
        const auto text = [&](const char* key) {
            return ReadShortcutString(base, group_, shortcut_, QLatin1String(key), QString());
        };
        const auto number = [&](const char* key, int defaultValue) {
            return ReadShortcutInteger(base, group_, shortcut_, QLatin1String(key), defaultValue);
        };
        edtSName->setText(text("NAME"));
        // The icon file and number live in members rather than controls; imgIcon1Click and
        // edtSFileChange use them.
        iconFile_ = text("ICON");
        iconIndex_ = number("ICONNUMBER", 0);
        cbVisible->setChecked(
            ReadShortcutBool(base, group_, shortcut_, QStringLiteral("VISIBLE"), true));
        // Values no control can show read as their defaults.
        const int hotKey = number("HOTKEY", 0);
        // E.g. a stored 70000 or -1 loads as no hotkey (0).
        jhkHotKey->SetHotKey(hotKey >= 0 && hotKey <= kMaxHotKey ? std::uint16_t(hotKey) : 0);
        const int wait = number("WAIT", 0);
        // E.g. a stored 250 or -5 shows as 0.
        edtSWait->setText(QString::number(wait >= 0 && wait <= kMaxWaitSeconds ? wait : 0));

        const QString type =
            ReadShortcutString(base, group_, shortcut_, QStringLiteral("TYPE"), KindValues().at(0));
        const int kind = int(KindValues().indexOf(type));
        cbType->setCurrentIndex(kind);
        switch (kind) {
        case 0: {
            edtSFile->setValue(text("FILE"));
            edtSParams->setText(text("PARAMETERS"));
            edtSDir->setValue(text("DIR"));
            const int status = number("STATUS", 0);
            // An out-of-range state loads as the first, normal state.
            cbFStatus->setCurrentIndex(status >= 0 && status < cbFStatus->count() ? status : 0);
            break;
        }
        case 1:
            if (context_.commands) {
                const CommandCatalogue catalogue(*context_.commands);
                const int commandType = catalogue.TypeOfKeyword(text("CTYPE"));
                // The type number minus one becomes the combo index, so type 1 is row 0.
                // FillCommands then lists that type's commands before the stored command is
                // selected the same way.
                cbCommandTypes->setCurrentIndex(commandType - 1);
                FillCommands();
                if (commandType > 0)
                    cbCommand->setCurrentIndex(
                        catalogue.CommandOfKeyword(commandType, text("COMMAND")) - 1);
            }
            // findData gives -1 when no listed drive has the stored letter, which leaves the drive
            // box blank.
            cbCD->setCurrentIndex(cbCD->findData(text("CD")));
            break;
        case 2: edtURL->setText(text("URL")); break;
        case 3:
            edtTo->setText(text("MAILTO"));
            edtCopy->setText(text("MAILCOPY"));
            edtBCopy->setText(text("MAILBCOPY"));
            edtText->setText(text("MAILBODY"));
            edtSubj->setText(text("MAILSUBJ"));
            break;
        // Kind 4 (separator) and an unknown kind have no fields of their own.
        case 5: edtTSend->setText(text("TEXTTOSEND")); break;
        default: break;
        }
    });
    // The shortcut's own icon, when its file gives one, instead of a blank.
    DrawShortcutIcon();
}

void TfrmShortCutSettings::ShowKindPage()
{
    // For Command (1), Separator (4) and no kind, the current tab stays as the page to show.
    int page = pcPages->currentIndex();
    switch (cbType->currentIndex()) {
    case 0: page = pcPages->indexOf(tsFile); break;
    case 2: page = pcPages->indexOf(tsURL); break;
    case 3: page = pcPages->indexOf(tsMail); break;
    case 5: page = pcPages->indexOf(tsSendText); break;
    default: break;
    }
    // Every kind page is hidden and then only page is shown again, so at most one kind tab is
    // visible beside the common one.
    for (QWidget* kindPage : {tsFile, tsURL, tsMail, tsSendText})
        pcPages->setTabVisible(pcPages->indexOf(kindPage), false);
    pcPages->setTabVisible(page, true);
    // With the AutoIndex preference on, the dialog opens on the kind's page. Otherwise, and when
    // there are no preferences, it opens on the common page.
    const bool autoIndex =
        context_.preferences && context_.preferences->ReadBool(QLatin1String(pref::AutoIndex), false);
    pcPages->setCurrentIndex(autoIndex ? page : pcPages->indexOf(tsCommon));
}

// Only these texts have a Russian version; the rest of the window stays
// as designed in either language.
void TfrmShortCutSettings::Retranslate()
{
    setWindowTitle(tr("Shortcut settings"));
    pcPages->setTabText(pcPages->indexOf(tsCommon), tr("Common properties"));
    pcPages->setTabText(pcPages->indexOf(tsFile), tr("File"));
}

// Writing.

QString TfrmShortCutSettings::Read(const QString& key, const QString& defaultValue) const
{
    // Reads back through the writer, so values written earlier in this session are seen; without a
    // writer the default is returned.
    return writer_ ? ReadShortcutString(*writer_, group_, shortcut_, key, defaultValue)
                   : defaultValue;
}

void TfrmShortCutSettings::Write(const QString& key, const QString& value)
{
    // Nothing is written while loading or when there is no writer.
    if (!loading_ && writer_)
        WriteShortcutString(*writer_, group_, shortcut_, key, value);
}

void TfrmShortCutSettings::WriteInteger(const QString& key, int value)
{
    Write(key, QString::number(value));
}

void TfrmShortCutSettings::Report(const QString& text)
{
    ReportDialogError(context_, this, text);
}

void TfrmShortCutSettings::edtSNameChange() { Write(QStringLiteral("NAME"), edtSName->text()); }

void TfrmShortCutSettings::cbTypeClick()
{
    const int kind = cbType->currentIndex();
    // Guards the blank state (-1).
    if (kind < 0 || kind >= KindValues().size())
        return;
    Write(QStringLiteral("TYPE"), KindValues().at(kind));
    ShowKindPage();
}

void TfrmShortCutSettings::jhkHotKeyChange()
{
    WriteInteger(QStringLiteral("HOTKEY"), jhkHotKey->HotKey());
}

void TfrmShortCutSettings::cbVisibleClick()
{
    // Visibility is stored as "1" or "0".
    Write(QStringLiteral("VISIBLE"), cbVisible->isChecked() ? QStringLiteral("1") : QStringLiteral("0"));
}

void TfrmShortCutSettings::cbCommandTypesClick()
{
    const int type = cbCommandTypes->currentIndex() + 1;
    // With no type chosen or no command catalogue, nothing is written.
    if (type <= 0 || !context_.commands)
        return;
    Write(QStringLiteral("CTYPE"), CommandCatalogue(*context_.commands).TypeKeyword(type));
    // The command list is refilled for the new type and left unselected; COMMAND keeps its old
    // value until a command is picked.
    FillCommands();
}

void TfrmShortCutSettings::cbCommandClick()
{
    const int type = cbCommandTypes->currentIndex() + 1;
    const int command = cbCommand->currentIndex() + 1;
    if (type <= 0 || command <= 0 || !context_.commands)
        return;
    Write(QStringLiteral("COMMAND"),
          CommandCatalogue(*context_.commands).CommandKeyword(type, command));
}

void TfrmShortCutSettings::cbCDClick()
{
    // Only a listed drive's letter is stored; a blank box writes nothing.
    if (cbCD->currentIndex() >= 0)
        Write(QStringLiteral("CD"), cbCD->currentData().toString());
}

void TfrmShortCutSettings::edtSFileChange()
{
    // Skipped during loading, so opening the dialog never fills in DIR, NAME or ICON.
    if (loading_)
        return;
    const QString path = edtSFile->value();
    Write(QStringLiteral("FILE"), path);
    // An empty work folder takes the file's folder; the setValue fires edtSDirChange, which writes
    // DIR.
    if (edtSDir->value().isEmpty())
        edtSDir->setValue(platform::FolderPart(path));
    // Checks the stored NAME, read back through the writer, rather than the title box.
    if (Read(QStringLiteral("NAME"), QString()).isEmpty()) {
        const QString product = context_.platform.files
                                    ? context_.platform.files->ProductName(path)
                                    : platform::kNoVersionInformation;
        // A real product name becomes the title. An empty name, the no-version marker or
        // kOwnProductName falls back to TitleFromPath, e.g. "/usr/bin/tool.sh" gives "tool".
        const bool named = !product.isEmpty() && product != platform::kNoVersionInformation
                           && product != kOwnProductName;
        Write(QStringLiteral("NAME"), named ? product : TitleFromPath(path));
        // The title box shows the stored name; its textChanged writes NAME once more with the same
        // value.
        edtSName->setText(Read(QStringLiteral("NAME"), QString()));
    }
    // With no icon chosen yet, the file itself becomes the icon source at index 0.
    if (iconFile_.isEmpty()) {
        iconFile_ = path;
        iconIndex_ = 0;
        Write(QStringLiteral("ICON"), path);
    }
}

void TfrmShortCutSettings::edtSFileFolderButtonClick()
{
    if (const auto folder = context_.choosers->ChooseFolder(this, edtSFile->value()))
        edtSFile->setValue(*folder);
}

void TfrmShortCutSettings::edtSFileAltButtonClick()
{
    // A cancelled choice changes nothing: running the file rules again on
    // the old value would only rewrite what is stored.
    if (const auto file = context_.choosers->ChooseFile(this, edtSFile->value()))
        edtSFile->setValue(*file);
}

void TfrmShortCutSettings::edtSDirChange() { Write(QStringLiteral("DIR"), edtSDir->value()); }

void TfrmShortCutSettings::edtSDirFolderButtonClick()
{
    if (const auto folder = context_.choosers->ChooseFolder(this, edtSDir->value()))
        edtSDir->setValue(*folder);
}

void TfrmShortCutSettings::edtSDirAltButtonClick()
{
    // Sets the work folder to the folder part of the file path; the setValue runs edtSDirChange,
    // which writes DIR.
    edtSDir->setValue(platform::FolderPart(edtSFile->value()));
}

void TfrmShortCutSettings::edtSParamsChange()
{
    Write(QStringLiteral("PARAMETERS"), edtSParams->text());
}

void TfrmShortCutSettings::cbFStatusChange()
{
    // Stores 0, 1 or 2 for normal, minimized or maximized, in the list's order.
    if (cbFStatus->currentIndex() >= 0)
        WriteInteger(QStringLiteral("STATUS"), cbFStatus->currentIndex());
}

// Writes the full text on every change; edtURLExit may rewrite it when the box loses focus.
void TfrmShortCutSettings::edtURLChange() { Write(QStringLiteral("URL"), edtURL->text()); }

void TfrmShortCutSettings::edtURLExit()
{
    // The launcher adds the prefix again; the box keeps what was typed.
    const QString text = edtURL->text();
    if (text.startsWith(QLatin1String("http://"), Qt::CaseSensitive))
        Write(QStringLiteral("URL"), text.mid(7));
}

void TfrmShortCutSettings::edtToChange() { Write(QStringLiteral("MAILTO"), edtTo->text()); }
void TfrmShortCutSettings::edtCopyChange() { Write(QStringLiteral("MAILCOPY"), edtCopy->text()); }
void TfrmShortCutSettings::edtBCopyChange() { Write(QStringLiteral("MAILBCOPY"), edtBCopy->text()); }
void TfrmShortCutSettings::edtSubjChange() { Write(QStringLiteral("MAILSUBJ"), edtSubj->text()); }
void TfrmShortCutSettings::edtTextChange() { Write(QStringLiteral("MAILBODY"), edtText->text()); }
void TfrmShortCutSettings::edtTSendChange()
{
    Write(QStringLiteral("TEXTTOSEND"), edtTSend->text());
}

// Icon.

void TfrmShortCutSettings::imgIcon1Click()
{
    // nullopt means the picker was cancelled, and nothing changes.
    const std::optional<IconChoice> chosen = ChooseItemIcon(this, context_, iconFile_, iconIndex_);
    if (!chosen)
        return;
    iconFile_ = chosen->file;
    iconIndex_ = chosen->index;
    // Both keys are written together so the stored file and index match, then the button is
    // redrawn.
    Write(QStringLiteral("ICON"), iconFile_);
    WriteInteger(QStringLiteral("ICONNUMBER"), iconIndex_);
    DrawShortcutIcon();
}

void TfrmShortCutSettings::DrawShortcutIcon()
{
    ShowItemIcon(imgIcon1, context_, iconFile_, iconIndex_);
}

// Delay.

std::optional<int> TfrmShortCutSettings::WaitSeconds()
{
    bool ok = false;
    // Empty text fails toInt, so "" is reported as not a valid integer. "150" parses and is left
    // to the caller's range check.
    const int seconds = edtSWait->text().toInt(&ok);
    if (!ok) {
        Report(QStringLiteral("'%1' is not a valid integer value").arg(edtSWait->text()));
        return std::nullopt;
    }
    return seconds;
}

void TfrmShortCutSettings::edtSWaitExit()
{
    // Checked once the focus has moved on, so the message box does not
    // fight the focus change.
    waitCheckQueued_ = true;
    // The queued call runs after the current event has finished, once focus has landed elsewhere.
    QMetaObject::invokeMethod(this, &TfrmShortCutSettings::CheckWait, Qt::QueuedConnection);
}

void TfrmShortCutSettings::CheckWait()
{
    // OK checks the box itself; the check its focus change queued is moot.
    if (!waitCheckQueued_ || !isVisible())
        return;
    waitCheckQueued_ = false;
    const std::optional<int> seconds = WaitSeconds();
    if (seconds && (*seconds < 0 || *seconds > kMaxWaitSeconds))
        Report(QStringLiteral("You should enter correct seconds"));
    if (!seconds || *seconds < 0 || *seconds > kMaxWaitSeconds)
        edtSWait->setFocus();
}

void TfrmShortCutSettings::bbOKClick()
{
    // A delay outside 0..100 is refused on OK as on leaving the box: the
    // launcher would otherwise get a value the dialog never accepts.
    waitCheckQueued_ = false;
    const std::optional<int> seconds = WaitSeconds();
    if (!seconds)
        return;
    // E.g. 0 and 100 pass, while 101 is refused and the dialog stays open.
    if (*seconds < 0 || *seconds > kMaxWaitSeconds) {
        Report(QStringLiteral("You should enter correct seconds"));
        edtSWait->setFocus();
        return;
    }
    // WAIT is written only here, never while the box is being edited.
    WriteInteger(QStringLiteral("WAIT"), *seconds);
    // Pending writes are flushed before the dialog closes.
    FlushWrites();
    accept();
}

}  // namespace orv
