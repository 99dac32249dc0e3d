/*
 * Builds a fixed-size About dialog with the logo across the top and the version, credits and OK
 * button below; Retranslate sets the texts at construction and on each language change, and the
 * logo's left click and the help-contents key both call showManual_ when one is given.
 */
#include "dialogs/TfrmAbout.h"

#include "platform/JpegImage.h"

#include <QEvent>
#include <QFile>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>
#include <QVBoxLayout>

namespace orv {

namespace {
const char* const kVersion = "2.0.0";
// A logo file is a few kilobytes; anything much larger is not ours.
constexpr qint64 kMaxLogoBytes = 1 << 20;

// Only the first kMaxLogoBytes (1 << 20 = 1,048,576 bytes) reach the decoder; a file that cannot
// be opened gives a null image.
QImage ReadLogo(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return platform::DecodeJpeg(file.read(kMaxLogoBytes), 1024);
}
}  // namespace

TfrmAbout::TfrmAbout(const QString& logoFile, std::function<void()> showManual, QWidget* parent)
    : QDialog(parent),
      imgLogo(new QLabel(this)),
      lblV(new QLabel(this)),
      lblVersion(new QLabel(QString::fromLatin1(kVersion), this)),
      lblCredits(new QLabel(this)),
      btnOK(new QPushButton(this)),
      logo_(ReadLogo(logoFile)),
      showManual_(std::move(showManual))
{
    setObjectName(QStringLiteral("frmAbout"));
    // A fixed box: a title and a close button, nothing to minimise or enlarge.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    setFixedSize(kWidth, kHeight);

    imgLogo->setObjectName(QStringLiteral("imgLogo"));
    imgLogo->setFixedSize(kWidth, kLogoHeight);
    // A null logo leaves the label empty at its fixed 332 × 63 size, so the layout below it does
    // not move.
    if (!logo_.isNull())
        imgLogo->setPixmap(QPixmap::fromImage(logo_));
    imgLogo->setCursor(Qt::PointingHandCursor);
    // Clicks on the label reach eventFilter, since a label has no clicked signal.
    imgLogo->installEventFilter(this);
    lblV->setObjectName(QStringLiteral("lblV"));
    lblVersion->setObjectName(QStringLiteral("lblVersion"));
    lblVersion->setTextInteractionFlags(Qt::TextSelectableByMouse);
    lblCredits->setObjectName(QStringLiteral("lblCredits"));
    lblCredits->setWordWrap(true);
    lblCredits->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    btnOK->setObjectName(QStringLiteral("btnOK"));
    btnOK->setDefault(true);
    connect(btnOK, &QPushButton::clicked, this, &QDialog::accept);
    auto* help = new QShortcut(QKeySequence::HelpContents, this);
    connect(help, &QShortcut::activated, this, [this] {
        if (showManual_)
            showManual_();
    });

    auto* version = new QHBoxLayout;
    version->setSpacing(6);
    version->addWidget(lblV);
    version->addWidget(lblVersion);
    version->addStretch(1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(btnOK);
    auto* body = new QVBoxLayout;
    body->setContentsMargins(12, 10, 12, 12);
    body->setSpacing(8);
    body->addLayout(version);
    body->addWidget(lblCredits, 1);
    body->addLayout(buttons);
    // The outer layout has no margins so the logo spans the full window width; the body's margins
    // inset only the text and button.
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(imgLogo);
    layout->addLayout(body, 1);

    Retranslate();
    btnOK->setFocus();
    // rect() is the client area, 332 × 248, whose centre is (165, 123); subtracting it from the
    // available area's centre puts the dialog's middle there, on the primary screen whatever the
    // parent.
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
}

void TfrmAbout::Retranslate()
{
    setWindowTitle(tr("About"));
    lblV->setText(tr("Version"));
    lblCredits->setText(tr("Orvane starts programs, documents, web addresses and commands from "
                           "a bar at the edge of the screen.\n\nBuilt with Qt and libjpeg."));
    btnOK->setText(tr("OK"));
    btnOK->setToolTip(tr("Close window"));
    imgLogo->setToolTip(tr("Open the manual (F1)"));
    imgLogo->setAccessibleName(tr("Orvane logo"));
    imgLogo->setAccessibleDescription(tr("Open the manual (F1)"));
    // Built from lblV's already translated text, so screen readers hear label and number together;
    // it has to follow lblV's setText above.
    lblVersion->setAccessibleName(lblV->text() + QLatin1Char(' ') + lblVersion->text());
}

void TfrmAbout::changeEvent(QEvent* event)
{
    QDialog::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        Retranslate();
}

bool TfrmAbout::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == imgLogo && event->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton && showManual_) {
        showManual_();
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

}  // namespace orv
