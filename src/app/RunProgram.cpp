/*
 * Builds an InstalledServices from a resource module, a file profile, Linux queries and a machine
 * registry, then makes the application on the given desktop and runs VelmoraMain with the
 * arguments. Locals are destroyed in reverse order, so the application goes before the services
 * and the objects it was given.
 */
#include "app/RunProgram.h"

#include "shell/Program.h"
#include "system/FileProfile.h"
#include "system/LinuxQueries.h"
#include "system/MachineRegistry.h"
#include "system/Module16.h"
#include "system/ResourceModules.h"
#include "system/Services.h"
#include "ui/Application.h"

#include <memory>

int RunProgram(Desktop& desktop, const std::vector<std::string>& args,
               const std::function<void()>& started) {
  std::unique_ptr<sys::Module16> modules = sys::MakeResourceModule();
  sys::FileProfile profiles;
  sys::LinuxQueries queries;
  std::unique_ptr<sys::MemoryRegistry> registry = sys::MakeMachineRegistry();
  const sys::InstalledServices installed({.modules = modules.get(),
                                          .profiles = &profiles,
                                          .queries = &queries,
                                          .registry = registry.get()});

  // Destroying the application destroys its windows and removes the tray icon, also after the
  // session ended.
  TApplication application(desktop);
  // Called only when set, once the application exists and before the program runs.
  if (started) started();
  return VelmoraMain(args);
}
