#include "UiFixture.h"

#include <array>
#include <functional>
#include <optional>
#include <vector>

using ::testing::ElementsAre;

namespace {

class TimerTest : public UiTest {
protected:
  void SetUp() override { form = MakeForm("MainForm"); }

  TTestForm* form = nullptr;
  std::vector<std::int64_t> ticks;
};

// Each row: a timer started with an interval, a first wait, then changes each followed by a wait;
// the virtual times it fired at, and whether it runs at the end.
struct Change {
  std::function<void(TTimer&)> apply;
  std::int64_t wait;
};
struct Case {
  const char* name;
  std::uint32_t interval;
  std::int64_t firstWait;
  std::vector<Change> changes;
  std::vector<std::int64_t> ticks;
  bool running;
};

const Case kCases[] = {
    {"an interval of zero never fires", 0, 10000, {}, {}, false},
    {"an interval set to zero stops it",
     100,
     250,
     {{[](TTimer& t) { t.SetInterval(0); }, 1000}},
     {100, 200},
     false},
    {"a new interval restarts the period from the change",
     100,
     250,
     {{[](TTimer& t) { t.SetInterval(300); }, 700}},
     {100, 200, 550, 850},
     true},
    {"the same interval again does not restart the period",
     100,
     50,
     {{[](TTimer& t) { t.SetInterval(100); }, 200}},
     {100, 200},
     true},
    {"disabled it stops, enabled it starts a full period",
     100,
     150,
     {{[](TTimer& t) { t.SetEnabled(false); }, 250}, {[](TTimer& t) { t.SetEnabled(true); }, 100}},
     {100, 500},
     true},
};

TEST_F(TimerTest, IntervalAndEnabledChangesTakeEffectFromTheirMoment) {
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    // A fresh timer per row; times are counted from the row's start.
    TTimer timer(nullptr);
    const std::int64_t start = desktop.Now();
    std::vector<std::int64_t> fired;
    timer.SetInterval(c.interval);
    timer.SetOnTimer([&](TObject*) { fired.push_back(desktop.Now() - start); });
    Wait(c.firstWait);
    for (const Change& change : c.changes)
      Step([&timer, &change](HeadlessDesktop& d) {
        change.apply(timer);
        d.UserWait(change.wait);
      });
    Pump();
    EXPECT_EQ(fired, c.ticks);
    EXPECT_EQ(timer.Running(), c.running);
  }
}

TEST_F(TimerTest, ANewIntervalSetInsideItsOwnHandlerCountsFromThatTick) {
  form->Timer1->SetInterval(100);
  form->Timer1->SetOnTimer([this](TObject*) {
    ticks.push_back(desktop.Now());
    form->Timer1->SetInterval(250);
  });
  Wait(700);
  Pump();
  EXPECT_THAT(ticks, ElementsAre(100, 350, 600));
}

// The timers are created in the reverse of their order in memory and started in yet another
// order, so neither the address nor the start decides who fires first at a shared moment.
TEST_F(TimerTest, TimersDueAtTheSameMomentFireInCreationOrder) {
  std::array<std::optional<TTimer>, 3> timers;
  const std::array<std::uint32_t, 3> intervals = {300, 150, 100};
  for (int i = 2; i >= 0; --i)
    timers[i].emplace(nullptr);
  std::vector<std::string> fired;
  for (int i : {1, 0, 2}) {
    timers[i]->SetInterval(intervals[i]);
    timers[i]->SetOnTimer(
        [&, i](TObject*) { fired.push_back(std::to_string(desktop.Now()) + ":" + char('A' + i)); });
  }
  Wait(300);
  Pump();
  EXPECT_THAT(fired, ElementsAre("100:C", "150:B", "200:C", "300:C", "300:B", "300:A"));
}

} // namespace
