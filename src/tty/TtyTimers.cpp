/*
 * Keeps the running timers in a map keyed by the timer's address, so a second Start replaces the
 * first entry. The caller's loop asks Timeout how long to sleep and then Due which timers fire.
 * Due also moves each fired timer's next moment forward.
 */
#include "tty/TtyTimers.h"

#include "ui/Timer.h"

#include <algorithm>
#include <chrono>
#include <climits>

std::int64_t TtyTimers::Now() {
  using namespace std::chrono;
  return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

void TtyTimers::Start(TTimer& timer, std::int64_t now) {
  if (timer.Interval() == 0) return Stop(timer);
  FTimers[&timer] = {&timer, now + timer.Interval(), timer.Interval()};
}

void TtyTimers::Stop(const TTimer& timer) {
  FTimers.erase(&timer);
}

std::vector<TTimer*> TtyTimers::Due(std::int64_t now) {
  std::vector<Running*> due;
  for (auto& [key, running] : FTimers)
    if (running.due <= now) due.push_back(&running);
  std::ranges::sort(due, [](const Running* a, const Running* b) {
    return a->due != b->due ? a->due < b->due : a->timer->Serial() < b->timer->Serial();
  });
  std::vector<TTimer*> timers;
  for (Running* running : due) {
    running->due += running->interval;
    // Example: due 100, interval 50, now 260 gives 150, still behind, so the next moment becomes
    // 310. The timer fires once instead of catching up.
    if (running->due <= now) running->due = now + running->interval;
    timers.push_back(running->timer);
  }
  return timers;
}

int TtyTimers::Timeout(std::int64_t now) const {
  if (FTimers.empty()) return -1;
  std::int64_t next = LLONG_MAX;
  for (const auto& [key, running] : FTimers)
    next = std::min(next, running.due);
  return static_cast<int>(std::clamp<std::int64_t>(next - now, 0, INT_MAX));
}
