#pragma once

#include "system/ResidentUserModule.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>

namespace sys {

// USER.EXE answering from a text file of three numbers (free percent of system, GDI and USER
// resources, 0..65535 each), read afresh on every call (once for a look) so the warnings can
// be watched by editing the file. Until the first good reading a bad file fails the load or the
// lookup; after it, a file caught while it is rewritten (empty, half-written, gone for a moment)
// keeps the last readings, and one that stays bad is told once on standard error instead of a box.
class FileUserModule : public ResidentUserModule {
public:
  explicit FileUserModule(std::string file);

protected:
  bool Reachable() override;
  bool Readable() override;
  std::optional<std::uint16_t> Read(std::uint16_t kind) override;
  Readings ReadAll() override;

private:
  // The three numbers, or nothing when the file is unreadable or not exactly three numbers.
  // Reports why after the first good reading only when the file stays bad. A bad read counts
  // once for each value it was wanted for.
  std::optional<std::array<std::uint16_t, 3>> ReadValues(int wanted);

  std::string FFile;
  bool FReadOnce = false; // a good reading was taken
  int FBadReads = 0;      // values read bad in a row since the last good reading
};

} // namespace sys
