// The velmora executable: the program with real windows through the Qt desktop; when the
// terminal is chosen, velmora-terminal runs in its place.

#include "app/CommandLine.h"
#include "app/DisplayCheck.h"
#include "app/RunProgram.h"
#include "app/StartupTrace.h"
#include "qt/QtDesktop.h"
#include "qt/QtPlatformChoice.h"
#include "qt/QtTrayWait.h"

#if VELMORA_HAVE_TTY
#include "app/TerminalExec.h"
#endif

#include <QApplication>

#include <cstdio>
#include <string>
#include <unistd.h>
#include <vector>

int main(int argc, char** argv) {
  StartupTrace& trace = StartupTrace::Instance();
  trace.Step("main");
  if (const auto code = AnswerInfoOption(argc, argv, stdout)) return *code;
  std::vector<std::string> args(argv + 1, argv + argc);
#if VELMORA_HAVE_TTY
  const bool onTerminal = ::isatty(STDIN_FILENO) && ::isatty(STDOUT_FILENO);
  if (ChooseDesktop(args, DisplayNamed(argc, argv), onTerminal) == DesktopKind::Terminal)
    return ExecTerminalDesktop(argv[0], ProgramArguments(args));
#endif
  // Decided once, before Qt picks its platform.
  ChoosePlatform(argc, argv);
  if (int code = CheckDisplay(argc, argv)) return code;
  // Qt takes its own options (-display, -platform, ...) out of the command line first.
  QApplication qtApplication(argc, argv);
  trace.Step("Qt application made");
  trace.WatchWindows();
  args.assign(argv + 1, argv + argc);
  // Before anything can take a signal handler: a session ending meanwhile just ends us.
  WaitForTray();
  trace.Step("notification area found");

  QtDesktop desktop;
  return RunProgram(desktop, args, [&trace] { trace.Step("program starts"); });
}
