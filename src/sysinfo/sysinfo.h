#pragma once

#include "ui/Component.h"

#include <string>

// The system-information collector: eight facts about the machine and the system, gathered
// once when it is constructed and kept as ready-to-show texts for the whole run.
class TSysInfo : public TComponent {
public:
  // Gathers every fact. A registry value of the wrong type raises ERegistryException.
  explicit TSysInfo(TComponent* owner);
  ~TSysInfo() override;

  // The published facts. Each setter discards its text: the facts are read-only in effect.
  const std::string& Organisation() const { return FOrganisation; }
  void SetOrganisation(const std::string&) {}
  // The registered owner's name; the owning component stays TComponent::Owner.
  const std::string& Owner() const { return FOwner; }
  void SetOwner(const std::string&) {}
  const std::string& CPU() const { return FCPU; }
  void SetCPU(const std::string&) {}
  const std::string& OperatingSystem() const { return FOperatingSystem; }
  void SetOperatingSystem(const std::string&) {}
  const std::string& WinVersion() const { return FWinVersion; }
  void SetWinVersion(const std::string&) {}
  const std::string& Build() const { return FBuild; }
  void SetBuild(const std::string&) {}
  const std::string& TotalMemory() const { return FTotalMemory; }
  void SetTotalMemory(const std::string&) {}
  const std::string& DriveC() const { return FDriveC; }
  void SetDriveC(const std::string&) {}

  std::optional<std::string> GetPropertyText(const std::string& name) const override;

private:
  std::string FOrganisation;
  std::string FOwner;
  std::string FCPU;
  std::string FOperatingSystem;
  std::string FWinVersion;
  std::string FBuild;
  std::string FTotalMemory;
  std::string FDriveC;
};
