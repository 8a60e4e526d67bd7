#include "tty/ModifiedKeys.h"

#include <array>
#include <charconv>
#include <csignal>
#include <cstring>
#include <optional>

namespace {

constexpr unsigned kShift = 1, kAlt = 2, kCtrl = 4;
// Caps Lock and Num Lock, which some terminals count among the modifiers: they change nothing.
constexpr unsigned kLocks = 64 | 128;

// "a;b" or "a;b;c": the numbers, none for anything else.
std::optional<std::array<unsigned, 3>> Numbers(std::string_view params, int count) {
  std::array<unsigned, 3> values{};
  const char* at = params.data();
  const char* end = at + params.size();
  for (int i = 0; i < count; ++i) {
    const auto [next, error] = std::from_chars(at, end, values[i]);
    if (error != std::errc() || next == at) return std::nullopt;
    at = next;
    if (i + 1 < count) {
      if (at == end || *at != ';') return std::nullopt;
      ++at;
    }
  }
  if (at != end) return std::nullopt;
  return values;
}

TtyKey Key(TKey key) {
  return {TtyKey::Kind::Key, key, 0};
}

// Tab, Enter, Escape, Space and Backspace, which are keys of their own rather than characters;
// none for any other.
std::optional<TtyKey> Special(char32_t code, unsigned mods) {
  const bool plain = (mods & ~kShift) == 0;
  switch (code) {
  case '\t':
    if (mods == 0) return Key(TKey::Tab);
    if (mods == kShift) return Key(TKey::BackTab);
    if (mods == kCtrl) return Key(TKey::CtrlTab);
    if (mods == (kCtrl | kShift)) return Key(TKey::CtrlBackTab);
    return TtyKey{};
  case '\r':
  case 0x1B:
  case ' ':
  case 0x7F:
  case 0x08:
    // Enter, Escape, Space and Backspace, with Shift at most: the key itself.
    return plain ? DecodeKey(false, code, "", false) : TtyKey{};
  default:
    return std::nullopt;
  }
}

} // namespace

bool ModifiedKeysKnown(const char* term, const char* tmux) {
  if (tmux && *tmux) return true;
  if (!term) return false;
  return std::strncmp(term, "xterm", 5) == 0 || std::strncmp(term, "tmux", 4) == 0;
}

ModifiedKey DecodeModifiedKey(std::string_view params, char final) {
  unsigned code = 0, mod = 1;
  if (final == '~') {
    const auto values = Numbers(params, 3);
    if (!values || (*values)[0] != 27) return {};
    mod = (*values)[1];
    code = (*values)[2];
  } else if (final == 'u') {
    const auto one = Numbers(params, 1);
    const auto two = one ? std::nullopt : Numbers(params, 2);
    if (!one && !two) return {};
    code = one ? (*one)[0] : (*two)[0];
    mod = one ? 1 : (*two)[1];
  } else {
    return {};
  }
  if (mod < 1) return {};
  const unsigned mods = (mod - 1) & ~kLocks;
  // Meta, Super, Hyper and the like: nothing of ours.
  if (mods & ~(kShift | kAlt | kCtrl)) return {};
  if (const std::optional<TtyKey> special = Special(code, mods)) return {*special, 0};
  // Control characters, C1 controls, surrogates and the private use area (where some terminals
  // put keys without a character) stand for no character.
  if (code < 0x20 || (code >= 0x7F && code < 0xA0) || (code >= 0xD800 && code < 0xF900) ||
      code > 0x10FFFF)
    return {};
  const bool letter = (code >= 'a' && code <= 'z') || (code >= 'A' && code <= 'Z');
  if (mods & kCtrl) {
    // Ctrl with a letter or one of @[\]^_ is the control character terminals send for it.
    if ((mods & kAlt) || !(letter || (code >= '@' && code <= '_'))) return {};
    const auto control = static_cast<unsigned char>(code & 0x1F);
    return {DecodeKey(false, control, "", false), control};
  }
  if ((mods & kShift) && code >= 'a' && code <= 'z') code -= 'a' - 'A';
  return {DecodeKey(false, code, "", (mods & kAlt) != 0), 0};
}

int LineSignal(unsigned char control, const termios& modes) {
  // A disabled character is _POSIX_VDISABLE (NUL), which no key here is.
  if (control == 0 || !(modes.c_lflag & ISIG)) return 0;
  if (control == modes.c_cc[VINTR]) return SIGINT;
  if (control == modes.c_cc[VQUIT]) return SIGQUIT;
  if (control == modes.c_cc[VSUSP]) return SIGTSTP;
  return 0;
}
