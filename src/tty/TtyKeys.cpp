/*
 * Maps what curses read to the desktop's keys. Function-key codes go through a switch, a few fixed
 * F-keys and two terminfo names. Characters go through their control codes, then Alt letters, then
 * a check that what remains is printable. Anything unused gives a default TtyKey, whose kind is
 * None.
 */
#include "tty/TtyKeys.h"

#include <curses.h>

namespace {

TtyKey Key(TKey key) {
  return {TtyKey::Kind::Key, key, 0};
}
TtyKey Of(TtyKey::Kind kind, char32_t code = 0) {
  // Kinds other than Key carry no TKey: Enter only fills the field, and code carries the character
  // where there is one.
  return {kind, TKey::Enter, code};
}

TtyKey FunctionKey(unsigned code, const std::string& name, bool alt) {
  using K = TtyKey::Kind;
  switch (code) {
  case KEY_UP:
    return Key(TKey::Up);
  case KEY_DOWN:
    return Key(TKey::Down);
  case KEY_LEFT:
    return Key(TKey::Left);
  case KEY_RIGHT:
    return Key(TKey::Right);
  case KEY_PPAGE:
    return Key(TKey::PageUp);
  case KEY_NPAGE:
    return Key(TKey::PageDown);
  case KEY_HOME:
    return Key(TKey::Home);
  case KEY_END:
    return Key(TKey::End);
  case KEY_ENTER:
    return Key(TKey::Enter);
  case KEY_BTAB:
    return Key(TKey::BackTab);
  case KEY_BACKSPACE:
    return Of(K::Backspace);
  case KEY_MOUSE:
    return Of(K::Mouse);
  case KEY_RESIZE:
    return Of(K::Resize);
  default:
    break;
  }
  if (code == static_cast<unsigned>(KEY_F(10))) return Of(K::Menu);
  if (code == static_cast<unsigned>(KEY_F(9))) return Of(K::Minimize);
  // Alt+F4 arrives as Escape and F4, or as the xterm-style modified F4 (F52).
  if ((alt && code == static_cast<unsigned>(KEY_F(4))) || code == static_cast<unsigned>(KEY_F(52)))
    return Of(K::Close);
  if (name == "kNXT5") return Key(TKey::CtrlPageDown);
  if (name == "kPRV5") return Key(TKey::CtrlPageUp);
  return {};
}

} // namespace

TtyKey DecodeKey(bool keyCode, unsigned code, const std::string& name, bool alt) {
  using K = TtyKey::Kind;
  if (keyCode) return FunctionKey(code, name, alt);
  if (alt) {
    // Alt takes letters only. Setting bit 0x20 lowers an ASCII capital, as 'F' (0x46) to 'f'
    // (0x66).
    if (code < 0x80 && ((code >= 'a' && code <= 'z') || (code >= 'A' && code <= 'Z')))
      return Of(K::Alt, code | 0x20);
    return {};
  }
  switch (code) {
  case '\r':
  case '\n':
    return Key(TKey::Enter);
  case 0x1B:
    return Key(TKey::Escape);
  case '\t':
    return Key(TKey::Tab);
  case ' ':
    return Key(TKey::Space);
  case 0x7F:
  case 0x08:
    return Of(K::Backspace);
  case 0x17: // Ctrl+W
    return Of(K::Close);
  default:
    break;
  }
  // C0 and C1 control codes and values past the last Unicode code point are not characters to
  // type.
  if (code < 0x20 || (code >= 0x7F && code < 0xA0) || code > 0x10FFFF) return {};
  return Of(K::Char, code);
}
