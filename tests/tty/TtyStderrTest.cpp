// Standard error while the program draws in the terminal: kept off the screen, shown line by
// line, written out afterwards, and never a reason to block.

#include "tty/TtyStderr.h"

#include "InChild.h"

#include <gtest/gtest.h>

#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <string>
#include <thread>
#include <unistd.h>

namespace {

// What the terminal's other end has to read now, or within a second while more comes.
std::string Drain(int master, int waitMs = 0) {
  std::string all;
  char buffer[4096];
  for (pollfd ready{master, POLLIN, 0}; ::poll(&ready, 1, waitMs) > 0;) {
    const ssize_t got = ::read(master, buffer, sizeof buffer);
    if (got <= 0) break;
    all.append(buffer, static_cast<std::size_t>(got));
  }
  return all;
}

// Standard output and error on a new terminal; its other end is returned.
int OnTerminal() {
  int master = -1, slave = -1;
  if (::openpty(&master, &slave, nullptr, nullptr, nullptr) != 0) return -1;
  ::dup2(slave, STDOUT_FILENO);
  ::dup2(slave, STDERR_FILENO);
  return master;
}

TEST(TtyStderrTest, LinesGoToTheBottomLineAndToTheTerminalAfterwards) {
  EXPECT_EQ(InChild(10,
                    [] {
                      const int master = OnTerminal();
                      bool ok = master >= 0;
                      {
                        TtyStderr err;
                        ok = ok && err.Fd() >= 0;
                        const char text[] = "first\nsecond\npart";
                        ok = ok && ::write(STDERR_FILENO, text, std::strlen(text)) > 0;
                        ok = ok && err.Read() == std::optional<std::string>("second");
                        ok = ok && err.Read() == std::nullopt;
                        ok = ok && Drain(master).empty();
                      }
                      return ok && Drain(master, 1000) == "first\r\nsecond\r\npart" &&
                             ::isatty(STDERR_FILENO);
                    }),
            std::optional<bool>(true));
}

TEST(TtyStderrTest, AFloodNeitherBlocksTheWriterNorGrowsWithoutBound) {
  EXPECT_EQ(InChild(10,
                    [] {
                      const int master = OnTerminal();
                      bool ok = master >= 0;
                      std::string after;
                      std::thread reader;
                      {
                        TtyStderr err;
                        const std::string flood(1 << 20, 'x');
                        for (int round = 0; round < 4; ++round) {
                          ok = ok && ::write(STDERR_FILENO, flood.data(), flood.size()) <
                                         static_cast<ssize_t>(flood.size());
                          err.Read();
                        }
                        // At the end the newest part goes to the terminal, which reads meanwhile.
                        reader = std::thread([&] { after = Drain(master, 1000); });
                      }
                      reader.join();
                      return ok && !after.empty() && after.size() <= 64 * 1024;
                    }),
            std::optional<bool>(true));
}

TEST(TtyStderrTest, StandardErrorElsewhereIsLeftAlone) {
  EXPECT_EQ(InChild(10,
                    [] {
                      int master = -1, slave = -1;
                      if (::openpty(&master, &slave, nullptr, nullptr, nullptr) != 0) return false;
                      ::dup2(slave, STDOUT_FILENO);
                      const int null = ::open("/dev/null", O_WRONLY);
                      ::dup2(null, STDERR_FILENO);
                      TtyStderr err;
                      return err.Fd() < 0 && !::isatty(STDERR_FILENO);
                    }),
            std::optional<bool>(true));
}

} // namespace
