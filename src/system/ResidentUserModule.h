#pragma once

#include "system/Module16.h"
#include "system/ResourceSizes.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>

namespace sys {

// USER.EXE as a resident module, whatever its readings come from: the loader's, release's and
// lookup's checks, and the last good readings kept while the source cannot give fresh ones.
// A source says only whether it can be reached, whether it can be read, and what it reads.
class ResidentUserModule : public Module16 {
public:
  static constexpr std::int32_t kUserHandle = 0x1F07;
  static constexpr std::uint32_t kGetFreeSystemResources = 0x1F070112;

  // The loader takes a file name, and file names there ignore case: "user.exe" and "USER.EXE"
  // are the same module.
  static bool IsUserModule(const std::string& fileName);

  std::int32_t Load(const std::string& fileName) final;
  void Release(std::int32_t handle) final;
  std::uint32_t Lookup(std::int32_t handle, const std::string& name) final;
  std::uint16_t Call(std::uint32_t address, std::uint16_t kind) final;
  void BeginLook() final;
  void EndLook() final;

  // Whether the calls of the latest look (or the latest call outside a look) were answered from
  // fresh readings; false when any gave the last good value instead. Whoever prints a reading
  // must not pass that value off as one.
  bool Fresh() const { return FFresh; }
  // The amounts behind the latest fresh readings, where the source knows them.
  virtual ResourceSizes Sizes() const { return {}; }

protected:
  // The source can be reached now; a source that cannot reports why itself.
  virtual bool Reachable() = 0;
  // The source can give readings: until it can, the lookup fails.
  virtual bool Readable() = 0;
  // A fresh reading of a kind (0 system, 1 GDI, 2 USER), or nothing when none can be had now.
  virtual std::optional<std::uint16_t> Read(std::uint16_t kind) = 0;
  using Readings = std::array<std::optional<std::uint16_t>, 3>;
  // Fresh readings of the three kinds at once, for a look; a source that can share its work
  // between them reads once here.
  virtual Readings ReadAll();

private:
  std::array<std::uint16_t, 3> FLastGood{100, 100, 100};
  int FLookDepth = 0;
  // The look's readings, taken at its first call.
  std::optional<Readings> FLook;
  bool FFresh = false;
};

} // namespace sys
