#pragma once

#include <QWidget>

#include <array>
#include <cstdint>

// The Motif window-manager hints of a top-level window: flags, functions, decorations, input
// mode, status. Qt writes them from its window flags but leaves the functions open to the
// window manager where no button is asked for (a dialog without a system menu could still be
// minimised or closed) and drops the title bar of a window without a system menu; these say
// exactly what the design allows.
using MotifHints = std::array<std::uint32_t, 5>;

// The hints for a window with these Qt flags; a resizable window also offers resizing.
MotifHints MotifHintsFor(Qt::WindowFlags flags, bool resizable);

// Writes the hints onto the window's X11 window over Qt's; nothing on other platforms.
void SetMotifHints(QWidget& window, const MotifHints& hints);
