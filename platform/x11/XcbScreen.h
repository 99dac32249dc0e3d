#pragma once

#include <QByteArray>

#include <cstdlib>
#include <memory>
#include <vector>

#include <xcb/xcb.h>

namespace orv::platform {

// The application's X connection and its default screen (the one DISPLAY
// names), where the bar's windows, grabs and properties live.
struct XcbScreen {
    xcb_connection_t* connection = nullptr;  // null: the session is not X11
    int number = 0;
    xcb_window_t root = 0;
};
XcbScreen ApplicationXcbScreen();

// xcb hands out replies allocated with malloc; each is freed with its owner.
template <typename T>
using XcbReply = std::unique_ptr<T, decltype(&std::free)>;

template <typename T>
XcbReply<T> Own(T* reply)
{
    return XcbReply<T>(reply, &std::free);
}

// The atoms of names, in their order, asked for in one round trip;
// XCB_ATOM_NONE for one the server did not give.
std::vector<xcb_atom_t> InternAtoms(xcb_connection_t* connection, const std::vector<QByteArray>& names);

}  // namespace orv::platform
