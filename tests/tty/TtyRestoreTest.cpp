// The signal handlers the terminal desktop puts in place while it draws, and gives back after.

#include "tty/TtyRestore.h"

#include "InChild.h"

#include <gtest/gtest.h>

#include <csignal>
#include <fcntl.h>
#include <unistd.h>

namespace {

void Sentinel(int) {}

TEST(TtyRestore, EverySignalTakenOverGetsItsActionBackAndNoEndIsRequested) {
  // In a child: the handlers are the process's.
  EXPECT_EQ(InChild(10,
                    [] {
                      const int signals[] = {SIGTERM, SIGINT, SIGHUP, SIGSEGV, SIGABRT,
                                             SIGBUS,  SIGFPE, SIGILL, SIGCONT};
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

} // namespace
