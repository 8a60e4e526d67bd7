#include "tty/TtyTerminal.h"

#include "tty/ModifiedKeys.h"
#include "tty/SgrMouse.h"
#include "tty/TtyRestore.h"

#include <curses.h>

#include "tty/CellGeometry.h"

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <poll.h>
#include <stdexcept>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

namespace {

// The key code ncurses gives for the start of an SGR mouse report, where terminfo names the
// old form only.
constexpr int kSgrMouseStart = KEY_MAX + 1;

// The parameter bytes a control sequence of ours ever has; a longer one is of no use, and is
// dropped whole.
constexpr std::size_t kLongestParams = 32;
// The bytes of a sequence read in one call: a sequence longer still is read on in the next
// calls, so that an endless one keeps nothing else waiting.
constexpr int kSequenceBytesAtOnce = 256;

// The terminfo entries a terminal of a type this host does not know is drawn by, nearest
// first: the types newer emulators set (xterm-kitty, foot, alacritty, xterm-direct) all
// follow xterm.
constexpr const char* kFallbacks[] = {"xterm-256color", "xterm"};

// A string capability of the terminal's entry; null where it has none (absent or cancelled).
const char* Capability(const char* name) {
  const char* value = ::tigetstr(const_cast<char*>(name));
  return value == reinterpret_cast<char*>(-1) ? nullptr : value;
}

} // namespace

TtyTerminal::TtyTerminal() {
  // Escape alone is a key of ours; Alt and function keys arrive within a few milliseconds.
  ::set_escdelay(25);
  // The user's modes are saved before newterm changes them.
  TtyRestore::Install(STDOUT_FILENO);
  FScreen = ::newterm(nullptr, stdout, stdin);
  const char* named = std::getenv("TERM");
  for (const char* type : kFallbacks) {
    if (FScreen || !named || !*named) break;
    if ((FScreen = ::newterm(type, stdout, stdin))) FFallback = type;
  }
  if (!FScreen) {
    TtyRestore::Uninstall();
    throw std::runtime_error("velmora: this terminal is not known to terminfo");
  }
  // Every cell is written at its place: a terminal that cannot move its cursor (dumb) cannot
  // show a window.
  if (!Capability("cup")) {
    ::endwin();
    TtyRestore::Uninstall();
    ::delscreen(FScreen);
    throw std::runtime_error("velmora: this terminal cannot place its cursor");
  }
  // Keys one at a time, but Ctrl+C still ends the program (as SIGINT) and Ctrl+Z still stops it.
  ::cbreak();
  ::noecho();
  ::nonl();
  FlowControlOff();
  ::curs_set(0);
  if (::has_colors()) ::start_color();
  FDepth = DepthFor(std::getenv("COLORTERM"), ::has_colors() ? COLORS : 0, std::getenv("NO_COLOR"));
  // Reading through a pad: reading never makes ncurses repaint a window of its own.
  FInput = ::newpad(1, 1);
  ::keypad(FInput, TRUE);
  ::nodelay(FInput, TRUE);
  ::mouseinterval(0);
  ::mousemask(BUTTON1_PRESSED | BUTTON1_RELEASED | BUTTON3_PRESSED | BUTTON4_PRESSED |
                  BUTTON5_PRESSED,
              nullptr);
  // SGR reports are read here, by one parser whatever the entry: where it names the old form
  // (tmux's does) the SGR form is asked for as well, so that presses right of column 223 are
  // told too; where it names the SGR form (xterm's) the library would read them itself, and
  // lose a press whose release comes in the same read. Terminals without either keep sending
  // the old form, which ncurses reads.
  const char* mouseKey = Capability("kmous");
  const bool oldForm = mouseKey && std::string(mouseKey) == "\x1b[M";
  const bool sgrForm = mouseKey && std::string(mouseKey) == "\x1b[<";
  const bool sgrMouse = (oldForm || sgrForm) && ::define_key("\x1b[<", kSgrMouseStart) == OK;
  // Ctrl+Tab and Ctrl+Shift+Tab reach a program only as modified keys, asked for here.
  // By the terminal's own type: an entry fallen back to says nothing of what it parses.
  const bool modifiedKeys =
      ModifiedKeysKnown(FFallback.empty() ? ::termname() : named, std::getenv("TMUX"));
  ::refresh();
  std::string on;
  if (sgrMouse) {
    on += "\x1b[?1006h";
    FOwnModesOff += "\x1b[?1006l";
  }
  if (modifiedKeys) {
    on += kModifiedKeysOn;
    FOwnModesOff += kModifiedKeysOff;
  }
  TtyRestore::OwnModes(on, FOwnModesOff);
  Write(on);
  Resize();
}

bool TtyTerminal::Resize() {
  int cols = COLS, rows = LINES;
  if (winsize size{};
      ::ioctl(STDOUT_FILENO, TIOCGWINSZ, &size) == 0 && size.ws_col > 0 && size.ws_row > 0) {
    cols = size.ws_col;
    rows = size.ws_row;
  }
  cols = std::clamp(cols, 1, kMaxCols);
  rows = std::clamp(rows, 1, kMaxRows);
  // The library's own screens, which it sizes by what it is told, stay as small as ours.
  if (cols != COLS || rows != LINES) ::resize_term(rows, cols);
  if (cols == FCols && rows == FRows) return false;
  FCols = cols;
  FRows = rows;
  return true;
}

void TtyTerminal::FlowControlOff() {
  // Ctrl+S would stop every write until Ctrl+Q: no ticks, no readings, no warnings. ncurses
  // takes these modes as its own, so that it puts them back after Ctrl+Z too; the user's come
  // back at the end with the rest.
  termios modes{};
  if (::tcgetattr(STDOUT_FILENO, &modes) != 0) return;
  modes.c_iflag &= ~static_cast<tcflag_t>(IXON);
  ::tcsetattr(STDOUT_FILENO, TCSANOW, &modes);
  ::def_prog_mode();
}

TtyTerminal::~TtyTerminal() {
  // Off for good: a stop from here on does not take them again.
  TtyRestore::OwnModes({}, FOwnModesOff);
  const std::string off = std::string("\x1b]8;;\x1b\\\x1b[0m") + FOwnModesOff;
  const bool held = Pending();
  FPending.clear();
  Write(off);
  if (held || Pending()) {
    // The end came while the output was held (Ctrl+S, a terminal that stopped reading): the
    // frames that wait are of no use now, and the output is let go, as the line does for
    // Ctrl+C, so that the terminal can be given back.
    FPending.clear();
    TtyRestore::LetOutputGo();
    Write(off);
  }
  if (!FlushWithin(1000)) {
    // Still nothing goes out: the library's own restore would wait for it for ever. The
    // modes come back without it, and the reset goes where it can.
    FPending.clear();
    TtyRestore::RestoreNow();
    TtyRestore::Uninstall();
    return;
  }
  ::mousemask(0, nullptr);
  if (FInput) ::delwin(FInput);
  // Without an alternate screen the windows would stay on the user's screen and in its
  // scrollback: they are cleared away.
  const char* clear = Capability("smcup") ? nullptr : Capability("clear");
  ::endwin();
  if (clear) {
    // With its padding, which only terminfo knows how to send.
    ::putp(clear);
    std::fflush(stdout);
  }
  TtyRestore::Uninstall();
  ::delscreen(FScreen);
}

int TtyTerminal::OutFd() const {
  return TtyRestore::Output();
}

void TtyTerminal::Write(const std::string& text) {
  std::fflush(stdout);
  FPending += text;
  Flush();
}

bool TtyTerminal::Flush() {
  const int fd = OutFd();
  std::size_t done = 0;
  while (done < FPending.size()) {
    const ssize_t written = ::write(fd, FPending.data() + done, FPending.size() - done);
    if (written < 0 && errno == EINTR) continue;
    if (written < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) break;
    if (written <= 0) {
      // The terminal went away; the session's end will follow.
      done = FPending.size();
      break;
    }
    done += static_cast<std::size_t>(written);
  }
  FPending.erase(0, done);
  // A whole frame of a large screen is not kept once written.
  if (FPending.empty()) std::string().swap(FPending);
  return FPending.empty();
}

bool TtyTerminal::FlushWithin(int milliseconds) {
  while (!Flush()) {
    pollfd room{OutFd(), POLLOUT, 0};
    const int ready = ::poll(&room, 1, milliseconds);
    if (ready < 0 && errno == EINTR) continue;
    if (ready <= 0) return false;
  }
  return true;
}

TtyTerminal::Sequence TtyTerminal::ReadSequence() {
  // The rest came with its start; a short wait covers one split between two reads. A sequence
  // cut short, broken or too long is dropped whole, never typed.
  Sequence sequence;
  bool tooLong = FSwallowing;
  FSwallowing = false;
  ::wtimeout(FInput, 50);
  for (int i = 0;; ++i) {
    if (i == kSequenceBytesAtOnce) {
      FSwallowing = true;
      break;
    }
    wint_t code = 0;
    const int got = ::wget_wch(FInput, &code);
    if (got == KEY_CODE_YES) ::ungetch(static_cast<int>(code));
    if (got != OK) break;
    if (code >= 0x40 && code <= 0x7E) {
      sequence.final = static_cast<char>(code);
      break;
    }
    if (code < 0x20 || code > 0x3F) {
      // Not a part of a sequence: the next key.
      ::unget_wch(static_cast<wchar_t>(code));
      break;
    }
    if (sequence.params.size() == kLongestParams)
      tooLong = true;
    else
      sequence.params += static_cast<char>(code);
  }
  ::nodelay(FInput, TRUE);
  if (tooLong) sequence.final = 0;
  return sequence;
}

std::optional<TtyInput> TtyTerminal::ReadSgrMouse() {
  const Sequence report = ReadSequence();
  const std::optional<TtyMouse> mouse = ParseSgrMouse(report.params, report.final);
  if (!mouse) return TtyInput{};
  TtyInput input;
  input.key.kind = TtyKey::Kind::Mouse;
  input.mouse = *mouse;
  return input;
}

std::optional<TtyInput> TtyTerminal::ReadModifiedKey() {
  const Sequence sequence = ReadSequence();
  const ModifiedKey key = DecodeModifiedKey(sequence.params, sequence.final);
  // Ctrl+C, Ctrl+\ and Ctrl+Z do as they do when they come as themselves: the signal to the
  // program's process group in the foreground, as the terminal line sends it.
  termios modes{};
  if (key.control && ::tcgetattr(STDIN_FILENO, &modes) == 0) {
    if (const int signal = LineSignal(key.control, modes)) {
      const pid_t group = ::tcgetpgrp(STDIN_FILENO);
      if (group <= 0 || ::kill(-group, signal) != 0) ::raise(signal);
      return TtyInput{};
    }
  }
  TtyInput input;
  input.key = key.key;
  return input;
}

std::optional<TtyInput> TtyTerminal::Read() {
  // The rest of a sequence too long to read at once.
  if (FSwallowing) {
    ReadSequence();
    return TtyInput{};
  }
  wint_t code = 0;
  int got = ::wget_wch(FInput, &code);
  if (got == ERR) return std::nullopt;
  bool alt = false;
  if (got == OK && code == 0x1B) {
    wint_t next = 0;
    int more = ::wget_wch(FInput, &next);
    // A control sequence the terminal library does not know: a modified key, or dropped.
    if (more == OK && next == '[') return ReadModifiedKey();
    if (more != ERR) {
      alt = true;
      got = more;
      code = next;
    }
  }
  const bool keyCode = got == KEY_CODE_YES;
  if (keyCode && code == kSgrMouseStart) return ReadSgrMouse();
  const char* name = keyCode ? ::keyname(static_cast<int>(code)) : nullptr;
  TtyInput input;
  input.key = DecodeKey(keyCode, static_cast<unsigned>(code), name ? name : "", alt);
  if (input.key.kind == TtyKey::Kind::Mouse) {
    MEVENT event{};
    if (::getmouse(&event) != OK) return TtyInput{};
    input.mouse.col = event.x;
    input.mouse.row = event.y;
    using B = TtyMouse::Button;
    if (event.bstate & BUTTON3_PRESSED)
      input.mouse.button = B::Right;
    else if (event.bstate & BUTTON4_PRESSED)
      input.mouse.button = B::WheelUp;
    else if (event.bstate & BUTTON5_PRESSED)
      input.mouse.button = B::WheelDown;
    else if (event.bstate & BUTTON1_PRESSED)
      input.mouse.button = B::Left;
    else if (event.bstate & BUTTON1_RELEASED)
      input.mouse.button = B::LeftRelease;
    else
      return TtyInput{};
  }
  return input;
}
