#include "app/RunProgram.h"

#include "shell/Program.h"
#include "system/FileProfile.h"
#include "system/LinuxQueries.h"
#include "system/MachineRegistry.h"
#include "system/Module16.h"
#include "system/Profile.h"
#include "system/ResourceModules.h"
#include "ui/Application.h"

#include <memory>

int RunProgram(Desktop& desktop, const std::vector<std::string>& args,
               const std::function<void()>& started) {
  std::unique_ptr<sys::Module16> modules = sys::MakeResourceModule();
  sys::SetModules16(modules.get());
  sys::FileProfile profiles;
  sys::SetProfiles(&profiles);
  sys::LinuxQueries queries;
  sys::SetQueries(&queries);
  std::unique_ptr<sys::MemoryRegistry> registry = sys::MakeMachineRegistry();
  sys::SetRegistry(registry.get());

  int code;
  {
    // Destroying the application destroys its windows and removes the tray icon, also after
    // the session ended.
    TApplication application(desktop);
    if (started) started();
    code = VelmoraMain(args);
  }
  sys::SetRegistry(nullptr);
  sys::SetQueries(nullptr);
  sys::SetProfiles(nullptr);
  sys::SetModules16(nullptr);
  return code;
}
