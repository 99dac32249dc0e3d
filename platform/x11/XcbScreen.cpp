/*
 * Finds the application's X connection and the root window of its default screen through Qt's X11
 * native interface, and interns a list of atoms by sending every request before waiting for any
 * reply.
 */
#include "platform/x11/XcbScreen.h"

#include <QGuiApplication>

#include <X11/Xlib.h>

namespace orv::platform {

XcbScreen ApplicationXcbScreen()
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        return {};
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (!x11 || !x11->connection())
        return {};
    // The screen number is the Xlib display's default screen, or 0 when Qt gives no Xlib display.
    XcbScreen screen{x11->connection(), x11->display() ? DefaultScreen(x11->display()) : 0, 0};
    xcb_screen_iterator_t it = xcb_setup_roots_iterator(xcb_get_setup(screen.connection));
    for (int i = 0; i < screen.number && it.rem; ++i)
        xcb_screen_next(&it);
    screen.root = it.data->root;
    return screen;
}

std::vector<xcb_atom_t> InternAtoms(xcb_connection_t* connection, const std::vector<QByteArray>& names)
{
    std::vector<xcb_intern_atom_cookie_t> cookies;
    cookies.reserve(names.size());
    // All requests go out before any reply is read, so the whole list costs one round trip.
    for (const QByteArray& name : names)
        cookies.push_back(
            xcb_intern_atom(connection, 0, static_cast<std::uint16_t>(name.size()), name.constData()));
    std::vector<xcb_atom_t> atoms;
    atoms.reserve(names.size());
    for (const xcb_intern_atom_cookie_t cookie : cookies) {
        auto reply = Own(xcb_intern_atom_reply(connection, cookie, nullptr));
        // A failed reply yields XCB_ATOM_NONE, keeping atoms aligned with names.
        atoms.push_back(reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE});
    }
    return atoms;
}

}  // namespace orv::platform
