/*
 * Turns a form's border style, border icons and topmost state into Qt window flags. Captionless
 * styles give a frameless window. Captioned ones get a customised title bar whose buttons the
 * WindowRules checks choose.
 */
#include "qt/QtWindowFlags.h"

#include "ui/WindowRules.h"

Qt::WindowFlags WindowFlagsFor(TBorderStyle style, TBorderIcons icons, bool topmost) {
  Qt::WindowFlags flags = Qt::Window;
  if (!HasCaption(style)) {
    flags |= Qt::FramelessWindowHint;
  } else {
    // Assigning here, rather than or-ing, replaces Qt::Window with Qt::Dialog before the title
    // hints are added.
    if (style == TBorderStyle::bsDialog) flags = Qt::Dialog;
    flags |= Qt::CustomizeWindowHint | Qt::WindowTitleHint;
    if (HasCloseBox(style, icons)) flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    if (HasMinimizeBox(style, icons)) flags |= Qt::WindowMinimizeButtonHint;
    if (HasMaximizeBox(style, icons)) flags |= Qt::WindowMaximizeButtonHint;
  }
  if (topmost) flags |= Qt::WindowStaysOnTopHint;
  return flags;
}
