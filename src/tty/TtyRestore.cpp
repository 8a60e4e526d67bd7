#include "tty/TtyRestore.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <termios.h>
#include <unistd.h>

namespace {

// Hyperlink closed, colours off, mouse reporting off, cursor keys and keypad back to normal
// mode, cursor shown, main screen back.
constexpr char kReset[] = "\x1b]8;;\x1b\\\x1b[0m\x1b[?1000l\x1b[?1002l\x1b[?1003l\x1b[?1006l"
                          "\x1b[?1l\x1b>\x1b[?25h\x1b[?1049l";

int gFd = -1;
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

constexpr int kEndSignals[] = {SIGTERM, SIGINT, SIGHUP};
constexpr int kCrashSignals[] = {SIGSEGV, SIGABRT, SIGBUS, SIGFPE, SIGILL, SIGQUIT};
// The actions found before ours: one for each end and crash signal, then SIGCONT's.
std::array<struct sigaction, std::size(kEndSignals) + std::size(kCrashSignals) + 1> gOld;

void WriteSafely(const char* text, std::size_t length) {
  if (gFd < 0 || length == 0) return;
  [[maybe_unused]] ssize_t written = ::write(gFd, text, length);
}

void RestoreSafely() {
  if (gFd < 0) return;
  WriteSafely(gOff.text, gOff.length);
  WriteSafely(kReset, sizeof kReset - 1);
  if (gHaveSaved) ::tcsetattr(gFd, TCSANOW, &gSaved);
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
  std::size_t slot = 0;
  for (int signal : kEndSignals)
    Handle(signal, OnEnd, gOld[slot++]);
  for (int signal : kCrashSignals)
    Handle(signal, OnCrash, gOld[slot++]);
  Handle(SIGCONT, OnContinue, gOld.at(slot));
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
  if (gLibraryStop) ::sigaction(SIGTSTP, &gOldStop, nullptr);
  gLibraryStop = nullptr;
  gOn.length = 0;
  gOff.length = 0;
  gFd = -1;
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

void Drain() {
  char buffer[64];
  while (gPipe[0] >= 0 && ::read(gPipe[0], buffer, sizeof buffer) > 0) {
  }
}

void RestoreNow() {
  RestoreSafely();
}

} // namespace TtyRestore
