#include "system/Module16.h"
#include "system/Profile.h"
#include "system/RegistryApi.h"
#include "system/SystemQueries.h"

#include <stdexcept>

namespace sys {

namespace {
Module16* gModules = nullptr;
Profile* gProfile = nullptr;
RegistryApi* gRegistry = nullptr;
SystemQueries* gQueries = nullptr;
} // namespace

Module16& Modules16() {
  if (!gModules) throw std::logic_error("no 16-bit module services installed");
  return *gModules;
}

void SetModules16(Module16* modules) {
  gModules = modules;
}

Profile& Profiles() {
  if (!gProfile) throw std::logic_error("no profile functions installed");
  return *gProfile;
}

void SetProfiles(Profile* profile) {
  gProfile = profile;
}

RegistryApi& Registries() {
  if (!gRegistry) throw std::logic_error("no registry installed");
  return *gRegistry;
}

void SetRegistry(RegistryApi* registry) {
  gRegistry = registry;
}

SystemQueries& Queries() {
  if (!gQueries) throw std::logic_error("no system queries installed");
  return *gQueries;
}

void SetQueries(SystemQueries* queries) {
  gQueries = queries;
}

} // namespace sys
