/*
 * Helpers the settings dialogs share: error reporting that prefers the opener's reporter over a
 * modal error box, a frame with title and close button only, and centring on a suitable screen.
 */
#include "dialogs/DialogContext.h"

#include <QCursor>
#include <QGuiApplication>
#include <QMessageBox>
#include <QScreen>
#include <QWidget>

namespace orv {

void ReportDialogError(const DialogContext& context, QWidget* parent, const QString& text)
{
    if (context.reportError)
        context.reportError(text);
    else
        QMessageBox::critical(parent, QStringLiteral("Orvane"), text);
}

}  // namespace orv

namespace orv {

void UseFixedDialogFrame(QWidget* window)
{
    // CustomizeWindowHint drops the default title-bar buttons so only the listed ones appear; Qt
    // hides a visible widget when its flags change, so this belongs before the first show.
    window->setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                           | Qt::WindowCloseButtonHint);
}

void CenterOnScreen(QWidget* window)
{
    // The screen falls back from the parent's screen to the one under the cursor, then to the
    // primary one; with none the window is not moved.
    QScreen* screen = window->parentWidget() ? window->parentWidget()->screen()
                                             : QGuiApplication::screenAt(QCursor::pos());
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    if (!screen)
        return;
    QRect frame = window->frameGeometry();
    frame.moveCenter(screen->availableGeometry().center());
    window->move(frame.topLeft());
}

}  // namespace orv
