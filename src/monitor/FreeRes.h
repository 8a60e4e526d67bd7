#pragma once

#include "monitor/Monitor.h"

#include <cstdint>

namespace sys {
class Module16;
}

// USER.EXE's instance handle and GetFreeSystemResources' address from the latest reading.
extern std::int32_t ModuleHandle16;
extern std::uint32_t ProcAddress16;

// Percent of free resources of a kind (0 system, 1 GDI, 2 USER) as GetFreeSystemResources
// reports it. Raises Exception when USER.EXE cannot be loaded or the function is not found.
std::uint16_t FreeResourcePercent(std::uint16_t kind);

// While one lives, FreeResourcePercent answers from one look at the machine: the readings taken
// together agree with each other, and the machine is read once for them.
class ResourceLook {
public:
  ResourceLook();
  ~ResourceLook();
  ResourceLook(const ResourceLook&) = delete;
  ResourceLook& operator=(const ResourceLook&) = delete;

private:
  // The services the look began on end it, whatever is installed meanwhile.
  sys::Module16& FModules;
};

// Takes a sample, for the tick and for --print alike: the three percentages from one look,
// each stored in sample as soon as its reading returns, so a failing later reading (which
// raises) leaves the earlier ones new.
void TakeSample(TResourceSample& sample);
