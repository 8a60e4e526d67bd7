// What the terminal sends, as the desktop's keys.

#include "tty/TtyKeys.h"

#include <curses.h>

#include <gtest/gtest.h>

namespace {

using K = TtyKey::Kind;

// One decoding case: a description, whether code is a curses key code rather than a character, the
// code itself, a key name (empty in most cases), whether Alt came with it, and the expected key.
struct Decoding {
  const char* what;
  bool keyCode;
  unsigned code;
  const char* name;
  bool alt;
  TtyKey key;
};

// gtest prints a parameter through PrintTo, so a failing case shows its description rather than
// its raw bytes.
void PrintTo(const Decoding& d, std::ostream* os) {
  *os << d.what;
}

// Builds a Key-kind result for a named key, with no character code.
TtyKey Key(TKey key) {
  return {K::Key, key, 0};
}
// Builds any other kind, with the key field left at Enter and an optional character. A bare {} in
// a case is the default TtyKey, which the cases use for input decoded as nothing.
TtyKey Of(K kind, char32_t code = 0) {
  return {kind, TKey::Enter, code};
}

class DecodeKeyTest : public testing::TestWithParam<Decoding> {};

TEST_P(DecodeKeyTest, Decodes) {
  const Decoding& d = GetParam();
  // The whole TtyKey is compared, so kind, key and code must all match.
  EXPECT_EQ(DecodeKey(d.keyCode, d.code, d.name, d.alt), d.key);
}

// Rules worth noting: F4 closes only when Alt came with it. Alt with a letter folds the letter to
// lower case, while Alt with a digit gives nothing. Both the backspace key code and the 0x7F byte
// give Backspace. Unlisted controls, C1 included, give nothing.
INSTANTIATE_TEST_SUITE_P(
    Cases, DecodeKeyTest,
    testing::Values(
        Decoding{"return", false, '\r', "", false, Key(TKey::Enter)},
        Decoding{"keypad enter", true, KEY_ENTER, "", false, Key(TKey::Enter)},
        Decoding{"escape alone", false, 0x1B, "", false, Key(TKey::Escape)},
        Decoding{"tab", false, '\t', "", false, Key(TKey::Tab)},
        Decoding{"shift tab", true, KEY_BTAB, "", false, Key(TKey::BackTab)},
        Decoding{"space", false, ' ', "", false, Key(TKey::Space)},
        Decoding{"arrow", true, KEY_DOWN, "", false, Key(TKey::Down)},
        Decoding{"page up", true, KEY_PPAGE, "", false, Key(TKey::PageUp)},
        Decoding{"F10", true, static_cast<unsigned>(KEY_F(10)), "", false, Of(K::Menu)},
        Decoding{"F9", true, static_cast<unsigned>(KEY_F(9)), "", false, Of(K::Minimize)},
        Decoding{"F4 alone is nothing", true, static_cast<unsigned>(KEY_F(4)), "", false, {}},
        Decoding{"escape then F4", true, static_cast<unsigned>(KEY_F(4)), "", true, Of(K::Close)},
        Decoding{"alt F4 as one key", true, static_cast<unsigned>(KEY_F(52)), "", false,
                 Of(K::Close)},
        Decoding{"ctrl W", false, 0x17, "", false, Of(K::Close)},
        Decoding{"alt f", false, 'f', "", true, Of(K::Alt, 'f')},
        Decoding{"alt F is alt f", false, 'F', "", true, Of(K::Alt, 'f')},
        Decoding{"alt digit is nothing", false, '1', "", true, {}},
        Decoding{"ctrl page down", true, 0x22C, "kNXT5", false, Key(TKey::CtrlPageDown)},
        Decoding{"ctrl page up", true, 0x231, "kPRV5", false, Key(TKey::CtrlPageUp)},
        Decoding{"backspace key", true, KEY_BACKSPACE, "", false, Of(K::Backspace)},
        Decoding{"delete byte", false, 0x7F, "", false, Of(K::Backspace)},
        Decoding{"letter", false, 'a', "", false, Of(K::Char, 'a')},
        Decoding{"full-width", false, U'秒', "", false, Of(K::Char, U'秒')},
        Decoding{"other control", false, 0x01, "", false, {}},
        Decoding{"C1 control", false, 0x85, "", false, {}},
        Decoding{"resize", true, KEY_RESIZE, "", false, Of(K::Resize)},
        Decoding{"mouse", true, KEY_MOUSE, "", false, Of(K::Mouse)}));

} // namespace
