/*
 * Looks for the manual under programDir in a fixed order and opens the first that exists with the
 * shell's open verb.
 */
#include "dialogs/Manual.h"

#include "platform/LaunchShell.h"

#include <QDir>
#include <QFileInfo>

namespace orv {

namespace {
QString StartPage(const QString& programDir, Language language)
{
    return QDir(programDir).filePath(QStringLiteral("manual/") + LanguageCode(language) +
                                     QStringLiteral("/index.html"));
}
}  // namespace

QString ManualPath(const QString& programDir, Language language)
{
    const QString helpFile = QDir(programDir).filePath(QStringLiteral("manual.chm"));
    if (QFileInfo(helpFile).isFile())
        return helpFile;
    // The requested language is tried before English; when language is English the same page is
    // just checked twice.
    for (const Language candidate : {language, Language::English}) {
        const QString page = StartPage(programDir, candidate);
        if (QFileInfo(page).isFile())
            return page;
    }
    return {};
}

void ShowManual(const QString& programDir, platform::ShellPlatform& shell)
{
    const QString path = ManualPath(programDir, ActiveLanguage());
    if (path.isEmpty())
        return;
    // The absolute path lets the shell open the file even when programDir is relative.
    shell.ShellExecute(platform::OwnerWindow::Application, QStringLiteral("open"),
                       QFileInfo(path).absoluteFilePath(), {}, {}, platform::kShowNormal);
}

}  // namespace orv
