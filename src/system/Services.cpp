/*
 * Keeps one global pointer per service kind. Each accessor throws std::logic_error while its
 * pointer is null, and each setter replaces it outright. InstalledServices snapshots all four
 * pointers, overwrites only the non-null ones it is given, and restores just those when it ends.
 */
#include "system/Services.h"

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

Services CurrentServices() {
  return {gModules, gProfile, gQueries, gRegistry};
}

// FPrevious is taken before any pointer changes, so a nested guard records the outer guard's
// services and hands them back.
InstalledServices::InstalledServices(const Services& services)
    : FGiven(services), FPrevious(CurrentServices()) {
  if (FGiven.modules) gModules = FGiven.modules;
  if (FGiven.profiles) gProfile = FGiven.profiles;
  if (FGiven.queries) gQueries = FGiven.queries;
  if (FGiven.registry) gRegistry = FGiven.registry;
}

// A kind this guard left null is not touched. A change made to it meanwhile, by a setter for
// example, therefore survives.
InstalledServices::~InstalledServices() {
  if (FGiven.modules) gModules = FPrevious.modules;
  if (FGiven.profiles) gProfile = FPrevious.profiles;
  if (FGiven.queries) gQueries = FPrevious.queries;
  if (FGiven.registry) gRegistry = FPrevious.registry;
}

} // namespace sys
