#include "qt/QtWindowFlags.h"

Qt::WindowFlags WindowFlagsFor(TBorderStyle style, TBorderIcons icons, bool topmost) {
  Qt::WindowFlags flags = Qt::Window;
  if (style == TBorderStyle::bsNone) {
    flags |= Qt::FramelessWindowHint;
  } else {
    if (style == TBorderStyle::bsDialog) flags = Qt::Dialog;
    flags |= Qt::CustomizeWindowHint | Qt::WindowTitleHint;
    // The boxes come with the system menu; a dialog frame has no minimise or maximise box.
    if (icons & biSystemMenu) {
      flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
      if (style != TBorderStyle::bsDialog) {
        if (icons & biMinimize) flags |= Qt::WindowMinimizeButtonHint;
        if (icons & biMaximize) flags |= Qt::WindowMaximizeButtonHint;
      }
    }
  }
  if (topmost) flags |= Qt::WindowStaysOnTopHint;
  return flags;
}
