#include "platform/x11/X11FloatingWindowPlatform.h"
#include "platform/x11/XcbScreen.h"

#include <QWidget>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <vector>

#include <xcb/xcb.h>

namespace orv::platform {

namespace {

enum AtomIndex { kWmDesktop, kWmState, kSticky, kSkipTaskbar, kSkipPager, kAbove, kMoveResize, kAtomCount };
constexpr const char* kAtomNames[kAtomCount] = {
    "_NET_WM_DESKTOP", "_NET_WM_STATE", "_NET_WM_STATE_STICKY", "_NET_WM_STATE_SKIP_TASKBAR",
    "_NET_WM_STATE_SKIP_PAGER", "_NET_WM_STATE_ABOVE", "_NET_WM_MOVERESIZE",
};
constexpr std::uint32_t kAllDesktops = 0xFFFFFFFF;
constexpr std::uint32_t kStateRemove = 0;
constexpr std::uint32_t kStateAdd = 1;
constexpr std::uint32_t kSourceApplication = 1;
constexpr std::uint32_t kMoveResizeCancel = 11;
constexpr std::uint16_t kAnyButton = XCB_KEY_BUT_MASK_BUTTON_1 | XCB_KEY_BUT_MASK_BUTTON_2 |
                                     XCB_KEY_BUT_MASK_BUTTON_3 | XCB_KEY_BUT_MASK_BUTTON_4 |
                                     XCB_KEY_BUT_MASK_BUTTON_5;

class X11FloatingWindowPlatform final : public FloatingWindowPlatform {
public:
    explicit X11FloatingWindowPlatform(const XcbScreen& screen)
        : connection_(screen.connection),
          root_(screen.root),
          atoms_(InternAtoms(connection_, {std::begin(kAtomNames), std::end(kAtomNames)}))
    {
    }

    void MakeDesktopWidget(QWidget* window) override
    {
        const auto id = static_cast<xcb_window_t>(window->winId());
        xcb_change_property(connection_, XCB_PROP_MODE_REPLACE, id, atoms_[kWmDesktop],
                            XCB_ATOM_CARDINAL, 32, 1, &kAllDesktops);
        // Before the first map the states are the window's own property,
        // which the window manager reads when it takes the window.
        std::vector<std::uint32_t> states = States(id);
        for (AtomIndex state : {kSticky, kSkipTaskbar, kSkipPager})
            if (std::find(states.begin(), states.end(), atoms_[state]) == states.end())
                states.push_back(atoms_[state]);
        xcb_change_property(connection_, XCB_PROP_MODE_REPLACE, id, atoms_[kWmState], XCB_ATOM_ATOM, 32,
                            static_cast<std::uint32_t>(states.size()), states.data());
        xcb_flush(connection_);
    }

    void SetTopmost(QWidget* window, bool topmost) override
    {
        const auto id = static_cast<xcb_window_t>(window->winId());
        if (!window->isVisible()) {
            std::vector<std::uint32_t> states = States(id);
            std::erase(states, atoms_[kAbove]);
            if (topmost)
                states.push_back(atoms_[kAbove]);
            xcb_change_property(connection_, XCB_PROP_MODE_REPLACE, id, atoms_[kWmState], XCB_ATOM_ATOM,
                                32, static_cast<std::uint32_t>(states.size()), states.data());
        } else {
            // A mapped window's states belong to the window manager: ask it.
            xcb_client_message_event_t event{};
            event.response_type = XCB_CLIENT_MESSAGE;
            event.format = 32;
            event.window = id;
            event.type = atoms_[kWmState];
            event.data.data32[0] = topmost ? kStateAdd : kStateRemove;
            event.data.data32[1] = atoms_[kAbove];
            event.data.data32[3] = kSourceApplication;
            xcb_send_event(connection_, 0, root_,
                           XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                           reinterpret_cast<const char*>(&event));
            if (topmost) {
                // Back to the top of the band, above windows that joined it.
                const std::uint32_t above = XCB_STACK_MODE_ABOVE;
                xcb_configure_window(connection_, id, XCB_CONFIG_WINDOW_STACK_MODE, &above);
            }
        }
        xcb_flush(connection_);
    }

    void CancelMove(QWidget* window) override
    {
        xcb_client_message_event_t event{};
        event.response_type = XCB_CLIENT_MESSAGE;
        event.format = 32;
        event.window = static_cast<xcb_window_t>(window->winId());
        event.type = atoms_[kMoveResize];
        event.data.data32[2] = kMoveResizeCancel;
        event.data.data32[4] = kSourceApplication;
        xcb_send_event(connection_, 0, root_,
                       XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                       reinterpret_cast<const char*>(&event));
        xcb_flush(connection_);
    }

    bool MouseButtonHeld() const override
    {
        auto reply = Own(xcb_query_pointer_reply(connection_, xcb_query_pointer(connection_, root_), nullptr));
        return reply && (reply->mask & kAnyButton) != 0;
    }

private:
    std::vector<std::uint32_t> States(xcb_window_t window) const
    {
        auto reply = Own(xcb_get_property_reply(
            connection_, xcb_get_property(connection_, 0, window, atoms_[kWmState], XCB_ATOM_ATOM, 0, 64),
            nullptr));
        if (!reply || reply->format != 32)
            return {};
        const auto* values = static_cast<const std::uint32_t*>(xcb_get_property_value(reply.get()));
        return {values, values + xcb_get_property_value_length(reply.get()) / 4};
    }

    xcb_connection_t* connection_;
    xcb_window_t root_;
    std::vector<xcb_atom_t> atoms_;
};

}  // namespace

std::unique_ptr<FloatingWindowPlatform> CreateNativeFloatingWindowPlatform()
{
    const XcbScreen screen = ApplicationXcbScreen();
    if (!screen.connection)
        return nullptr;
    return std::make_unique<X11FloatingWindowPlatform>(screen);
}

}  // namespace orv::platform
