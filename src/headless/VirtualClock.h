#pragma once

#include <cstdint>
#include <map>
#include <optional>

// Virtual time and the timers that run on it. Nothing here waits: time moves only when the
// owner asks for the next timer due up to a moment.
class VirtualClock {
public:
  // The owner's name for a timer. Timers due at the same moment come in the order of their ids,
  // so an owner that numbers its timers as it creates them gets them in creation order.
  using TimerId = std::uint64_t;

  std::int64_t Now() const { return FNow; }

  // Starts or restarts a periodic timer: first due one interval from now. A timer without a
  // positive interval never comes due (it would come due for ever at the same moment).
  void Start(TimerId id, std::int64_t interval);
  void Stop(TimerId id);

  // The first timer due no later than `until`: time moves to its due moment and the timer is
  // requeued one interval later (a stop before the next call takes it out). Without one, time
  // moves to `until` and there is none.
  std::optional<TimerId> NextDue(std::int64_t until);

private:
  struct Timer {
    std::int64_t due, interval;
  };
  std::int64_t FNow = 0;
  std::map<TimerId, Timer> FTimers;
};
