#include "monitor/FreeRes.h"

#include "base/Exception.h"
#include "system/Module16.h"

#include <string>

std::int32_t ModuleHandle16 = 0;
std::uint32_t ProcAddress16 = 0;

namespace {
// Receives the previous handle's low word on every reading; nothing reads it back.
std::uint16_t ScratchWord = 0;
// Made once: the function's name is too long to be built on every reading without the heap.
const std::string kModuleName = "user.exe";
const std::string kFunctionName = "GetFreeSystemResources";
} // namespace

std::uint16_t FreeResourcePercent(std::uint16_t kind) {
  ScratchWord = static_cast<std::uint16_t>(ModuleHandle16);
  auto& modules = sys::Modules16();
  ModuleHandle16 = modules.Load(kModuleName);
  if (ModuleHandle16 < 32) throw Exception("Cannot load USER.EXE");
  // USER.EXE is always resident, so the handle stays good after the release.
  modules.Release(ModuleHandle16);
  ProcAddress16 = modules.Lookup(ModuleHandle16, kFunctionName);
  if (ProcAddress16 == 0) throw Exception("Cannot get address of GetFreeSystemResources");
  return modules.Call(ProcAddress16, kind);
}

ResourceLook::ResourceLook() : FModules(sys::Modules16()) {
  FModules.BeginLook();
}

ResourceLook::~ResourceLook() {
  FModules.EndLook();
}

void TakeSample(TResourceSample& sample) {
  // One look, so the system reading is never above the other two.
  const ResourceLook look;
  sample.SysFree = FreeResourcePercent(0);
  sample.GdiFree = FreeResourcePercent(1);
  sample.UserFree = FreeResourcePercent(2);
}
