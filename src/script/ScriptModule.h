/*
 * Supplies the resource readings a scenario sets by answering the ResidentUserModule hooks from
 * its own fields. It can also fail loading or lookup on demand. Heal clears both failures and
 * keeps the readings.
 */
#pragma once

#include "system/ResidentUserModule.h"

#include <array>

// The resource source of a scenario: the readings it sets, and failures on demand.
class ScriptModule : public sys::ResidentUserModule {
public:
  void SetReadings(std::uint16_t sys, std::uint16_t gdi, std::uint16_t user) {
    FReadings = {sys, gdi, user};
  }
  void FailLoad() { FFailLoad = true; }
  void FailLookup() { FFailLookup = true; }
  void Heal() { FFailLoad = FFailLookup = false; }

protected:
  bool Reachable() override { return !FFailLoad; }
  bool Readable() override { return !FFailLookup; }
  // Kind 0, 1 and 2 pick the system, GDI and USER readings, in the order SetReadings takes them.
  std::optional<std::uint16_t> Read(std::uint16_t kind) override { return FReadings[kind]; }

private:
  // Each reading stays at 100 until SetReadings is called.
  std::array<std::uint16_t, 3> FReadings{100, 100, 100};
  bool FFailLoad = false;
  bool FFailLookup = false;
};
