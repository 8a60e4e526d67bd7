#pragma once

#include "ui/Input.h"

#include <string>

// One key from the terminal, as the desktop understands it.
struct TtyKey {
  enum class Kind {
    None,      // nothing we use
    Key,       // a key of the windows' own (key)
    Char,      // a printable character, typed into an edit (code)
    Backspace, // deletes the last character of an edit
    Menu,      // F10: the menu bar, or the tray menu while in the tray
    Minimize,  // F9
    Close,     // Alt+F4 or Ctrl+W
    Alt,       // Alt with a letter (code, lower-case): a menu by its underlined letter
    Mouse,     // a mouse report, read separately
    Resize,    // the terminal changed size
  };
  Kind kind = Kind::None;
  TKey key = TKey::Enter;
  char32_t code = 0;
  bool operator==(const TtyKey&) const = default;
};

// Decodes what the terminal library read: a function key (keyCode true; name is its terminfo
// name, as "kNXT5" for Ctrl+PageDown) or a character. alt is set when Escape came right
// before it, as terminals send Alt.
TtyKey DecodeKey(bool keyCode, unsigned code, const std::string& name, bool alt);
