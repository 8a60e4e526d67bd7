#pragma once

class QWidget;

// Whether the window manager keeps a window above all others, switched on the window itself
// (_NET_WM_STATE_ABOVE) on X11. Qt's own flag for it makes Qt create a new native window at
// the next show: a flicker, and on a desktop a taskbar entry that goes away and comes back.

// The above state is set here rather than through Qt's window flag.
bool AboveStateIsOurs();

// Writes the state for the window's next mapping and asks the window manager for it while it
// is mapped. Nothing where AboveStateIsOurs() is false.
void SetAboveState(QWidget& window, bool above);
