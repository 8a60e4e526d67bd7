#include "system/ResidentUserModule.h"

#include <algorithm>
#include <cctype>
#include <string_view>

namespace sys {

namespace {

constexpr std::int32_t kFileNotFound = 2;

bool SameLetters(char a, char b) {
  return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
}

} // namespace

bool ResidentUserModule::IsUserModule(const std::string& fileName) {
  return std::ranges::equal(fileName, std::string_view("user.exe"), SameLetters);
}

std::int32_t ResidentUserModule::Load(const std::string& fileName) {
  if (!IsUserModule(fileName) || !Reachable()) return kFileNotFound;
  return kUserHandle;
}

// USER.EXE stays resident for the life of the process.
void ResidentUserModule::Release(std::int32_t) {}

std::uint32_t ResidentUserModule::Lookup(std::int32_t handle, const std::string& name) {
  if (handle != kUserHandle || name != "GetFreeSystemResources" || !Readable()) return 0;
  return kGetFreeSystemResources;
}

std::uint16_t ResidentUserModule::Call(std::uint32_t address, std::uint16_t kind) {
  if (address != kGetFreeSystemResources || kind >= FLastGood.size()) return 0;
  // A source that cannot be read now is no reason to report the machine as exhausted.
  if (const auto fresh = Read(kind)) FLastGood[kind] = *fresh;
  return FLastGood[kind];
}

} // namespace sys
