// Keys in the forms that tell their modifiers (xterm's and tmux's), as the desktop's keys: what
// the user meant, or nothing, never the sequence's characters typed.

#include "tty/ModifiedKeys.h"

#include <gtest/gtest.h>

#include <csignal>

namespace {

using K = TtyKey::Kind;

TtyKey Key(TKey key) {
  return {K::Key, key, 0};
}
TtyKey Of(K kind, char32_t code = 0) {
  return {kind, TKey::Enter, code};
}

TEST(ModifiedKeysTest, DecodesWhatTheUserMeant) {
  struct Case {
    const char* params;
    char final;
    TtyKey key;
    unsigned char control = 0;
  } const cases[] = {
      // Tab with its modifiers, in both forms.
      {"9;5", 'u', Key(TKey::CtrlTab)},
      {"27;5;9", '~', Key(TKey::CtrlTab)},
      {"9;6", 'u', Key(TKey::CtrlBackTab)},
      {"27;6;9", '~', Key(TKey::CtrlBackTab)},
      {"9;2", 'u', Key(TKey::BackTab)},
      {"9", 'u', Key(TKey::Tab)},
      {"9;69", 'u', Key(TKey::CtrlTab)}, // with Caps Lock on
      {"9;3", 'u', {}},                  // Alt+Tab
      // Keys that are what they are without the modifiers, with Shift at most.
      {"13;2", 'u', Key(TKey::Enter)},
      {"27;1;27", '~', Key(TKey::Escape)},
      {"127;2", 'u', Of(K::Backspace)},
      {"32;2", 'u', Key(TKey::Space)},
      {"13;5", 'u', {}},
      {"127;5", 'u', {}},
      // Characters: Shift makes a capital, Alt the menu key, Ctrl the control character.
      {"97;2", 'u', Of(K::Char, 'A')},
      {"27;2;65", '~', Of(K::Char, 'A')},
      {"31186;1", 'u', Of(K::Char, U'秒')},
      {"97;3", 'u', Of(K::Alt, 'a')},
      {"27;4;65", '~', Of(K::Alt, 'a')},
      {"119;5", 'u', Of(K::Close), 0x17},
      {"27;6;87", '~', Of(K::Close), 0x17},
      {"99;5", 'u', {}, 0x03},
      {"92;5", 'u', {}, 0x1C},
      {"27;5;122", '~', {}, 0x1A},
      {"49;5", 'u', {}},  // Ctrl+1
      {"99;7", 'u', {}},  // Ctrl+Alt+C
      {"99;9", 'u', {}},  // Super+C
      {"97;33", 'u', {}}, // Meta+A
      // No character: controls, C1, surrogates, private use, beyond Unicode.
      {"1;5", 'u', {}},
      {"133", 'u', {}},
      {"55296", 'u', {}},
      {"57399", 'u', {}},
      {"1114112", 'u', {}},
      // Not a modified key, or broken.
      {"3", '~', {}},
      {"200", '~', {}},
      {"2;5", '~', {}},
      {"27;5", '~', {}},
      {"27;5;9;1", '~', {}},
      {"27;5;9", 'u', {}},
      {"9;5", 'A', {}},
      {"9;0", 'u', {}},
      {"", 'u', {}},
      {";5", 'u', {}},
      {"9;", 'u', {}},
      {"99:67;5", 'u', {}},
      {"99;5:3", 'u', {}},
      {"99999999999;5", 'u', {}},
      {"9;5", '\0', {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.params) + c.final);
    const ModifiedKey decoded = DecodeModifiedKey(c.params, c.final);
    EXPECT_EQ(decoded.key, c.key);
    EXPECT_EQ(decoded.control, c.control);
  }
}

TEST(ModifiedKeysTest, AskedForOnlyWhereTheTerminalIsKnownToTakeIt) {
  struct Case {
    const char *term, *tmux;
    bool known;
  } const cases[] = {
      {"xterm", nullptr, true},         {"xterm-256color", nullptr, true},
      {"tmux-256color", nullptr, true}, {"screen", "/tmp/tmux-1000/default,42,0", true},
      {"screen", nullptr, false},       {"screen", "", false},
      {"linux", nullptr, false},        {"vt100", nullptr, false},
      {nullptr, nullptr, false},        {"dumb", nullptr, false},
  };
  for (const Case& c : cases)
    EXPECT_EQ(ModifiedKeysKnown(c.term, c.tmux), c.known)
        << (c.term ? c.term : "no TERM") << ", TMUX " << (c.tmux ? c.tmux : "unset");
}

TEST(ModifiedKeysTest, TheLineSignalsFollowTheTerminalsModes) {
  termios modes{};
  modes.c_lflag = ISIG;
  modes.c_cc[VINTR] = 0x03;
  modes.c_cc[VQUIT] = 0x1C;
  modes.c_cc[VSUSP] = 0x1A;
  modes.c_cc[VEOF] = 0x04;
  EXPECT_EQ(LineSignal(0x03, modes), SIGINT);
  EXPECT_EQ(LineSignal(0x1C, modes), SIGQUIT);
  EXPECT_EQ(LineSignal(0x1A, modes), SIGTSTP);
  EXPECT_EQ(LineSignal(0x04, modes), 0);
  EXPECT_EQ(LineSignal(0x17, modes), 0);
  // Remapped (stty intr ^X), disabled (stty susp undef), and with signals off.
  modes.c_cc[VINTR] = 0x18;
  modes.c_cc[VSUSP] = _POSIX_VDISABLE;
  EXPECT_EQ(LineSignal(0x18, modes), SIGINT);
  EXPECT_EQ(LineSignal(0x03, modes), 0);
  EXPECT_EQ(LineSignal(0x1A, modes), 0);
  EXPECT_EQ(LineSignal(0x00, modes), 0);
  modes.c_lflag = 0;
  EXPECT_EQ(LineSignal(0x18, modes), 0);
}

} // namespace
