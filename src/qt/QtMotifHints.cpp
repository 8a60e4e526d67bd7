/*
 * Turns Qt window flags into the five Motif hint words and writes them onto the X11 window as the
 * _MOTIF_WM_HINTS property. MotifHintsFor only computes the array. SetMotifHints interns the atom
 * and replaces the whole property, so whatever it writes is what the window manager sees until the
 * next write. Built without XCB, the write does nothing.
 */
#include "qt/QtMotifHints.h"

#ifdef VELMORA_HAVE_XCB
#include <QGuiApplication>
#include <QtGui/qguiapplication_platform.h>
#include <xcb/xcb.h>

#include <cstdlib>
#endif

namespace {

// The function bits and the decoration bits share positions, so each bit means something only in
// its own word.
enum : std::uint32_t {
  HintFunctions = 1u << 0,
  HintDecorations = 1u << 1,
  FuncResize = 1u << 1,
  FuncMove = 1u << 2,
  FuncMinimize = 1u << 3,
  FuncMaximize = 1u << 4,
  FuncClose = 1u << 5,
  DecorBorder = 1u << 1,
  DecorResizeHandle = 1u << 2,
  DecorTitle = 1u << 3,
  DecorMenu = 1u << 4,
  DecorMinimize = 1u << 5,
  DecorMaximize = 1u << 6,
};

} // namespace

MotifHints MotifHintsFor(Qt::WindowFlags flags, bool resizable) {
  // Moving is always allowed, and a frameless window keeps zero decorations.
  std::uint32_t functions = FuncMove;
  std::uint32_t decorations = 0;
  if (!flags.testFlag(Qt::FramelessWindowHint)) {
    decorations = DecorBorder | DecorTitle;
    if (flags.testFlag(Qt::WindowSystemMenuHint)) decorations |= DecorMenu;
    if (resizable) decorations |= DecorResizeHandle;
  }
  if (resizable) functions |= FuncResize;
  if (flags.testFlag(Qt::WindowCloseButtonHint)) functions |= FuncClose;
  if (flags.testFlag(Qt::WindowMinimizeButtonHint)) {
    functions |= FuncMinimize;
    // A minimise button is asked for only when there is a title bar to put it on. For example, a
    // frameless window with the minimise hint gets FuncMinimize but no decoration bits.
    if (decorations) decorations |= DecorMinimize;
  }
  if (flags.testFlag(Qt::WindowMaximizeButtonHint)) {
    functions |= FuncMaximize;
    if (decorations) decorations |= DecorMaximize;
  }
  // Both the functions and the decorations words are marked as given, and input mode and status
  // stay zero.
  return {HintFunctions | HintDecorations, functions, decorations, 0, 0};
}

void SetMotifHints([[maybe_unused]] QWidget& window, [[maybe_unused]] const MotifHints& hints) {
#ifdef VELMORA_HAVE_XCB
  // Without the X11 native interface, as on other platforms, nothing is written.
  auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
  xcb_connection_t* connection = x11 ? x11->connection() : nullptr;
  if (!connection) return;
  static constexpr char name[] = "_MOTIF_WM_HINTS";
  auto cookie = xcb_intern_atom(connection, 0, sizeof name - 1, name);
  xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(connection, cookie, nullptr);
  if (!reply) return;
  const xcb_atom_t atom = reply->atom;
  std::free(reply);
  // The property's type is its own name, as Qt and the window managers expect.
  xcb_change_property(connection, XCB_PROP_MODE_REPLACE, static_cast<xcb_window_t>(window.winId()),
                      atom, atom, 32, static_cast<std::uint32_t>(hints.size()), hints.data());
  xcb_flush(connection);
#endif
}
