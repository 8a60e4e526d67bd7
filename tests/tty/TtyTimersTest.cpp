// Real timers, tested with the time given.

#include "tty/TtyTimers.h"

#include "ui/Timer.h"

#include <gtest/gtest.h>

namespace {

// Timers of a design still being built: they tell no desktop of themselves.
class Timers : public testing::Test {
protected:
  TTimer& Make(std::uint32_t interval) {
    auto* timer = new TTimer(&FOwner);
    timer->SetInterval(interval);
    return *timer;
  }

private:
  TComponent FOwner{nullptr};
};

TEST_F(Timers, DueInOrderAndTimeoutToTheNext) {
  TTimer& slow = Make(1000);
  TTimer& fast = Make(300);
  TTimer& same = Make(300);
  TtyTimers timers;
  EXPECT_EQ(timers.Timeout(0), -1) << "no timer: wait for input only";
  timers.Start(slow, 0);
  timers.Start(same, 0);
  timers.Start(fast, 0);
  EXPECT_EQ(timers.Timeout(0), 300);
  EXPECT_TRUE(timers.Due(299).empty());
  // At the same moment they come in the order of their creation.
  EXPECT_EQ(timers.Due(300), (std::vector<TTimer*>{&fast, &same}));
  EXPECT_EQ(timers.Timeout(350), 250);
  EXPECT_EQ(timers.Due(1000), (std::vector<TTimer*>{&fast, &same, &slow}));
}

TEST_F(Timers, ALateTimerFiresOnceAndCountsFromNow) {
  TTimer& timer = Make(100);
  TtyTimers timers;
  timers.Start(timer, 0);
  EXPECT_EQ(timers.Due(1050).size(), 1u);
  EXPECT_EQ(timers.Timeout(1050), 100);
}

TEST_F(Timers, StopAndZeroIntervalNeverFire) {
  TTimer& stopped = Make(10);
  TTimer& zero = Make(0);
  TtyTimers timers;
  timers.Start(stopped, 0);
  timers.Start(zero, 0);
  timers.Stop(stopped);
  EXPECT_TRUE(timers.Due(100000).empty());
  EXPECT_EQ(timers.Timeout(0), -1);
}

} // namespace
