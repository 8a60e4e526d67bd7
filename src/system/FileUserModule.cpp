#include "system/FileUserModule.h"

#include "system/Diagnostics.h"
#include "system/RegularFile.h"
#include "system/ResourceText.h"

#include <algorithm>
#include <utility>

namespace sys {

namespace {

// Anything longer is not a hand-written file of three numbers.
constexpr std::size_t kMaxFileSize = 256;
// Values read bad in a row after which a file is taken for broken rather than being rewritten:
// five readings of three values; a rewrite lasts microseconds.
constexpr int kBadReadsTold = 15;

} // namespace

FileUserModule::FileUserModule(std::string file) : FFile(std::move(file)) {}

bool FileUserModule::Reachable() {
  // Once read, the file is ours for the run: a moment without it is no load failure.
  if (FReadOnce) return true;
  ReadError error;
  if (!ReadRegularFile(FFile, kMaxFileSize, error) && error.kind != ReadError::TooBig) {
    ReportCause("VELMORA_RESOURCES: " + FFile + ": " + error.Describe());
    return false;
  }
  return true;
}

bool FileUserModule::Readable() {
  return FReadOnce || ReadValues(1);
}

std::optional<std::uint16_t> FileUserModule::Read(std::uint16_t kind) {
  // A file caught half-written or removed gives nothing, so it does not read as 0 % free.
  const auto values = ReadValues(1);
  if (!values) return std::nullopt;
  return (*values)[kind];
}

FileUserModule::Readings FileUserModule::ReadAll() {
  const auto values = ReadValues(3);
  if (!values) return {};
  return {(*values)[0], (*values)[1], (*values)[2]};
}

std::optional<std::array<std::uint16_t, 3>> FileUserModule::ReadValues(int wanted) {
  ReadError error;
  const auto text = ReadRegularFile(FFile, kMaxFileSize, error);
  const auto values = text ? ParseResourceText(*text) : std::nullopt;
  if (values) {
    FReadOnce = true;
    FBadReads = 0;
    return values;
  }
  // Told when the count reaches the mark, whatever steps it came in.
  const bool reached = FBadReads < kBadReadsTold && FBadReads + wanted >= kBadReadsTold;
  FBadReads = std::min(FBadReads + wanted, kBadReadsTold);
  const std::string why = text ? "not three numbers from 0 to 65535" : error.Describe();
  const std::string cause = "VELMORA_RESOURCES: " + FFile + ": " + why;
  // A printed reading names its cause at once; standard error waits for a rewrite to end.
  if (FReadOnce && !reached)
    NoteCause(cause);
  else
    ReportCause(cause, FReadOnce ? "; the last readings stay" : "");
  return values;
}

} // namespace sys
