#pragma once

namespace sys {

class Module16;
class Profile;
class RegistryApi;
class SystemQueries;

// The services the system layer answers through, one of each kind; null where there is none.
struct Services {
  Module16* modules = nullptr;
  Profile* profiles = nullptr;
  SystemQueries* queries = nullptr;
  RegistryApi* registry = nullptr;
};

// The services in force now.
Services CurrentServices();

// Installs the services given for as long as the guard lives (a null one leaves what is in
// force), and puts back those that were in force before however the scope is left, an exception
// included, so no pointer to an object that is gone stays installed. Guards nest:
//   const sys::InstalledServices installed({.modules = modules.get(), .profiles = &profiles});
// Declare it after the services, so it ends before they do.
class InstalledServices {
public:
  explicit InstalledServices(const Services& services);
  ~InstalledServices();
  InstalledServices(const InstalledServices&) = delete;
  InstalledServices& operator=(const InstalledServices&) = delete;

private:
  Services FGiven;
  Services FPrevious;
};

} // namespace sys
