#pragma once

namespace sys {

// Installs a service for as long as the guard lives and uninstalls it however the scope is
// left, so no pointer to an object that is gone stays installed:
//   sys::Installed<sys::Profile, sys::SetProfiles> profileInstalled(&profile);
template <typename Service, void (*Set)(Service*)> class Installed {
public:
  explicit Installed(Service* service) { Set(service); }
  ~Installed() { Set(nullptr); }
  Installed(const Installed&) = delete;
  Installed& operator=(const Installed&) = delete;
};

} // namespace sys
