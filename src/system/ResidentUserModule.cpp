#include "system/ResidentUserModule.h"

#include <string_view>

namespace sys {

namespace {

constexpr std::int32_t kFileNotFound = 2;

// Module names are matched as the system matched them, without regard to the case of ASCII
// letters; the user's locale has no say, and the test costs no call per letter.
char AsciiLower(char c) {
  return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

} // namespace

bool ResidentUserModule::IsUserModule(const std::string& fileName) {
  constexpr std::string_view kName = "user.exe";
  if (fileName.size() != kName.size()) return false;
  for (std::size_t i = 0; i < kName.size(); ++i)
    if (AsciiLower(fileName[i]) != kName[i]) return false;
  return true;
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
  std::optional<std::uint16_t> fresh;
  if (FLookDepth > 0) {
    if (!FLook) FLook = ReadAll();
    fresh = (*FLook)[kind];
  } else {
    fresh = Read(kind);
  }
  // A source that cannot be read now is no reason to report the machine as exhausted.
  if (fresh) FLastGood[kind] = *fresh;
  FFresh = (FFresh || FLookDepth == 0) && fresh.has_value();
  return FLastGood[kind];
}

void ResidentUserModule::BeginLook() {
  if (FLookDepth++ == 0) FFresh = true;
}

void ResidentUserModule::EndLook() {
  if (FLookDepth > 0 && --FLookDepth == 0) FLook.reset();
}

ResidentUserModule::Readings ResidentUserModule::ReadAll() {
  return {Read(0), Read(1), Read(2)};
}

} // namespace sys
