// The signal handlers the terminal desktop puts in place while it draws, and gives back after;
// and the terminal they give back, seen from the other end of a pty.

#include "tty/TtyRestore.h"
#include "tty/TtyTerminal.h"

#include "InChild.h"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <string>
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
};

// A child takes a new pty as its terminal (as the program does, ncurses and all), reads once,
// then raises the signals in turn; if it is still there, it ends as the session's end does,
// and the first signal comes once more.
Ended TakeTerminalAndRaise(int master, int slave, const std::vector<int>& signals) {
  Ended ended;
  const pid_t child = ::fork();
  if (child == 0) {
    ::alarm(10);
    ::prctl(PR_SET_DUMPABLE, 0); // no core files from the crashes raised here
    ::dup2(slave, STDIN_FILENO);
    ::dup2(slave, STDOUT_FILENO);
    ::setenv("TERM", "xterm", 1);
    auto* terminal = new TtyTerminal;
    terminal->Read();
    for (int signal : signals)
      ::raise(signal);
    const bool asked = TtyRestore::EndRequested();
    delete terminal;
    // A repeat that comes late, after the terminal was given back, is still the same request.
    if (asked) ::raise(signals.front());
    ::_exit(asked ? 0 : 1);
  }
  if (child < 0) return ended;
  // Read while it writes, so that it never waits for room on the pty.
  char buffer[4096];
  for (bool done = false; !done;) {
    done = ::waitpid(child, &ended.status, WNOHANG) == child;
    pollfd ready{master, POLLIN, 0};
    while (::poll(&ready, 1, done ? 0 : 20) > 0) {
      const ssize_t got = ::read(master, buffer, sizeof buffer);
      if (got <= 0) break;
      ended.written.append(buffer, static_cast<std::size_t>(got));
    }
  }
  return ended;
}

bool SameModes(const termios& a, const termios& b) {
  return a.c_iflag == b.c_iflag && a.c_oflag == b.c_oflag && a.c_lflag == b.c_lflag &&
         a.c_cflag == b.c_cflag;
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
  for (const Case& c : cases) {
    std::string what = "signals";
    for (int signal : c.raised)
      what += std::string(" ") + ::sigabbrev_np(signal);
    SCOPED_TRACE(what);
    int master = -1, slave = -1;
    winsize size{24, 80, 0, 0};
    ASSERT_EQ(::openpty(&master, &slave, nullptr, nullptr, &size), 0);
    termios before{};
    ASSERT_EQ(::tcgetattr(slave, &before), 0);

    const Ended ended = TakeTerminalAndRaise(master, slave, c.raised);
    if (c.diesOf) {
      EXPECT_TRUE(WIFSIGNALED(ended.status) && WTERMSIG(ended.status) == c.diesOf)
          << "status " << ended.status;
    } else {
      EXPECT_TRUE(WIFEXITED(ended.status) && WEXITSTATUS(ended.status) == 0)
          << "status " << ended.status;
    }
    termios after{};
    ASSERT_EQ(::tcgetattr(slave, &after), 0);
    EXPECT_TRUE(SameModes(before, after));
    // Each mode it turned on is turned off after that (the mouse's on ncurses' way or ours).
    const struct {
      const char *mode, *on, *off;
    } modes[] = {{"alternate screen", "\x1b[?1049h", "\x1b[?1049l"},
                 {"hidden cursor", "\x1b[?25l", "\x1b[?25h"},
                 {"keypad", "\x1b[?1h\x1b=", "\x1b[?1l\x1b>"},
                 {"mouse", "1000h", "1000l"}};
    const std::string& out = ended.written;
    for (const auto& m : modes) {
      ASSERT_NE(out.rfind(m.on), std::string::npos) << m.mode << " never on";
      EXPECT_TRUE(out.rfind(m.off) != std::string::npos && out.rfind(m.off) > out.rfind(m.on))
          << m.mode << " left on: " << testing::PrintToString(out);
    }
    ::close(master);
    ::close(slave);
  }
}

} // namespace
