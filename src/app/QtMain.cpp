// velmora-qt: the program with real windows through the Qt desktop. velmora runs it in its own
// place, with the whole command line, when the program is to show on a display.

#include "app/DisplayCheck.h"
#include "app/RunProgram.h"
#include "app/StartupTrace.h"
#include "qt/QtDesktop.h"
#include "qt/QtPlatformChoice.h"
#include "qt/QtTrayWait.h"

#include <QApplication>

#include <string>
#include <vector>

int main(int argc, char** argv) {
  StartupTrace& trace = StartupTrace::Instance();
  trace.Step("main");
  // Decided once, before Qt picks its platform.
  ChoosePlatform(argc, argv);
  if (int code = CheckDisplay(argc, argv)) return code;
  // Qt takes its own options (-display, -platform, ...) out of the command line first.
  QApplication qtApplication(argc, argv);
  trace.Step("Qt application made");
  trace.WatchWindows();
  const std::vector<std::string> args(argv + 1, argv + argc);
  // Before anything can take a signal handler: a session ending meanwhile just ends us.
  WaitForTray();
  trace.Step("notification area found");

  QtDesktop desktop;
  return RunProgram(desktop, args, [&trace] { trace.Step("program starts"); });
}
