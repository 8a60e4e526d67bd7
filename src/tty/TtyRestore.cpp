#include "tty/TtyRestore.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <string>
#include <termios.h>
#include <unistd.h>

namespace {

// Hyperlink closed, colours off, mouse reporting off, cursor keys and keypad back to normal
// mode, cursor shown, main screen back.
constexpr char kReset[] = "\x1b]8;;\x1b\\\x1b[0m\x1b[?1000l\x1b[?1002l\x1b[?1003l\x1b[?1006l"
                          "\x1b[?1l\x1b>\x1b[?25h\x1b[?1049l";

int gFd = -1;
// The same terminal opened anew without blocking, so that a handler never waits on an output
// that is held (Ctrl+S, a terminal that stopped reading); gFd itself where it cannot be.
int gOut = -1;
// The modes of ours the terminal library does not know, as set by OwnModes.
struct Sequence {
  char text[48] = {};
  volatile std::size_t length = 0;
};
Sequence gOn, gOff;
// The terminal library's handler for SIGTSTP, which ours runs within; null while not taken over.
void (*gLibraryStop)(int) = nullptr;
struct sigaction gOldStop {};
termios gSaved{};
bool gHaveSaved = false;
int gPipe[2] = {-1, -1};
// The end signal that asked for the session's end, 0 before one came.
volatile std::sig_atomic_t gEnd = 0;
volatile std::sig_atomic_t gContinued = 0;
volatile std::sig_atomic_t gResized = 0;
struct sigaction gOldResize {};

constexpr int kEndSignals[] = {SIGTERM, SIGINT, SIGHUP};
constexpr int kCrashSignals[] = {SIGSEGV, SIGABRT, SIGBUS, SIGFPE, SIGILL, SIGQUIT};
// The actions found before ours: one for each end and crash signal, then SIGCONT's.
std::array<struct sigaction, std::size(kEndSignals) + std::size(kCrashSignals) + 1> gOld;

// Whether all of it went out.
bool WriteSafely(const char* text, std::size_t length) {
  const int fd = gOut >= 0 ? gOut : gFd;
  while (fd >= 0 && length > 0) {
    const ssize_t written = ::write(fd, text, length);
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) return false;
    text += written;
    length -= static_cast<std::size_t>(written);
  }
  return true;
}

bool WriteReset() {
  return WriteSafely(gOff.text, gOff.length) && WriteSafely(kReset, sizeof kReset - 1);
}

void RestoreSafely() {
  if (gFd < 0) return;
  const int saved = errno;
  // Where the output is held, what waits in it (frames no one will see) is dropped and the
  // output let go, as the line does for Ctrl+C, so that the reset reaches the terminal. Where
  // even that does not go out, the modes are put back all the same.
  if (!WriteReset()) {
    TtyRestore::LetOutputGo();
    WriteReset();
  }
  if (gHaveSaved) ::tcsetattr(gFd, TCSANOW, &gSaved);
  errno = saved;
}

void Wake() {
  const int saved = errno;
  char byte = 1;
  [[maybe_unused]] ssize_t written = ::write(gPipe[1], &byte, 1);
  errno = saved;
}

void OnCrash(int signal) {
  const int saved = errno;
  RestoreSafely();
  // Default action now: the core dump or the exit status tells what happened.
  ::signal(signal, SIG_DFL);
  ::raise(signal);
  errno = saved;
}

void OnEnd(int signal) {
  // The same signal again is the same request: a hang-up often brings two SIGHUPs at once (the
  // shell's and the kernel's).
  if (gEnd == signal) return;
  if (gEnd) {
    // Asked anew another way: the orderly end is not getting there, so end now, with the
    // terminal back.
    RestoreSafely();
    ::signal(signal, SIG_DFL);
    ::raise(signal);
    return;
  }
  gEnd = signal;
  Wake();
}

void OnStop(int signal) {
  const int saved = errno;
  // The library gives its modes back, stops the program and takes them again when it is
  // continued; ours go off before and come back after, so the shell never gets keys in a form
  // it does not read.
  WriteSafely(gOff.text, gOff.length);
  gLibraryStop(signal);
  WriteSafely(gOn.text, gOn.length);
  errno = saved;
}

void OnContinue(int) {
  gContinued = 1;
  Wake();
}

void OnResize(int) {
  gResized = 1;
  Wake();
}

void Handle(int signal, void (*handler)(int), struct sigaction& old) {
  struct sigaction action {};
  action.sa_handler = handler;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESTART;
  ::sigaction(signal, &action, &old);
}

} // namespace

namespace TtyRestore {

void Install(int fd) {
  // A way out past the destructors (std::exit anywhere) still gives the terminal back.
  static const bool atExit = std::atexit(RestoreSafely) == 0;
  (void)atExit;
  gFd = fd;
  // Before the terminal library changes them, so that these are the user's modes.
  gHaveSaved = ::tcgetattr(fd, &gSaved) == 0;
  if (gPipe[0] < 0 && ::pipe2(gPipe, O_CLOEXEC | O_NONBLOCK) != 0) gPipe[0] = gPipe[1] = -1;
  // Opened anew, the terminal's flags are ours alone: the shell's descriptor stays blocking.
  if (gOut >= 0) ::close(gOut);
  const std::string path = "/proc/self/fd/" + std::to_string(fd);
  gOut = ::isatty(fd) ? ::open(path.c_str(), O_WRONLY | O_NOCTTY | O_NONBLOCK | O_CLOEXEC) : -1;
  std::size_t slot = 0;
  for (int signal : kEndSignals)
    Handle(signal, OnEnd, gOld[slot++]);
  for (int signal : kCrashSignals)
    Handle(signal, OnCrash, gOld[slot++]);
  Handle(SIGCONT, OnContinue, gOld.at(slot));
  // Before the terminal library looks: it takes SIGWINCH only where no one has, and would size
  // its own screens to whatever size the terminal reports.
  Handle(SIGWINCH, OnResize, gOldResize);
}

void Uninstall() {
  std::size_t slot = 0;
  for (int signal : kEndSignals) {
    // Once the end is under way, a late repeat of its signal is still the same request.
    if (signal == gEnd)
      ::signal(signal, SIG_IGN);
    else
      ::sigaction(signal, &gOld[slot], nullptr);
    ++slot;
  }
  for (int signal : kCrashSignals)
    ::sigaction(signal, &gOld[slot++], nullptr);
  ::sigaction(SIGCONT, &gOld.at(slot), nullptr);
  ::sigaction(SIGWINCH, &gOldResize, nullptr);
  if (gLibraryStop) ::sigaction(SIGTSTP, &gOldStop, nullptr);
  gLibraryStop = nullptr;
  gOn.length = 0;
  gOff.length = 0;
  gFd = -1;
  if (gOut >= 0) ::close(gOut);
  gOut = -1;
}

void OwnModes(std::string_view on, std::string_view off) {
  // A handler that comes meanwhile writes nothing rather than half a sequence.
  auto keep = [](Sequence& sequence, std::string_view text) {
    sequence.length = 0;
    std::atomic_signal_fence(std::memory_order_seq_cst);
    const std::size_t length = std::min(text.size(), sizeof sequence.text);
    std::copy_n(text.data(), length, sequence.text);
    std::atomic_signal_fence(std::memory_order_seq_cst);
    sequence.length = length;
  };
  keep(gOn, on);
  keep(gOff, off);
  // Only a handler of the library's is taken over: the default would stop the program with
  // our modes on, and an ignored SIGTSTP stays ignored.
  struct sigaction now {};
  if (gLibraryStop || ::sigaction(SIGTSTP, nullptr, &now) != 0 || (now.sa_flags & SA_SIGINFO) ||
      now.sa_handler == SIG_DFL || now.sa_handler == SIG_IGN)
    return;
  gLibraryStop = now.sa_handler;
  Handle(SIGTSTP, OnStop, gOldStop);
}

int WakeFd() {
  return gPipe[0];
}

bool EndRequested() {
  return gEnd != 0;
}

bool TakeContinued() {
  const bool continued = gContinued != 0;
  gContinued = 0;
  return continued;
}

void LetOutputGo() {
  if (gFd < 0) return;
  ::tcflush(gFd, TCOFLUSH);
  // Held by the program (tcflow), or by the terminal's stop character: that hold ends when
  // flow control goes off; the saved modes are put back after.
  ::tcflow(gFd, TCOON);
  termios now{};
  if (::tcgetattr(gFd, &now) == 0 && (now.c_iflag & IXON)) {
    now.c_iflag &= ~static_cast<tcflag_t>(IXON);
    ::tcsetattr(gFd, TCSANOW, &now);
  }
}

bool TakeResized() {
  const bool resized = gResized != 0;
  gResized = 0;
  return resized;
}

int Output() {
  return gOut >= 0 ? gOut : gFd;
}

void Drain() {
  char buffer[64];
  while (gPipe[0] >= 0 && ::read(gPipe[0], buffer, sizeof buffer) > 0) {
  }
}

void RestoreNow() {
  RestoreSafely();
}

} // namespace TtyRestore
