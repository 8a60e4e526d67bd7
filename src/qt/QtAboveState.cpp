#include "qt/QtAboveState.h"

#include <QGuiApplication>
#include <QWidget>

#ifdef VELMORA_HAVE_XCB
#include <QtGui/qguiapplication_platform.h>
#include <xcb/xcb.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <vector>
#endif

namespace {

#ifdef VELMORA_HAVE_XCB
xcb_connection_t* Connection() {
  auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
  return x11 ? x11->connection() : nullptr;
}

xcb_atom_t Atom(xcb_connection_t* connection, const char* name) {
  auto cookie = xcb_intern_atom(connection, 0, static_cast<std::uint16_t>(std::strlen(name)), name);
  xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(connection, cookie, nullptr);
  const xcb_atom_t atom = reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
  std::free(reply);
  return atom;
}

// The window's _NET_WM_STATE with `atom` in it or not; the other states stay as they are.
void WriteState(xcb_connection_t* connection, xcb_window_t window, xcb_atom_t state,
                xcb_atom_t atom, bool present) {
  std::vector<xcb_atom_t> atoms;
  auto cookie = xcb_get_property(connection, 0, window, state, XCB_ATOM_ATOM, 0, 1024);
  if (xcb_get_property_reply_t* reply = xcb_get_property_reply(connection, cookie, nullptr)) {
    if (reply->format == 32 && reply->type == XCB_ATOM_ATOM) {
      const auto* values = static_cast<const xcb_atom_t*>(xcb_get_property_value(reply));
      atoms.assign(values, values + reply->value_len);
    }
    std::free(reply);
  }
  std::erase(atoms, atom);
  if (present) atoms.push_back(atom);
  xcb_change_property(connection, XCB_PROP_MODE_REPLACE, window, state, XCB_ATOM_ATOM, 32,
                      static_cast<std::uint32_t>(atoms.size()), atoms.data());
}
#endif

} // namespace

bool AboveStateIsOurs() {
#ifdef VELMORA_HAVE_XCB
  return Connection() != nullptr;
#else
  return false;
#endif
}

void SetAboveState([[maybe_unused]] QWidget& window, [[maybe_unused]] bool above) {
#ifdef VELMORA_HAVE_XCB
  xcb_connection_t* connection = Connection();
  if (!connection) return;
  const auto id = static_cast<xcb_window_t>(window.winId());
  const xcb_atom_t state = Atom(connection, "_NET_WM_STATE");
  const xcb_atom_t aboveAtom = Atom(connection, "_NET_WM_STATE_ABOVE");
  // A window that is not mapped is read by the window manager when it maps; one that is, is
  // changed on request only (to the root, as a normal application: source 1). The property is
  // the window manager's then: written under it, the request is lost and the window only looks
  // above to whoever reads the property.
  if (!window.isVisible()) WriteState(connection, id, state, aboveAtom, above);
  xcb_client_message_event_t message{};
  message.response_type = XCB_CLIENT_MESSAGE;
  message.format = 32;
  message.window = id;
  message.type = state;
  message.data.data32[0] = above ? 1 : 0;
  message.data.data32[1] = aboveAtom;
  message.data.data32[3] = 1;
  const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
  xcb_send_event(connection, 0, root,
                 XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT,
                 reinterpret_cast<const char*>(&message));
  xcb_flush(connection);
#endif
}
