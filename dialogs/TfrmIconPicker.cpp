/*
 * Builds a two-tab icon chooser: the file tab shows, in a grid, every icon an IconService extracts
 * from one file, and the theme tab shows the standard theme names the current icon theme can draw,
 * filled on first visit. Both grids keep their payload in kIndexRole: an int icon index on the
 * file grid and the icon name string on the theme grid. Every change of selection, name text or
 * tab runs UpdateOk, which enables OK only while Choice yields a value. Execute returns that same
 * Choice after the dialog is accepted.
 */
#include "dialogs/TfrmIconPicker.h"

#include "dialogs/ElidedLineEdit.h"
#include "platform/IconService.h"
#include "platform/ThemeIconName.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPixmap>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include <cmath>

namespace orv {

namespace {

constexpr int kCellIcon = 32;
// Qt::UserRole is the first role free for application data, so it does not clash with the display,
// icon or tooltip roles the items also carry.
constexpr int kIndexRole = Qt::UserRole;

// Both grids share this setup: 32-pixel icons in 104 by 72 cells (32+72, 32+40), leaving room for
// two lines of wrapped, middle-elided caption. Cells reflow when the view resizes and can never be
// dragged.
QListWidget* IconGrid(const char* name, const QString& accessibleName, QWidget* parent)
{
    auto* grid = new QListWidget(parent);
    grid->setObjectName(QLatin1String(name));
    grid->setAccessibleName(accessibleName);
    grid->setViewMode(QListView::IconMode);
    grid->setIconSize(QSize(kCellIcon, kCellIcon));
    grid->setGridSize(QSize(kCellIcon + 72, kCellIcon + 40));
    grid->setResizeMode(QListView::Adjust);
    grid->setMovement(QListView::Static);
    grid->setUniformItemSizes(true);
    grid->setWordWrap(true);
    grid->setTextElideMode(Qt::ElideMiddle);
    grid->setSelectionMode(QAbstractItemView::SingleSelection);
    return grid;
}

}  // namespace

// Function-local static, so it is built once on first call and shared by every dialog; FillTheme
// skips the names the active theme lacks.
const QStringList& TfrmIconPicker::StandardThemeNames()
{
    static const QStringList names{
        QStringLiteral("application-x-executable"), QStringLiteral("utilities-terminal"),
        QStringLiteral("system-file-manager"),      QStringLiteral("folder"),
        QStringLiteral("folder-documents"),         QStringLiteral("folder-download"),
        QStringLiteral("folder-music"),             QStringLiteral("folder-pictures"),
        QStringLiteral("user-home"),                QStringLiteral("user-desktop"),
        QStringLiteral("user-trash"),               QStringLiteral("web-browser"),
        QStringLiteral("internet-mail"),            QStringLiteral("mail-message-new"),
        QStringLiteral("accessories-text-editor"),  QStringLiteral("accessories-calculator"),
        QStringLiteral("accessories-dictionary"),   QStringLiteral("text-x-generic"),
        QStringLiteral("audio-x-generic"),          QStringLiteral("video-x-generic"),
        QStringLiteral("image-x-generic"),          QStringLiteral("multimedia-player"),
        QStringLiteral("media-optical"),            QStringLiteral("media-playback-start"),
        QStringLiteral("preferences-system"),       QStringLiteral("preferences-desktop"),
        QStringLiteral("applications-system"),      QStringLiteral("applications-internet"),
        QStringLiteral("applications-office"),      QStringLiteral("applications-graphics"),
        QStringLiteral("applications-games"),       QStringLiteral("applications-development"),
        QStringLiteral("system-run"),               QStringLiteral("system-search"),
        QStringLiteral("system-shutdown"),          QStringLiteral("system-reboot"),
        QStringLiteral("system-log-out"),           QStringLiteral("system-lock-screen"),
        QStringLiteral("help-browser"),             QStringLiteral("printer"),
        QStringLiteral("computer"),                 QStringLiteral("network-workgroup"),
        QStringLiteral("drive-harddisk"),           QStringLiteral("edit-find"),
        QStringLiteral("document-open"),            QStringLiteral("document-save"),
        QStringLiteral("view-refresh"),             QStringLiteral("dialog-information"),
    };
    return names;
}

TfrmIconPicker::TfrmIconPicker(platform::IconService* icons, const IconChoice& start,
                               const QString& otherFile, QWidget* parent)
    : QDialog(parent), icons_(icons)
{
    setObjectName(QStringLiteral("frmIconPicker"));
    setWindowTitle(tr("Change Icon"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                   | Qt::WindowCloseButtonHint);

    pcSource = new QTabWidget(this);
    pcSource->setObjectName(QStringLiteral("pcSource"));

    // The path box is read-only, so the file changes only through Browse or the constructor's
    // ShowFile call.
    auto* filePage = new QWidget;
    edtFile = new ElidedLineEdit(filePage);
    edtFile->setObjectName(QStringLiteral("edtFile"));
    edtFile->setReadOnly(true);
    edtFile->setAccessibleName(tr("Icon file"));
    btnBrowse = new QPushButton(tr("&Browse..."), filePage);
    btnBrowse->setObjectName(QStringLiteral("btnBrowse"));
    lvIcons = IconGrid("lvIcons", tr("Icons in the file"), filePage);
    auto* fileLabel = new QLabel(tr("Icons in &file:"), filePage);
    fileLabel->setBuddy(edtFile);
    auto* fileRow = new QHBoxLayout;
    fileRow->addWidget(edtFile, 1);
    fileRow->addWidget(btnBrowse);
    auto* fileLayout = new QVBoxLayout(filePage);
    fileLayout->addWidget(fileLabel);
    fileLayout->addLayout(fileRow);
    fileLayout->addWidget(lvIcons, 1);
    pcSource->addTab(filePage, tr("File"));

    auto* themePage = new QWidget;
    edtThemeName = new QLineEdit(themePage);
    edtThemeName->setObjectName(QStringLiteral("edtThemeName"));
    edtThemeName->setAccessibleName(tr("Icon name"));
    edtThemeName->setPlaceholderText(QStringLiteral("utilities-terminal"));
    lvTheme = IconGrid("lvTheme", tr("Icons of the desktop theme"), themePage);
    auto* nameLabel = new QLabel(tr("Icon &name:"), themePage);
    nameLabel->setBuddy(edtThemeName);
    auto* themeLayout = new QVBoxLayout(themePage);
    auto* nameRow = new QHBoxLayout;
    nameRow->addWidget(nameLabel);
    nameRow->addWidget(edtThemeName, 1);
    themeLayout->addLayout(nameRow);
    themeLayout->addWidget(lvTheme, 1);
    pcSource->addTab(themePage, tr("Desktop theme"));

    btnOK = new QPushButton(tr("OK"), this);
    btnOK->setObjectName(QStringLiteral("btnOK"));
    btnOK->setDefault(true);
    btnCancel = new QPushButton(tr("Cancel"), this);
    btnCancel->setObjectName(QStringLiteral("btnCancel"));
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(btnOK);
    buttons->addWidget(btnCancel);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(pcSource, 1);
    layout->addLayout(buttons);
    resize(460, 380);

    connect(btnBrowse, &QPushButton::clicked, this, &TfrmIconPicker::btnBrowseClick);
    connect(btnOK, &QPushButton::clicked, this, &QDialog::accept);
    connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);
    // Activating an item (double click or Enter) accepts at once; Execute then reads Choice as it
    // stands.
    connect(lvIcons, &QListWidget::itemActivated, this, &QDialog::accept);
    connect(lvTheme, &QListWidget::itemActivated, this, &QDialog::accept);
    connect(lvIcons, &QListWidget::currentRowChanged, this, &TfrmIconPicker::UpdateOk);
    // Copies the stored name, not the shown text with its inserted breaks, into the name box; the
    // resulting textChanged also runs UpdateOk. A null item (selection cleared) leaves the box as
    // it is.
    connect(lvTheme, &QListWidget::currentItemChanged, this, [this](QListWidgetItem* item) {
        if (item)
            edtThemeName->setText(item->data(kIndexRole).toString());
        UpdateOk();
    });
    connect(edtThemeName, &QLineEdit::textChanged, this, &TfrmIconPicker::UpdateOk);
    // Tab 1, the theme grid, is filled only when first shown. Going back to the file tab selects
    // the first icon if none is current, so OK has something to choose.
    connect(pcSource, &QTabWidget::currentChanged, this, [this] {
        if (pcSource->currentIndex() == 1)
            FillTheme();
        else if (!lvIcons->currentItem() && lvIcons->count() > 0)
            lvIcons->setCurrentRow(0);
        UpdateOk();
    });

    // For a theme start the file page still shows otherFile. The name is set before the tab switch
    // so that FillTheme, run by the switch, finds and selects the matching row.
    if (platform::IsThemeIconName(start.file)) {
        ShowFile(otherFile);
        edtThemeName->setText(start.file);
        pcSource->setCurrentIndex(1);
    } else {
        ShowFile(start.file);
        // start.index is applied as a row number: if it is in range it is selected, and anything
        // else (e.g. -1 or past the end) falls back to the first row.
        if (start.index >= 0 && start.index < lvIcons->count())
            lvIcons->setCurrentRow(start.index);
        else if (lvIcons->count() > 0)
            lvIcons->setCurrentRow(0);
        lvIcons->setFocus();
    }
    // Needed because the signals above may not fire, e.g. when the start tab is already current or
    // the grid is empty.
    UpdateOk();
}

void TfrmIconPicker::ShowFile(const QString& file)
{
    // The old grid is cleared first, so an empty, missing or non-regular path, or no icon service,
    // leaves an empty grid and OK disabled.
    edtFile->setValue(file);
    lvIcons->clear();
    if (!icons_ || file.isEmpty() || !QFileInfo(file).isFile())
        return;
    // Icons are extracted at device pixels: at a ratio of 1.5, ceil(32 × 1.5) = 48; ratios below 1
    // count as 1.
    const int pixels = int(std::ceil(kCellIcon * std::max<qreal>(devicePixelRatio(), 1.0)));
    const auto add = [&](const QImage& image, int index) {
        QPixmap pixmap = QPixmap::fromImage(image);
        // The pixmap's ratio is its width over 32, at least 1. A 48-pixel image gets 1.5 and draws
        // sharply in a 32-point cell, while a 16-pixel one keeps 1.
        pixmap.setDevicePixelRatio(std::max(1.0, image.width() / qreal(kCellIcon)));
        auto* item = new QListWidgetItem(QIcon(pixmap), QString::number(index), lvIcons);
        item->setData(kIndexRole, index);
        item->setToolTip(tr("Icon %1").arg(index));
    };
    const int count = icons_->IconCount(file);
    // Indices whose image comes back null are skipped, so each item keeps its own index in
    // kIndexRole rather than relying on its row.
    for (int index = 0; index < count; ++index) {
        const QImage image = icons_->ExtractIcon(file, index, pixels);
        if (!image.isNull())
            add(image, index);
    }
    if (lvIcons->count() == 0) {
        // No icon of its own: the icon of its type stands for it.
        int index = 0;
        const QImage image = icons_->ExtractAssociatedIcon(file, index, pixels);
        if (!image.isNull())
            add(image, index);
    }
}

void TfrmIconPicker::btnBrowseClick()
{
    // The file dialog opens in the folder of the file shown now. A cancel returns an empty string
    // and changes nothing.
    const QString file = QFileDialog::getOpenFileName(
        this, tr("Icon file"), QFileInfo(edtFile->value()).absolutePath(),
        tr("Icon files (*.ico *.exe *.dll *.desktop *.png *.svg *.xpm *.bmp);;"
           "All files (*)"));
    if (file.isEmpty())
        return;
    ShowFile(file);
    if (lvIcons->count() > 0)
        lvIcons->setCurrentRow(0);
    lvIcons->setFocus();
    UpdateOk();
}

void TfrmIconPicker::FillTheme()
{
    if (themeFilled_)
        return;
    themeFilled_ = true;
    for (const QString& name : StandardThemeNames()) {
        const QIcon icon = QIcon::fromTheme(name);
        if (icon.isNull())
            continue;
        // Long names wrap at their hyphens.
        QString shown = name;
        // U+200B is a zero-width space: placed after each hyphen it gives word wrap a break point
        // without showing a character, so "folder-documents" can split after "folder-".
        shown.replace(QLatin1Char('-'), QStringLiteral("-\u200B"));
        auto* item = new QListWidgetItem(icon, shown, lvTheme);
        item->setData(kIndexRole, name);
        item->setToolTip(name);
    }
    // Selects the row whose stored name equals the name box, as the constructor set it for a theme
    // start.
    for (int row = 0; row < lvTheme->count(); ++row) {
        if (lvTheme->item(row)->data(kIndexRole).toString() == edtThemeName->text())
            lvTheme->setCurrentRow(row);
    }
}

std::optional<IconChoice> TfrmIconPicker::Choice() const
{
    if (pcSource->currentIndex() == 1) {
        const QString name = edtThemeName->text().trimmed();
        // A name the theme does not have would draw nothing.
        if (!platform::IsThemeIconName(name) || !QIcon::hasThemeIcon(name))
            return std::nullopt;
        return IconChoice{name, 0};
    }
    const QListWidgetItem* item = lvIcons->currentItem();
    if (!item)
        return std::nullopt;
    // The index comes from the item's stored role, not from its row.
    return IconChoice{edtFile->value(), item->data(kIndexRole).toInt()};
}

void TfrmIconPicker::UpdateOk() { btnOK->setEnabled(Choice().has_value()); }

// Any close other than accept, including the title-bar close button, yields nullopt.
std::optional<IconChoice> TfrmIconPicker::Execute()
{
    if (exec() != QDialog::Accepted)
        return std::nullopt;
    return Choice();
}

}  // namespace orv
