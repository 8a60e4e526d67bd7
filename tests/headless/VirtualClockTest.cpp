/*
 * Drives a VirtualClock through scripted steps and records each firing as its moment and id. Start
 * and Stop change the timers. A RunUntil step calls NextDue until it returns nothing, and each
 * call hands out one due timer and moves Now to its moment. A case may also stop a timer from
 * inside a firing. The cases fix the queue's order: earlier moments first, ties by id, and
 * periodic timers requeued one interval later.
 */
#include "headless/VirtualClock.h"

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace {

using Id = VirtualClock::TimerId;

struct Start {
  Id id;
  std::int64_t interval;
};
struct Stop {
  Id id;
};
// Takes every timer due up to the moment, as a desktop's wait does.
struct RunUntil {
  std::int64_t until;
};
using Step = std::variant<Start, Stop, RunUntil>;

struct Case {
  const char* name;
  std::vector<Step> steps;
  // A firing that stops a timer: the one firing, the one it stops.
  std::optional<std::pair<Id, Id>> stopWhenFired;
  // Each firing as "moment:id".
  std::string fired;
};

// A restart counts its period from the moment of the restart: started again at 250 with 300, timer
// 1 fires at 550 and 850.
const Case kCases[] = {
    {"APeriodicTimerIsRequeuedAndOneDueAtTheEndFires",
     {Start{1, 100}, RunUntil{300}},
     {},
     "100:1 200:1 300:1"},
    {"TimersDueTogetherComeInIdOrderWhateverTheStartOrder",
     {Start{3, 100}, Start{1, 150}, Start{2, 300}, RunUntil{300}},
     {},
     "100:3 150:1 200:3 300:1 300:2 300:3"},
    {"AStartOfARunningTimerRestartsItsPeriod",
     {Start{1, 100}, RunUntil{250}, Start{1, 300}, RunUntil{900}},
     {},
     "100:1 200:1 550:1 850:1"},
    {"AStoppedTimerNoLongerFires",
     {Start{1, 100}, RunUntil{150}, Stop{1}, RunUntil{1000}},
     {},
     "100:1"},
    {"ATimerStoppedInsideItsOwnFiringIsNotRequeued",
     {Start{1, 100}, RunUntil{1000}},
     std::pair<Id, Id>{1, 1},
     "100:1"},
    {"ATimerStoppedByAnotherDueAtTheSameMomentDoesNotFire",
     {Start{1, 100}, Start{2, 100}, RunUntil{300}},
     std::pair<Id, Id>{1, 2},
     "100:1 200:1 300:1"},
    {"ATimerWithoutAPositiveIntervalNeverComesDue",
     {Start{1, 0}, Start{2, -5}, Start{3, 400}, RunUntil{1000}},
     {},
     "400:3 800:3"},
};

void PrintTo(const Case& c, std::ostream* out) {
  *out << c.name;
}

class VirtualClockTest : public ::testing::TestWithParam<Case> {};

TEST_P(VirtualClockTest, FiresInOrder) {
  const Case& c = GetParam();
  VirtualClock clock;
  std::string fired;
  for (const Step& step : c.steps) {
    if (auto* start = std::get_if<Start>(&step)) clock.Start(start->id, start->interval);
    if (auto* stop = std::get_if<Stop>(&step)) clock.Stop(stop->id);
    auto* run = std::get_if<RunUntil>(&step);
    if (!run) continue;
    // Each call returns at most one timer, and moments up to and including until are due.
    while (std::optional<Id> id = clock.NextDue(run->until)) {
      fired += (fired.empty() ? "" : " ") + std::to_string(clock.Now()) + ":" + std::to_string(*id);
      // The stop takes effect before the next NextDue call, so a stopped timer due at the same
      // moment is skipped.
      if (c.stopWhenFired && c.stopWhenFired->first == *id) clock.Stop(c.stopWhenFired->second);
    }
    // Time stands at the end of the wait, whatever fired.
    EXPECT_EQ(clock.Now(), run->until);
  }
  EXPECT_EQ(fired, c.fired);
}

INSTANTIATE_TEST_SUITE_P(Queue, VirtualClockTest, ::testing::ValuesIn(kCases),
                         [](const auto& param) { return std::string(param.param.name); });

} // namespace
