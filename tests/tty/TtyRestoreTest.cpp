// The signal handlers the terminal desktop puts in place while it draws, and gives back after;
// and the terminal they give back, and keys typed on it, seen from the other end of a pty.

#include "tty/TtyRestore.h"
#include "tty/CellGeometry.h"
#include "tty/ModifiedKeys.h"
#include "tty/TtyTerminal.h"

#include "InChild.h"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <map>
#include <optional>
#include <poll.h>
#include <pty.h>
#include <regex>
#include <sstream>
#include <string>
#include <sys/ioctl.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>
#include <vector>

namespace {

void Sentinel(int) {}

TEST(TtyRestore, EverySignalTakenOverGetsItsActionBackAndNoEndIsRequested) {
  // In a child: the handlers are the process's.
  EXPECT_EQ(InChild(10,
                    [] {
                      const int signals[] = {SIGTERM, SIGINT, SIGHUP, SIGSEGV, SIGABRT,
                                             SIGBUS,  SIGFPE, SIGILL, SIGQUIT, SIGCONT};
                      auto handlerOf = [](int signal) {
                        struct sigaction now {};
                        ::sigaction(signal, nullptr, &now);
                        return now.sa_handler;
                      };
                      for (int signal : signals)
                        ::signal(signal, Sentinel);
                      TtyRestore::Install(::open("/dev/null", O_WRONLY));
                      bool ok = !TtyRestore::EndRequested();
                      for (int signal : signals)
                        ok = ok && handlerOf(signal) != Sentinel;
                      TtyRestore::Uninstall();
                      for (int signal : signals)
                        ok = ok && handlerOf(signal) == Sentinel;
                      return ok;
                    }),
            true);
}

// How a child that took the terminal ended, and what it wrote there.
struct Ended {
  int status = -1;
  std::string written;
  // How much of it was written when it stopped, if it did: it is continued at once.
  std::size_t stoppedAt = std::string::npos;
};

// A child takes a new pty as its terminal (as the program does, ncurses and all) as a terminal
// of type term, in a process group of its own (whose stop is not discarded as an orphan's),
// and runs body, whose result is its exit status. input is typed once the child has taken the
// terminal (has asked for modified keys).
template <typename Body>
Ended OnTerminal(int master, int slave, const char* term, Body body,
                 const std::string& input = {}) {
  Ended ended;
  const pid_t child = ::fork();
  if (child == 0) {
    ::alarm(10);
    ::prctl(PR_SET_DUMPABLE, 0); // no core files from the crashes raised here
    ::setpgid(0, 0);
    ::dup2(slave, STDIN_FILENO);
    ::dup2(slave, STDOUT_FILENO);
    ::setenv("TERM", term, 1);
    ::unsetenv("TMUX");
    ::_exit(body());
  }
  if (child < 0) return ended;
  // Read while it writes, so that it never waits for room on the pty.
  char buffer[4096];
  bool typed = input.empty();
  for (bool done = false; !done;) {
    done = ::waitpid(child, &ended.status, WNOHANG | WUNTRACED) == child;
    pollfd ready{master, POLLIN, 0};
    while (::poll(&ready, 1, done ? 0 : 20) > 0) {
      const ssize_t got = ::read(master, buffer, sizeof buffer);
      if (got <= 0) break;
      ended.written.append(buffer, static_cast<std::size_t>(got));
    }
    if (!typed && ended.written.find(kModifiedKeysOn) != std::string::npos)
      typed = ::write(master, input.data(), input.size()) == static_cast<ssize_t>(input.size());
    if (done && WIFSTOPPED(ended.status)) {
      ended.stoppedAt = ended.written.size();
      ::kill(child, SIGCONT);
      done = false;
    }
  }
  return ended;
}

// The child reads once, then raises the signals in turn; if it is still there, it ends as the
// session's end does, and the first signal comes once more.
Ended TakeTerminalAndRaise(int master, int slave, const std::vector<int>& signals,
                           const char* term) {
  return OnTerminal(master, slave, term, [&signals] {
    auto* terminal = new TtyTerminal;
    terminal->Read();
    for (int signal : signals)
      ::raise(signal);
    const bool asked = TtyRestore::EndRequested();
    delete terminal;
    // A repeat that comes late, after the terminal was given back, is still the same request.
    if (asked) ::raise(signals.front());
    return asked ? 0 : 1;
  });
}

// The terminal's modes as a written text sets them, each by a name of its own: the private
// modes ("?1049", "?1006"), the keypad's ("=": ESC = on, ESC > off) and the modified keys
// (">4"). For each: whether it was ever on, ever off, and whether it is on at the end.
struct ModeTrace {
  bool everOn = false, everOff = false, on = false;
};
std::map<std::string, ModeTrace> TraceModes(const std::string& written) {
  std::map<std::string, ModeTrace> modes;
  auto set = [&](const std::string& name, bool on) {
    ModeTrace& mode = modes[name];
    (on ? mode.everOn : mode.everOff) = true;
    mode.on = on;
  };
  static const std::regex sequence(R"(\x1b\[\?([0-9;]+)([hl])|\x1b([=>])|\x1b\[>4(;[0-9]*)?m)");
  for (std::sregex_iterator it(written.begin(), written.end(), sequence), end; it != end; ++it) {
    const std::smatch& match = *it;
    if (match[1].matched) {
      std::stringstream numbers(match[1].str());
      for (std::string number; std::getline(numbers, number, ';');)
        set("?" + number, match[2] == "h");
    } else if (match[3].matched) {
      set("=", match[3] == "=");
    } else {
      set(">4", match[4].length() > 1 && match[4] != ";0");
    }
  }
  return modes;
}

// Each mode the program takes while it runs (with its state then), to be given back after.
struct Mode {
  const char* what;
  const char* name;
  bool running;
};
const Mode kModes[] = {{"alternate screen", "?1049", true},
                       {"cursor", "?25", false},
                       {"cursor keys", "?1", true},
                       {"keypad", "=", true},
                       {"mouse", "?1000", true},
                       {"SGR mouse", "?1006", true},
                       {"modified keys", ">4", true}};

// Every mode was in its running state at some time, and is out of it at the end.
void ExpectGivenBack(const std::string& written) {
  const std::map<std::string, ModeTrace> modes = TraceModes(written);
  for (const Mode& m : kModes) {
    const auto it = modes.find(m.name);
    ASSERT_TRUE(it != modes.end() && (m.running ? it->second.everOn : it->second.everOff))
        << m.what << " never taken";
    EXPECT_EQ(it->second.on, !m.running)
        << m.what << " not given back: " << testing::PrintToString(written);
  }
}

bool SameModes(const termios& a, const termios& b) {
  return a.c_iflag == b.c_iflag && a.c_oflag == b.c_oflag && a.c_lflag == b.c_lflag &&
         a.c_cflag == b.c_cflag;
}

// The child ended as expected (of the signal diesOf, or by itself with status 0), and the
// terminal has its modes back as they were before and every mode of ours off.
void ExpectEndedWithTheTerminalBack(const Ended& ended, int diesOf, int slave,
                                    const termios& before) {
  if (diesOf) {
    EXPECT_TRUE(WIFSIGNALED(ended.status) && WTERMSIG(ended.status) == diesOf)
        << "status " << ended.status;
  } else {
    EXPECT_TRUE(WIFEXITED(ended.status) && WEXITSTATUS(ended.status) == 0)
        << "status " << ended.status;
  }
  termios after{};
  ASSERT_EQ(::tcgetattr(slave, &after), 0);
  EXPECT_TRUE(SameModes(before, after));
  ExpectGivenBack(ended.written);
}

TEST(TtyRestore, TheTerminalComesBackAsItWasAfterACrashOrARepeatedEndSignal) {
  struct Case {
    std::vector<int> raised;
    int diesOf; // 0: ends by itself, as at a session's end
  } const cases[] = {
      {{SIGSEGV}, SIGSEGV},        {{SIGABRT}, SIGABRT},         {{SIGBUS}, SIGBUS},
      {{SIGFPE}, SIGFPE},          {{SIGILL}, SIGILL},           {{SIGQUIT}, SIGQUIT},
      {{SIGTERM, SIGINT}, SIGINT}, {{SIGHUP, SIGTERM}, SIGTERM}, {{SIGHUP, SIGHUP}, 0},
      {{SIGTERM, SIGTERM}, 0},
  };
  // ncurses sets the SGR mouse form by the xterm entry, we do by tmux's.
  for (const char* term : {"xterm", "tmux"})
    for (const Case& c : cases) {
      std::string what = std::string("TERM=") + term + ", signals";
      for (int signal : c.raised)
        what += std::string(" ") + ::sigabbrev_np(signal);
      SCOPED_TRACE(what);
      int master = -1, slave = -1;
      winsize size{24, 80, 0, 0};
      ASSERT_EQ(::openpty(&master, &slave, nullptr, nullptr, &size), 0);
      termios before{};
      ASSERT_EQ(::tcgetattr(slave, &before), 0);

      const Ended ended = TakeTerminalAndRaise(master, slave, c.raised, term);
      ExpectEndedWithTheTerminalBack(ended, c.diesOf, slave, before);
      ::close(master);
      ::close(slave);
    }
}

TEST(TtyRestore, AStopGivesTheTerminalBackAndTheContinueTakesItAgain) {
  for (const char* term : {"xterm", "tmux"}) {
    SCOPED_TRACE(term);
    int master = -1, slave = -1;
    winsize size{24, 80, 0, 0};
    ASSERT_EQ(::openpty(&master, &slave, nullptr, nullptr, &size), 0);
    // The end asked for first, so that the stop (Ctrl+Z) and continue come in its way out.
    const Ended ended = TakeTerminalAndRaise(master, slave, {SIGTERM, SIGTSTP}, term);
    EXPECT_TRUE(WIFEXITED(ended.status) && WEXITSTATUS(ended.status) == 0)
        << "status " << ended.status;
    ASSERT_NE(ended.stoppedAt, std::string::npos) << "it never stopped";
    {
      SCOPED_TRACE("stopped");
      ExpectGivenBack(ended.written.substr(0, ended.stoppedAt));
    }
    const auto retaken = TraceModes(ended.written.substr(ended.stoppedAt));
    for (const char* mode : {"?1049", "?1000", "?1006", ">4"})
      EXPECT_TRUE(retaken.contains(mode) && retaken.at(mode).everOn) << mode << " not taken again";
    ExpectGivenBack(ended.written);
    ::close(master);
    ::close(slave);
  }
}

// Reads keys until Ctrl+C (typed last) asks for the end, or for 5 s; 0 when the keys read were
// the ones expected and the end was asked for, 1 for other keys, 2 for no end.
int ReadKeysUntilInterrupted(const std::vector<TtyKey>& expected) {
  TtyTerminal terminal;
  std::vector<TtyKey> keys;
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
  while (!TtyRestore::EndRequested() && std::chrono::steady_clock::now() < deadline) {
    if (const std::optional<TtyInput> input = terminal.Read()) {
      if (input->key.kind != TtyKey::Kind::None) keys.push_back(input->key);
    } else {
      ::usleep(1000);
    }
  }
  if (keys != expected) {
    for (const TtyKey& key : keys)
      std::fprintf(stderr, "read kind %d key %d code %u\n", static_cast<int>(key.kind),
                   static_cast<int>(key.key), static_cast<unsigned>(key.code));
    return 1;
  }
  return TtyRestore::EndRequested() ? 0 : 2;
}

// Keys typed in the forms that tell their modifiers, read through the pty: Ctrl+Tab and
// Ctrl+Shift+Tab; a sequence of another kind (a paste's start) dropped, not typed; Ctrl+C the
// interrupt it is as a plain character, which ends the session.
TEST(TtyTerminal, ModifiedKeysComeThroughAsTheKeysTheyAre) {
  int master = -1, slave = -1;
  winsize size{24, 80, 0, 0};
  ASSERT_EQ(::openpty(&master, &slave, nullptr, nullptr, &size), 0);
  const Ended ended = OnTerminal(
      master, slave, "tmux",
      [] {
        return ReadKeysUntilInterrupted({{TtyKey::Kind::Key, TKey::CtrlTab, 0},
                                         {TtyKey::Kind::Key, TKey::CtrlBackTab, 0},
                                         {TtyKey::Kind::Char, TKey::Enter, 'x'}});
      },
      "\x1b[9;5u\x1b[27;6;9~\x1b[200~x\x1b[27;5;99~");
  EXPECT_TRUE(WIFEXITED(ended.status) && WEXITSTATUS(ended.status) == 0)
      << "status " << ended.status << " (1: other keys, 2: no interrupt)";
  ::close(master);
  ::close(slave);
}

// A mouse press and its release that come in one read are both read, whatever mouse form the
// terminal's entry names (the old one, tmux's; the SGR one, xterm's).
TEST(TtyTerminal, APressAndItsReleaseInOneReadAreBothRead) {
  for (const char* term : {"tmux", "xterm-256color"}) {
    SCOPED_TRACE(term);
    int master = -1, slave = -1;
    winsize size{24, 80, 0, 0};
    ASSERT_EQ(::openpty(&master, &slave, nullptr, nullptr, &size), 0);
    const TtyKey mouse{TtyKey::Kind::Mouse, TKey::Enter, 0};
    const Ended ended = OnTerminal(
        master, slave, term,
        [&mouse] {
          return ReadKeysUntilInterrupted({mouse, mouse});
        },
        "\x1b[<0;75;10M\x1b[<0;75;10m\x1b[27;5;99~");
    EXPECT_TRUE(WIFEXITED(ended.status) && WEXITSTATUS(ended.status) == 0)
        << "status " << ended.status << " (1: other keys, 2: no interrupt)";
    ::close(master);
    ::close(slave);
  }
}

// Control sequences longer than any of ours (a key, a mouse report, one that never ends within
// a read) are dropped whole: no part of them is typed, and the key after each still is.
TEST(TtyTerminal, OverlongSequencesAreDroppedWhole) {
  const std::string digits(40, '9');
  const struct Case {
    const char* what;
    std::string sequence;
  } cases[] = {
      {"a key's form", "\x1b[" + digits + "999;5u"},
      {"xterm's key form", "\x1b[27;" + digits + "111;9~"},
      {"a mouse report", "\x1b[<" + digits + "0;1;1M"},
      {"one longer than a read", "\x1b[" + std::string(1000, '1') + "~"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    int master = -1, slave = -1;
    winsize size{24, 80, 0, 0};
    ASSERT_EQ(::openpty(&master, &slave, nullptr, nullptr, &size), 0);
    const Ended ended = OnTerminal(
        master, slave, "tmux",
        [] {
          return ReadKeysUntilInterrupted({{TtyKey::Kind::Char, TKey::Enter, 'x'}});
        },
        c.sequence + "x\x1b[27;5;99~");
    EXPECT_TRUE(WIFEXITED(ended.status) && WEXITSTATUS(ended.status) == 0)
        << "status " << ended.status << " (1: other keys, 2: no interrupt)";
    ::close(master);
    ::close(slave);
  }
}

// The most memory the process has held, in MiB.
long PeakMiB() {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);)
    if (line.rfind("VmHWM:", 0) == 0) return std::stol(line.substr(6)) / 1024;
  return -1;
}

// A size far beyond any screen, as reported by a terminal (or by someone else for it): the
// size drawn stays within the largest, and so does what the terminal library holds for it;
// the next size is taken as it is.
TEST(TtyTerminal, AHugeSizeIsDrawnWithinTheLargestScreen) {
  int master = -1, slave = -1;
  winsize size{24, 80, 0, 0};
  ASSERT_EQ(::openpty(&master, &slave, nullptr, nullptr, &size), 0);
  const Ended ended = OnTerminal(master, slave, "xterm", [] {
    TtyTerminal terminal;
    auto resize = [&terminal](unsigned short cols, unsigned short rows) {
      const winsize to{rows, cols, 0, 0};
      ::ioctl(STDOUT_FILENO, TIOCSWINSZ, &to);
      ::raise(SIGWINCH);
      // The library would take the size at its next read.
      while (terminal.Read()) {
      }
      terminal.Resize();
    };
    resize(10000, 1000);
    const bool clamped = terminal.Cols() == kMaxCols && terminal.Rows() == kMaxRows;
    resize(65535, 65535);
    const long peak = PeakMiB();
    resize(80, 24);
    const bool back = terminal.Cols() == 80 && terminal.Rows() == 24;
    std::fprintf(stderr, "%dx%d, peak %ld MiB\n", terminal.Cols(), terminal.Rows(), peak);
    return clamped && back && peak < 200 ? 0 : 1;
  });
  EXPECT_TRUE(WIFEXITED(ended.status) && WEXITSTATUS(ended.status) == 0)
      << "status " << ended.status;
  ::close(master);
  ::close(slave);
}

// The output held (as by Ctrl+S) while a frame is written: the write does not wait for it, the
// keys are still read, and Ctrl+C (in the modified form, which the line does not turn into a
// signal) or an end signal and then another end the program with the terminal given back.
TEST(TtyTerminal, AHeldOutputNeverKeepsTheProgramFromEnding) {
  const struct Case {
    const char* what;
    std::string typed;
    std::vector<int> raised;
    int diesOf; // 0: ends by itself, as at a session's end
    // Held by the terminal's stop character (flow control turned on again from outside)
    // rather than by the program itself.
    bool stopCharacter = false;
  } cases[] = {
      {"Ctrl+C", "\x1b[27;5;99~", {}, 0},
      {"SIGTERM", "", {SIGTERM}, 0},
      {"SIGTERM then SIGINT", "", {SIGTERM, SIGINT}, SIGINT},
      {"Ctrl+S, then Ctrl+C", "\x1b[27;5;99~", {}, 0, true},
      {"Ctrl+S, then SIGTERM then SIGINT", "", {SIGTERM, SIGINT}, SIGINT, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    int master = -1, slave = -1;
    winsize size{24, 80, 0, 0};
    ASSERT_EQ(::openpty(&master, &slave, nullptr, nullptr, &size), 0);
    termios before{};
    ASSERT_EQ(::tcgetattr(slave, &before), 0);
    const Ended ended = OnTerminal(
        master, slave, "xterm",
        [&c, master] {
          auto* terminal = new TtyTerminal;
          if (c.stopCharacter) {
            termios modes{};
            ::tcgetattr(STDIN_FILENO, &modes);
            modes.c_iflag |= IXON;
            ::tcsetattr(STDIN_FILENO, TCSANOW, &modes);
            [[maybe_unused]] ssize_t typed = ::write(master, "\x13", 1);
            // Until the line has taken it: no room to write then.
            pollfd room{STDOUT_FILENO, POLLOUT, 0};
            while (::poll(&room, 1, 0) > 0)
              ::usleep(1000);
          } else {
            ::tcflow(STDOUT_FILENO, TCOOFF);
          }
          // More than the pty holds.
          terminal->Write(std::string(1 << 20, 'x'));
          for (int signal : c.raised)
            ::raise(signal);
          const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
          while (!TtyRestore::EndRequested() && std::chrono::steady_clock::now() < deadline)
            if (!terminal->Read()) ::usleep(1000);
          const bool asked = TtyRestore::EndRequested();
          delete terminal;
          return asked ? 0 : 2;
        },
        c.typed);
    ExpectEndedWithTheTerminalBack(ended, c.diesOf, slave, before);
    ::close(master);
    ::close(slave);
  }
}

// A terminal type this host's terminfo lacks is drawn by the nearest entry it has; one it
// has is drawn by its own.
TEST(TtyTerminal, AnUnknownTypeFallsBackToTheNearestKnownEntry) {
  const struct Case {
    const char* term;
    const char* fallback;
  } cases[] = {{"xterm-kitty", "xterm-256color"},
               {"foot", "xterm-256color"},
               {"no-such-terminal", "xterm-256color"},
               {"xterm", ""}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.term);
    int master = -1, slave = -1;
    winsize size{24, 80, 0, 0};
    ASSERT_EQ(::openpty(&master, &slave, nullptr, nullptr, &size), 0);
    const Ended ended = OnTerminal(master, slave, c.term, [&c] {
      const TtyTerminal terminal;
      return terminal.Fallback() == c.fallback ? 0 : 1;
    });
    EXPECT_TRUE(WIFEXITED(ended.status) && WEXITSTATUS(ended.status) == 0)
        << "status " << ended.status;
    const std::map<std::string, ModeTrace> modes = TraceModes(ended.written);
    EXPECT_TRUE(modes.contains("?1049") && modes.at("?1049").everOn && !modes.at("?1049").on)
        << "the screen not taken and given back";
    ::close(master);
    ::close(slave);
  }
}

} // namespace
