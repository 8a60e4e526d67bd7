// The loop's reaction to what poll says of the terminal: input is read, a terminal that is gone
// ends the session (it would stay ready for ever and the loop would spin).

#include "tty/TtyHangUp.h"

#include <gtest/gtest.h>

#include <poll.h>
#include <pty.h>
#include <termios.h>
#include <unistd.h>

namespace {

TEST(TtyHangUp, EachPollResultOnAPipe) {
  struct Case {
    const char* what;
    bool data;
    short revents;
    bool gone;
  } const cases[] = {
      {"input with bytes to read", true, POLLIN, false},
      {"input with 0 bytes to read: the end of the input", false, POLLIN, true},
      {"a hang-up", false, POLLHUP, true},
      {"a hang-up with input", true, POLLIN | POLLHUP, true},
      {"an error", false, POLLERR, true},
      {"an error with input, as a closed pty reports it", false, POLLIN | POLLERR | POLLHUP, true},
      {"nothing (a timer or a signal woke the poll)", false, 0, false},
  };
  for (const Case& c : cases) {
    int ends[2];
    ASSERT_EQ(::pipe(ends), 0);
    if (c.data) {
      ASSERT_EQ(::write(ends[1], "x", 1), 1);
    }
    EXPECT_EQ(TerminalGone(ends[0], c.revents), c.gone) << c.what;
    ::close(ends[0]);
    ::close(ends[1]);
  }
}

TEST(TtyHangUp, APtyWhoseOtherEndClosedIsGoneAndOneWithAKeyIsNot) {
  int master = -1, slave = -1;
  // Keys one at a time, as the program has them.
  termios raw{};
  ::cfmakeraw(&raw);
  ASSERT_EQ(::openpty(&master, &slave, nullptr, &raw, nullptr), 0);
  auto polled = [&] {
    pollfd ready{slave, POLLIN, 0};
    return ::poll(&ready, 1, 5000) == 1 ? ready.revents : short{0};
  };
  ASSERT_EQ(::write(master, "q", 1), 1);
  const short withKey = polled();
  EXPECT_FALSE(TerminalGone(slave, withKey)) << withKey;
  char key;
  ASSERT_TRUE(withKey & POLLIN);
  ASSERT_EQ(::read(slave, &key, 1), 1);
  ::close(master);
  const short closed = polled();
  EXPECT_TRUE(TerminalGone(slave, closed)) << closed;
  ::close(slave);
}

} // namespace
