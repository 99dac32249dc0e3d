/*
 * Records focus requests: TakeKeyboard keeps the widget it gets, and ActivateWindow logs the
 * handle in hexadecimal.
 */
#include "platform/recording/RecordingKeyboardPlatform.h"

namespace orv::platform {

void RecordingKeyboardPlatform::TakeKeyboard(QWidget* window)
{
    keyboardWindow = window;
    calls << QStringLiteral("TakeKeyboard");
}

void RecordingKeyboardPlatform::ActivateWindow(WindowHandle window)
{
    calls << QStringLiteral("ActivateWindow(0x%1)").arg(window, 0, 16);
}

}  // namespace orv::platform
