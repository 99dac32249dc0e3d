#include "platform/x11/X11DockPlatform.h"
#include "platform/x11/NativeDockPlatform.h"
#include "platform/x11/XcbScreen.h"

#include <QAbstractEventDispatcher>
#include <QByteArray>
#include <QGuiApplication>
#include <QScreen>
#include <QStyleHints>
#include <QTimer>
#include <QWidget>

#include <cmath>
#include <cstdlib>
#include <memory>

#include <xcb/xcb.h>

namespace orv::platform {

namespace {

constexpr const char* kAtomNames[] = {
    "_NET_WM_WINDOW_TYPE", "_NET_WM_WINDOW_TYPE_DOCK", "_NET_WM_DESKTOP", "_NET_WM_STRUT",
    "_NET_WM_STRUT_PARTIAL", "_NET_WORKAREA", "_NET_CLIENT_LIST", "_NET_WM_STATE",
    "_NET_WM_STATE_ABOVE",
};

constexpr std::uint32_t kAllDesktops = 0xFFFFFFFF;
constexpr std::uint32_t kNetWmStateRemove = 0;
constexpr std::uint32_t kNetWmStateAdd = 1;
constexpr std::uint32_t kSourceApplication = 1;

qreal RatioOf(const QWidget* bar)
{
    return bar ? bar->devicePixelRatioF() : qGuiApp->devicePixelRatio();
}

QRect ToNative(const QRect& r, qreal ratio)
{
    if (r.isEmpty())
        return QRect();
    const int left = qRound(r.left() * ratio);
    const int top = qRound(r.top() * ratio);
    return QRect(left, top, qRound((r.left() + r.width()) * ratio) - left,
                 qRound((r.top() + r.height()) * ratio) - top);
}

QRect FromNative(const QRect& r, qreal ratio)
{
    const int left = static_cast<int>(std::floor(r.left() / ratio));
    const int top = static_cast<int>(std::floor(r.top() / ratio));
    return QRect(left, top, static_cast<int>((r.left() + r.width()) / ratio) - left,
                 static_cast<int>((r.top() + r.height()) / ratio) - top);
}

}  // namespace

std::unique_ptr<DockPlatform> CreateNativeDockPlatform()
{
    return X11DockPlatform::Create();
}

std::unique_ptr<X11DockPlatform> X11DockPlatform::Create()
{
    const XcbScreen screen = ApplicationXcbScreen();
    if (!screen.connection)
        return nullptr;
    return std::unique_ptr<X11DockPlatform>(new X11DockPlatform(screen));
}

X11DockPlatform::X11DockPlatform(const XcbScreen& screen)
    : connection_(screen.connection), root_(screen.root)
{
    std::vector<QByteArray> names(std::begin(kAtomNames), std::end(kAtomNames));
    const QByteArray suffix = "_S" + QByteArray::number(screen.number);
    for (const char* edge : {"LEFT", "TOP", "RIGHT", "BOTTOM"})
        names.push_back("_ORVANE_AUTOHIDE_" + QByteArray(edge) + suffix);
    atoms_ = InternAtoms(connection_, names);

    // Other panels come and go as changes of the work area on the root.
    auto attributes = Own(xcb_get_window_attributes_reply(
        connection_, xcb_get_window_attributes(connection_, root_), nullptr));
    const std::uint32_t mask = (attributes ? attributes->your_event_mask : 0)
        | XCB_EVENT_MASK_PROPERTY_CHANGE;
    xcb_change_window_attributes(connection_, root_, XCB_CW_EVENT_MASK, &mask);
    xcb_flush(connection_);
    QAbstractEventDispatcher::instance()->installNativeEventFilter(this);
}

X11DockPlatform::~X11DockPlatform()
{
    if (auto* dispatcher = QAbstractEventDispatcher::instance())
        dispatcher->removeNativeEventFilter(this);
    while (!bars_.empty())
        RemoveBar(bars_.begin()->first);
}

X11DockPlatform::Bar* X11DockPlatform::Find(QWidget* bar)
{
    const auto it = bars_.find(bar);
    return it == bars_.end() ? nullptr : &it->second;
}

bool X11DockPlatform::NewBar(QWidget* widget, NotificationHandler notify)
{
    Bar& bar = bars_[widget];
    bar.notify = std::move(notify);
    const auto window = static_cast<std::uint32_t>(widget->winId());
    if (window != bar.window) {
        bar.window = window;
        bar.strutsWritten = false;
    }
    const std::uint32_t dock = atoms_[WmWindowTypeDock];
    xcb_change_property(connection_, XCB_PROP_MODE_REPLACE, window, atoms_[WmWindowType],
                        XCB_ATOM_ATOM, 32, 1, &dock);
    xcb_change_property(connection_, XCB_PROP_MODE_REPLACE, window, atoms_[WmDesktop],
                        XCB_ATOM_CARDINAL, 32, 1, &kAllDesktops);
    if (!bar.slotOwner) {
        bar.slotOwner = xcb_generate_id(connection_);
        xcb_create_window(connection_, XCB_COPY_FROM_PARENT, bar.slotOwner, root_, -1, -1, 1, 1, 0,
                          XCB_WINDOW_CLASS_INPUT_ONLY, XCB_COPY_FROM_PARENT, 0, nullptr);
    }
    xcb_flush(connection_);
    return true;
}

void X11DockPlatform::RemoveBar(QWidget* widget)
{
    Bar* bar = Find(widget);
    if (!bar)
        return;
    if (bar->strutsWritten && widget->internalWinId() == bar->window) {
        xcb_delete_property(connection_, bar->window, atoms_[WmStrutPartial]);
        xcb_delete_property(connection_, bar->window, atoms_[WmStrut]);
    }
    // The selections it owns go with the window.
    if (bar->slotOwner)
        xcb_destroy_window(connection_, bar->slotOwner);
    xcb_flush(connection_);
    bars_.erase(widget);
}

QRect X11DockPlatform::NativeScreen() const
{
    auto geometry = Own(xcb_get_geometry_reply(connection_, xcb_get_geometry(connection_, root_),
                                               nullptr));
    return geometry ? QRect(0, 0, geometry->width, geometry->height) : QRect();
}

std::vector<Reservation> X11DockPlatform::OtherReservations(std::uint32_t own) const
{
    std::vector<Reservation> result;
    auto list = Own(xcb_get_property_reply(
        connection_,
        xcb_get_property(connection_, 0, root_, atoms_[ClientList], XCB_ATOM_WINDOW, 0, 4096),
        nullptr));
    if (!list || list->format != 32)
        return result;
    const auto* windows = static_cast<const xcb_window_t*>(xcb_get_property_value(list.get()));
    const int count = xcb_get_property_value_length(list.get()) / 4;

    struct Pending {
        xcb_get_property_cookie_t partial, legacy;
        xcb_translate_coordinates_cookie_t origin;
        xcb_get_geometry_cookie_t size;
    };
    std::vector<Pending> pending;
    for (int i = 0; i < count; ++i) {
        const xcb_window_t w = windows[i];
        if (w == own)
            continue;
        pending.push_back(
            {xcb_get_property(connection_, 0, w, atoms_[WmStrutPartial], XCB_ATOM_CARDINAL, 0, 12),
             xcb_get_property(connection_, 0, w, atoms_[WmStrut], XCB_ATOM_CARDINAL, 0, 4),
             xcb_translate_coordinates(connection_, w, root_, 0, 0),
             xcb_get_geometry(connection_, w)});
    }
    for (const Pending& p : pending) {
        auto partial = Own(xcb_get_property_reply(connection_, p.partial, nullptr));
        auto legacy = Own(xcb_get_property_reply(connection_, p.legacy, nullptr));
        auto origin = Own(xcb_translate_coordinates_reply(connection_, p.origin, nullptr));
        auto size = Own(xcb_get_geometry_reply(connection_, p.size, nullptr));
        const xcb_get_property_reply_t* strut = nullptr;
        if (partial && partial->format == 32 && xcb_get_property_value_length(partial.get()) >= 16)
            strut = partial.get();
        else if (legacy && legacy->format == 32 && xcb_get_property_value_length(legacy.get()) >= 16)
            strut = legacy.get();
        if (!strut || !origin || !size)
            continue;
        Reservation r;
        const auto* values = static_cast<const std::uint32_t*>(
            xcb_get_property_value(const_cast<xcb_get_property_reply_t*>(strut)));
        std::copy_n(values, 4, r.sides.begin());
        r.window = QRect(origin->dst_x, origin->dst_y, size->width, size->height);
        result.push_back(r);
    }
    return result;
}

QRect X11DockPlatform::QueryPos(QWidget* widget, AppBarEdge edge, const QRect& proposed)
{
    const Bar* bar = Find(widget);
    const qreal ratio = RatioOf(widget);
    const QRect available =
        AvailableRect(NativeScreen(), edge, OtherReservations(bar ? bar->window : 0));
    return proposed.intersected(FromNative(available, ratio));
}

QRect X11DockPlatform::SetPos(QWidget* widget, AppBarEdge edge, const QRect& rect)
{
    if (Bar* bar = Find(widget))
        WriteStruts(*bar, StrutsFor(edge, ToNative(rect, RatioOf(widget)), NativeScreen()));
    return rect;
}

void X11DockPlatform::WriteStruts(Bar& bar, const Struts& struts)
{
    if (bar.strutsWritten && bar.struts == struts)
        return;
    xcb_change_property(connection_, XCB_PROP_MODE_REPLACE, bar.window, atoms_[WmStrutPartial],
                        XCB_ATOM_CARDINAL, 32, 12, struts.partial.data());
    xcb_change_property(connection_, XCB_PROP_MODE_REPLACE, bar.window, atoms_[WmStrut],
                        XCB_ATOM_CARDINAL, 32, 4, struts.legacy.data());
    xcb_flush(connection_);
    bar.struts = struts;
    bar.strutsWritten = true;
}

std::uint32_t X11DockPlatform::SlotAtom(AppBarEdge edge) const
{
    return atoms_[AutoHideLeft + static_cast<std::size_t>(edge)];
}

std::uint32_t X11DockPlatform::SlotOwner(AppBarEdge edge) const
{
    auto reply = Own(xcb_get_selection_owner_reply(
        connection_, xcb_get_selection_owner(connection_, SlotAtom(edge)), nullptr));
    return reply ? reply->owner : std::uint32_t{XCB_WINDOW_NONE};
}

AutoHideHolder X11DockPlatform::GetAutoHideBar(QWidget* widget, AppBarEdge edge)
{
    if (edge < ABE_LEFT || edge > ABE_BOTTOM)
        return AutoHideHolder::Nobody;
    const std::uint32_t owner = SlotOwner(edge);
    if (owner == XCB_WINDOW_NONE)
        return AutoHideHolder::Nobody;
    const Bar* bar = Find(widget);
    return bar && owner == bar->slotOwner ? AutoHideHolder::ThisBar : AutoHideHolder::AnotherBar;
}

bool X11DockPlatform::SetAutoHideBar(QWidget* widget, AppBarEdge edge, bool claim)
{
    const Bar* bar = Find(widget);
    if (!bar || edge < ABE_LEFT || edge > ABE_BOTTOM)
        return false;
    const AutoHideHolder holder = GetAutoHideBar(widget, edge);
    if (holder == AutoHideHolder::AnotherBar)
        return false;
    if (!claim) {
        if (holder == AutoHideHolder::ThisBar)
            xcb_set_selection_owner(connection_, XCB_WINDOW_NONE, SlotAtom(edge), XCB_CURRENT_TIME);
        xcb_flush(connection_);
        return true;
    }
    xcb_set_selection_owner(connection_, bar->slotOwner, SlotAtom(edge), XCB_CURRENT_TIME);
    // Two bars may race for a free slot: the server's answer decides.
    return SlotOwner(edge) == bar->slotOwner;
}

void X11DockPlatform::SetTopmost(QWidget* widget, bool topmost)
{
    const Bar* bar = Find(widget);
    if (!bar)
        return;
    const std::uint32_t above = atoms_[WmStateAbove];
    auto attributes = Own(xcb_get_window_attributes_reply(
        connection_, xcb_get_window_attributes(connection_, bar->window), nullptr));
    if (attributes && attributes->map_state != XCB_MAP_STATE_UNMAPPED) {
        // A mapped window's state belongs to the window manager: ask it.
        xcb_client_message_event_t event{};
        event.response_type = XCB_CLIENT_MESSAGE;
        event.format = 32;
        event.window = bar->window;
        event.type = atoms_[WmState];
        event.data.data32[0] = topmost ? kNetWmStateAdd : kNetWmStateRemove;
        event.data.data32[1] = above;
        event.data.data32[3] = kSourceApplication;
        xcb_send_event(connection_, 0, root_,
                       XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                       reinterpret_cast<const char*>(&event));
    } else {
        auto reply = Own(xcb_get_property_reply(
            connection_,
            xcb_get_property(connection_, 0, bar->window, atoms_[WmState], XCB_ATOM_ATOM, 0, 64),
            nullptr));
        std::vector<std::uint32_t> states;
        if (reply && reply->format == 32) {
            const auto* values = static_cast<const std::uint32_t*>(xcb_get_property_value(reply.get()));
            states.assign(values, values + xcb_get_property_value_length(reply.get()) / 4);
        }
        std::erase(states, above);
        if (topmost)
            states.push_back(above);
        xcb_change_property(connection_, XCB_PROP_MODE_REPLACE, bar->window, atoms_[WmState],
                            XCB_ATOM_ATOM, 32, static_cast<std::uint32_t>(states.size()),
                            states.data());
    }
    xcb_flush(connection_);
}

DockMetrics X11DockPlatform::Metrics() const
{
    DockMetrics m;
    // The bar docks along the primary monitor; struts still count from the
    // edges of the whole X screen.
    const QScreen* primary = QGuiApplication::primaryScreen();
    m.screen = primary ? primary->geometry()
                       : FromNative(NativeScreen(), qGuiApp->devicePixelRatio());
    const int doubleClick = QGuiApplication::styleHints()->mouseDoubleClickDistance();
    m.doubleClickWidth = m.doubleClickHeight = doubleClick;
    return m;
}

bool X11DockPlatform::nativeEventFilter(const QByteArray& eventType, void* message, qintptr*)
{
    if (eventType != "xcb_generic_event_t")
        return false;
    const auto* event = static_cast<const xcb_generic_event_t*>(message);
    if ((event->response_type & 0x7f) != XCB_PROPERTY_NOTIFY)
        return false;
    const auto* change = static_cast<const xcb_property_notify_event_t*>(message);
    if (change->window == root_ && change->atom == atoms_[Workarea] && !notifyPending_) {
        // Bars answer by moving and writing their own struts: not from inside
        // the event dispatch.
        notifyPending_ = true;
        QTimer::singleShot(0, &context_, [this] { NotifyAll(); });
    }
    return false;
}

void X11DockPlatform::NotifyAll()
{
    notifyPending_ = false;
    std::vector<NotificationHandler> handlers;
    for (const auto& [widget, bar] : bars_)
        handlers.push_back(bar.notify);
    for (const auto& handler : handlers) {
        if (handler)
            handler(ABN_POSCHANGED);
    }
}

}  // namespace orv::platform
