#pragma once

#include "ui/Desktop.h"

#include <QByteArray>
#include <QRect>
#include <QtGui/qwindowdefs.h>

#include <cstdint>
#include <optional>

// Workaround for sway: it places every floating window itself, XWayland ones included, and
// ignores the position a client asks for; only a command over its IPC socket moves a window.
// Other compositors place XWayland windows as asked and need none of this.
class QtSwayIpc {
public:
  // The program runs through XWayland under sway.
  static bool Active();
  // The frame sway draws around an X11 window (title bar and borders), once it manages the
  // window; nothing before, or when sway cannot be asked.
  static std::optional<FrameExtents> FrameOf(WId window);
  // The focused workspace's area: the output less what bars reserve (sway tells X11 clients
  // of no work area); nothing when sway cannot be asked.
  static std::optional<QRect> WorkArea();
  // Moves the window's outer corner (its title bar's) to left, top.
  static void Move(WId window, int left, int top);

private:
  // One request and its reply's payload; nothing when sway did not answer in time.
  static std::optional<QByteArray> Request(std::uint32_t type, const QByteArray& payload);
};
