#pragma once

#include "tty/TtyKeys.h"

#include <string_view>
#include <termios.h>

// Keys that tell their modifiers, which plain terminal input cannot (Ctrl+Tab comes as Tab):
// xterm's form "ESC [ 27 ; mod ; code ~" and the form "ESC [ code ; mod u" that tmux sends with
// its extended keys. mod is 1 + Shift 1, Alt 2, Ctrl 4; code is the character.

// The request for them and its undoing (the terminal's own setting back).
inline constexpr char kModifiedKeysOn[] = "\x1b[>4;2m";
inline constexpr char kModifiedKeysOff[] = "\x1b[>4m";

// Whether the terminal is known to take that request, from its terminfo name (TERM) and TMUX
// (set in a tmux pane, whatever its TERM): xterm's family and tmux. Elsewhere it is not sent, since
// a terminal that does not parse it might show it or take it for an underline.
bool ModifiedKeysKnown(const char* term, const char* tmux);

struct ModifiedKey {
  // What the user meant: Ctrl+Tab, or what the terminal sends for the key without the request
  // (Shift+a is "A", Ctrl+W the close key); None for a key the desktop has no use for.
  TtyKey key;
  // The control character the key is (Ctrl+C: 3), which the terminal line turns into a
  // signal when it comes as itself; 0 for none.
  unsigned char control = 0;
};

// params is what stands between "ESC [" and the final byte. Anything else in that place (a
// sequence of another kind, a broken one) is None.
ModifiedKey DecodeModifiedKey(std::string_view params, char final);

// The signal the terminal line sends for the control character under its modes (Ctrl+C:
// SIGINT where that is its interrupt character and signals are on), 0 for none.
int LineSignal(unsigned char control, const termios& modes);
