#pragma once

#include <cstdint>
#include <map>
#include <vector>

class TTimer;

// The timers of the terminal desktop on a monotonic clock in milliseconds (the caller gives
// the time, so this is testable). A period counts from its start; a timer that fell behind
// fires once and counts its next period from now, as timer messages coalesce.
class TtyTimers {
public:
  void Start(TTimer& timer, std::int64_t now);
  void Stop(const TTimer& timer);
  // The timers due at now, earliest first (creation order at the same moment).
  std::vector<TTimer*> Due(std::int64_t now);
  // Milliseconds until the next timer is due (0 when one is due), -1 with none running.
  int Timeout(std::int64_t now) const;

  // Now on the monotonic clock.
  static std::int64_t Now();

private:
  struct Running {
    TTimer* timer;
    std::int64_t due;
    std::int64_t interval;
  };
  std::map<const TTimer*, Running> FTimers;
};
