/*
 * Returns the Xlib display behind Qt's xcb platform, null for any other platform.
 */
#include "platform/x11/LaunchX11Display.h"

#include <QGuiApplication>

#include <X11/Xlib.h>

namespace orv::platform {

_XDisplay* LaunchX11Display()
{
    if (!qGuiApp || QGuiApplication::platformName() != QLatin1String("xcb"))
        return nullptr;
    const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 ? x11->display() : nullptr;
}

}  // namespace orv::platform
