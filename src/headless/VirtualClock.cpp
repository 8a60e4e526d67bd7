#include "headless/VirtualClock.h"

void VirtualClock::Start(TimerId id, std::int64_t interval) {
  if (interval <= 0) {
    Stop(id);
    return;
  }
  FTimers[id] = Timer{FNow + interval, interval};
}

void VirtualClock::Stop(TimerId id) {
  FTimers.erase(id);
}

std::optional<VirtualClock::TimerId> VirtualClock::NextDue(std::int64_t until) {
  // The map runs in id order, so the first of the earliest is the one with the lowest id.
  auto next = FTimers.end();
  for (auto it = FTimers.begin(); it != FTimers.end(); ++it)
    if (it->second.due <= until && (next == FTimers.end() || it->second.due < next->second.due))
      next = it;
  if (next == FTimers.end()) {
    if (until > FNow) FNow = until;
    return std::nullopt;
  }
  FNow = next->second.due;
  next->second.due += next->second.interval;
  return next->first;
}
