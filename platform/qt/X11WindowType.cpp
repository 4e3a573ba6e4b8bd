// SPDX-License-Identifier: MIT
#include "X11WindowType.h"

#include <QGuiApplication>
#include <QWidget>

#ifdef LOTTO_HAVE_XCB
#include <xcb/xcb.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#endif

namespace lotto {

#ifdef LOTTO_HAVE_XCB
namespace {

// Asks the server for the number behind a name and waits for the answer. The 0 lets the server
// create a name it doesn't know yet; a failed request gives XCB_ATOM_NONE.
xcb_atom_t Atom(xcb_connection_t* connection, const char* name)
{
    xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(
        connection,
        xcb_intern_atom(connection, 0, static_cast<std::uint16_t>(std::strlen(name)), name),
        nullptr);
    const xcb_atom_t atom = reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
    // xcb hands the reply over to its caller, and freeing a null one does nothing.
    std::free(reply);
    return atom;
}

}  // namespace

void MarkNormalX11Window(QWidget& window)
{
    // Null when Qt runs on another platform, such as offscreen.
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (!x11 || !x11->connection())
        return;
    xcb_connection_t* connection = x11->connection();
    const xcb_atom_t type = Atom(connection, "_NET_WM_WINDOW_TYPE");
    const xcb_atom_t normal = Atom(connection, "_NET_WM_WINDOW_TYPE_NORMAL");
    if (type == XCB_ATOM_NONE || normal == XCB_ATOM_NONE)
        return;
    // Replaces the whole list of types with this one. Sent on Qt's own connection, it reaches the
    // server before a later show does.
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE,
                        static_cast<xcb_window_t>(window.winId()), type, XCB_ATOM_ATOM, 32, 1,
                        &normal);
}
#else
void MarkNormalX11Window(QWidget&) {}
#endif

}  // namespace lotto
