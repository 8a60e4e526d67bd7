#include "system/FileUserModule.h"

#include "system/Diagnostics.h"
#include "system/RegularFile.h"
#include "system/ResourceText.h"

#include <utility>

namespace sys {

namespace {

constexpr std::int32_t kFileNotFound = 2;
// Anything longer is not a hand-written file of three numbers.
constexpr std::size_t kMaxFileSize = 256;
// Bad reads in a row after which a file is taken for broken rather than being rewritten: five
// readings of three values; a rewrite lasts microseconds.
constexpr int kBadReadsTold = 15;

} // namespace

FileUserModule::FileUserModule(std::filesystem::path file) : FFile(std::move(file)) {}

std::int32_t FileUserModule::Load(const std::string& fileName) {
  if (fileName != "user.exe") return kFileNotFound;
  // Once read, the file is ours for the run: a moment without it is no load failure.
  if (FReadOnce) return kUserHandle;
  ReadError error;
  if (!ReadRegularFile(FFile.string(), kMaxFileSize, error) && error.kind != ReadError::TooBig) {
    ReportCause("VELMORA_RESOURCES: " + FFile.string() + ": " + error.Describe());
    return kFileNotFound;
  }
  return kUserHandle;
}

// USER.EXE stays resident for the life of the process.
void FileUserModule::Release(std::int32_t) {}

std::uint32_t FileUserModule::Lookup(std::int32_t handle, const std::string& name) {
  if (handle != kUserHandle || name != "GetFreeSystemResources") return 0;
  if (!FReadOnce && !ReadValues()) return 0;
  return kGetFreeSystemResources;
}

std::uint16_t FileUserModule::Call(std::uint32_t address, std::uint16_t kind) {
  if (address != kGetFreeSystemResources || kind >= FLastGood.size()) return 0;
  // A file caught half-written or removed must not read as 0 % free.
  if (const auto values = ReadValues()) FLastGood[kind] = (*values)[kind];
  return FLastGood[kind];
}

std::optional<std::array<std::uint16_t, 3>> FileUserModule::ReadValues() {
  ReadError error;
  const auto text = ReadRegularFile(FFile.string(), kMaxFileSize, error);
  const auto values = text ? ParseResourceText(*text) : std::nullopt;
  if (values) {
    FReadOnce = true;
    FBadReads = 0;
    return values;
  }
  if (FBadReads <= kBadReadsTold) ++FBadReads;
  if (FReadOnce && FBadReads != kBadReadsTold) return values;
  const std::string why = text ? "not three numbers from 0 to 65535" : error.Describe();
  const std::string kept = FReadOnce ? "; the last readings stay" : "";
  ReportCause("VELMORA_RESOURCES: " + FFile.string() + ": " + why + kept);
  return values;
}

} // namespace sys
