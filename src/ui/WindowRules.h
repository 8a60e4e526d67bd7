#pragma once

#include "ui/Input.h"
#include "ui/Types.h"

class TControl;
class TForm;
class TMenuItem;
class TPageControl;

// What the window manager offers for a window and which keys a window keeps for itself: the
// rules every desktop follows, decided here once so that the desktops cannot drift apart.

// A caption bar comes with every frame; a window without a frame has no caption and so no
// boxes on it.
bool HasCaption(TBorderStyle style);
// The close box comes with the system menu.
bool HasCloseBox(TBorderStyle style, TBorderIcons icons);
// The minimise and maximise boxes sit beside the close box, and a dialog frame has neither.
bool HasMinimizeBox(TBorderStyle style, TBorderIcons icons);
bool HasMaximizeBox(TBorderStyle style, TBorderIcons icons);
bool HasCloseBox(const TForm& form);
bool HasMinimizeBox(const TForm& form);

// What the user may do to a window through the window manager now: only a shown, enabled
// window, by its box or (to move it) by its caption.
bool UserMayClose(const TForm& form);
bool UserMayMinimize(const TForm& form);
bool UserMayMove(const TForm& form);
// A control the user may reach (click, type into, focus, send a key to): in a shown, enabled
// window, shown and enabled itself with its parents.
bool UserMayReach(TControl& control);
// A menu item the user may choose where its menu shows: shown, enabled and not a separator,
// under shown and enabled items.
bool MenuItemChoosable(const TMenuItem& item);

// The keys a one-line edit handles itself on every desktop (the cursor along the line, and
// Space, which it types): the form never sees them.
bool EditKeeps(TKey key);
// A writable memo keeps every key but those that leave it: Tab, Shift+Tab, Escape and the page
// keys.
bool WritableMemoKeeps(TKey key);

// The page a page-control key steps to: +1 for Ctrl+Tab and Ctrl+PageDown, -1 for
// Ctrl+Shift+Tab and Ctrl+PageUp, 0 for any other key.
int PageStep(TKey key);
// The page control the focus is inside (or on), which takes the page keys.
TPageControl* PageControlAround(TControl* focus);
