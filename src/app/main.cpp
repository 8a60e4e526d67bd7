// The velmora executable: the program with real windows, through the Qt desktop.

#include "app/CommandLine.h"
#include "app/DisplayCheck.h"
#include "app/StartupTrace.h"
#include "qt/QtDesktop.h"
#include "qt/QtPlatformChoice.h"
#include "qt/QtTrayWait.h"
#include "shell/Program.h"
#include "system/FileProfile.h"
#include "system/LinuxQueries.h"
#include "system/MachineRegistry.h"
#include "system/Module16.h"
#include "system/Profile.h"
#include "system/ResourceModules.h"
#include "ui/Application.h"

#include <QApplication>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

int main(int argc, char** argv) {
  StartupTrace& trace = StartupTrace::Instance();
  trace.Step("main");
  if (const auto code = AnswerInfoOption(argc, argv, stdout)) return *code;
  // Decided once, before Qt picks its platform.
  ChoosePlatform(argc, argv);
  if (int code = CheckDisplay(argc, argv)) return code;
  // Qt takes its own options (-display, -platform, ...) out of the command line first.
  QApplication qtApplication(argc, argv);
  trace.Step("Qt application made");
  trace.WatchWindows();
  std::vector<std::string> args(argv + 1, argv + argc);
  // Before anything can take a signal handler: a session ending meanwhile just ends us.
  WaitForTray();
  trace.Step("notification area found");

  QtDesktop desktop;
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
    trace.Step("program starts");
    code = VelmoraMain(args);
  }
  sys::SetRegistry(nullptr);
  sys::SetQueries(nullptr);
  sys::SetProfiles(nullptr);
  sys::SetModules16(nullptr);
  return code;
}
