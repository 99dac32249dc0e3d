/*
 * Fills the Auto Shutdown page, which offers no setting of its own but points to the alarm program
 * Tollwick. The constructor lays out a notice, a download link and a detection panel. PageShow
 * looks up the installation folder on each showing, keeps it in installPath_, and shows either the
 * link or the panel with the program's version. The launch button reuses that remembered folder,
 * so it depends on PageShow having run first.
 */
#include "dialogs/preferences/PageAutoShutdown.h"

#include "dialogs/preferences/AlarmProgram.h"
#include "dialogs/preferences/PreferencesContext.h"
#include "platform/LaunchShell.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

namespace orv {

namespace {
QLabel* BoldLabel(const char* name, const QString& text)
{
    auto* label = new QLabel(text);
    label->setObjectName(QLatin1String(name));
    QFont font = label->font();
    font.setBold(true);
    label->setFont(font);
    label->setWordWrap(true);
    return label;
}
}  // namespace

PageAutoShutdown::PageAutoShutdown(PreferencesContext& context, QWidget* parent)
    : PreferencesPage("tsAutoS", QStringLiteral("Auto Shutdown"), context, parent)
{
    imgTollwick = new QLabel;
    imgTollwick->setObjectName(QStringLiteral("imgTollwick"));
    imgTollwick->setPixmap(style()->standardIcon(QStyle::SP_ComputerIcon).pixmap(32, 32));
    imgTollwick->setAccessibleName(QStringLiteral("Tollwick"));
    lblRemoved = new QLabel(QStringLiteral("Auto-shutdown is removed in versions 2.x"));
    lblRemoved->setObjectName(QStringLiteral("lblRemoved"));
    lblRemoved->setWordWrap(true);
    auto* top = new QHBoxLayout;
    top->addWidget(imgTollwick, 0, Qt::AlignTop);
    top->addWidget(lblRemoved, 1);
    Body()->addLayout(top);
    lblRecommend = BoldLabel("lblRecommend",
                             QStringLiteral("We recommend use Tollwick for it and many other functions"));
    Body()->addWidget(lblRecommend);

    const QString linkText = QStringLiteral("Get Tollwick NOW");
    const QString address = QString::fromUtf8(alarm_program::kDownloadAddress);
    eulWWW = new QLabel;
    eulWWW->setObjectName(QStringLiteral("eulWWW"));
    // Without a download address the label stays plain text; only a known address turns it into a
    // clickable link that opens outside the program.
    if (address.isEmpty()) {
        eulWWW->setText(linkText);
    } else {
        // The address is HTML-escaped so a quote or angle bracket in it cannot break the anchor.
        eulWWW->setText(QStringLiteral("<a href=\"%1\">%2</a>").arg(address.toHtmlEscaped(), linkText));
        eulWWW->setTextInteractionFlags(Qt::TextBrowserInteraction);
        eulWWW->setOpenExternalLinks(true);
    }
    // The accessible name stays the visible text in both cases, without markup.
    eulWWW->setAccessibleName(linkText);
    Body()->addWidget(eulWWW);

    pnlDetect = new QWidget;
    pnlDetect->setObjectName(QStringLiteral("pnlDetect"));
    auto* panel = new QVBoxLayout(pnlDetect);
    panel->setContentsMargins(0, 0, 0, 0);
    lblDetected = new QLabel(QStringLiteral("Orvane detect, that Tollwick is installed.\n"
                                            "You can launch Tollwick now by clicking button below."));
    lblDetected->setObjectName(QStringLiteral("lblDetected"));
    lblDetected->setWordWrap(true);
    panel->addWidget(lblDetected);
    lblDetectedVersion = BoldLabel("lblDetectedVersion", QStringLiteral("Detected version:"));
    // "x.x" is the placeholder shown until PageShow finds a version.
    lblTWKVersion = new QLabel(QStringLiteral("x.x"));
    lblTWKVersion->setObjectName(QStringLiteral("lblTWKVersion"));
    lblTWKVersion->setAccessibleName(QStringLiteral("Detected version:"));
    auto* versionRow = new QHBoxLayout;
    versionRow->addWidget(lblDetectedVersion);
    versionRow->addWidget(lblTWKVersion, 1);
    panel->addLayout(versionRow);
    btnLaunchTWK = new QPushButton(QStringLiteral("Launch Tollwick"));
    btnLaunchTWK->setObjectName(QStringLiteral("btnLaunchTWK"));
    connect(btnLaunchTWK, &QPushButton::clicked, this, &PageAutoShutdown::btnLaunchTWKClick);
    panel->addWidget(btnLaunchTWK, 0, Qt::AlignLeft);
    Body()->addWidget(pnlDetect);
    Body()->addStretch(1);
}

void PageAutoShutdown::PageShow()
{
    // Read on each PageShow, not once in the constructor, so the page follows the registry's
    // current state.
    installPath_ = alarm_program::InstallPath(context_.registry);
    const bool installed = !installPath_.isEmpty();
    // Exactly one of the two is visible: the link when the program is not installed, the panel
    // when it is.
    eulWWW->setVisible(!installed);
    pnlDetect->setVisible(installed);
    if (installed) {
        const QString version = alarm_program::VersionText(installPath_);
        // An empty version text falls back to the "x.x" placeholder.
        lblTWKVersion->setText(version.isEmpty() ? QStringLiteral("x.x") : version);
    }
}

void PageAutoShutdown::btnLaunchTWKClick()
{
    // The slot is public and may run without PageShow, so it does nothing without a shell or
    // before an installation folder has been found.
    if (!context_.shell || installPath_.isEmpty())
        return;
    // ProgramFile picks which file in the folder to start; the folder is passed alongside it, and
    // the window is shown normally.
    context_.shell->ShellExecute(platform::OwnerWindow::Application, QString(),
                                 alarm_program::ProgramFile(installPath_), installPath_, QString(),
                                 platform::kShowNormal);
}

}  // namespace orv
