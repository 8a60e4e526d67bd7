// The velmora executable: the program with real windows through the Qt desktop, or in a
// terminal through the terminal desktop.

#include "app/CommandLine.h"
#include "app/DisplayCheck.h"
#include "app/RunProgram.h"
#include "app/StartupTrace.h"
#include "qt/QtDesktop.h"
#include "qt/QtPlatformChoice.h"
#include "qt/QtTrayWait.h"

#if VELMORA_HAVE_TTY
#include "tty/CellText.h"
#include "tty/TtyDesktop.h"

#include <stdexcept>
#endif

#include <QApplication>

#include <cstdio>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

#if VELMORA_HAVE_TTY
int RunInTerminal(const std::vector<std::string>& args) {
  if (!::isatty(STDIN_FILENO) || !::isatty(STDOUT_FILENO)) {
    std::fputs("velmora: --terminal needs a terminal on standard input and output\n", stderr);
    return 1;
  }
  if (!UseUtf8Locale()) {
    std::fputs("velmora: no UTF-8 locale for the terminal's characters\n", stderr);
    return 1;
  }
  try {
    TtyDesktop desktop;
    return RunProgram(desktop, args);
  } catch (const std::runtime_error& error) {
    // Only the terminal's own start fails this way; the program's failures are its boxes.
    std::fprintf(stderr, "%s\n", error.what());
    return 1;
  }
}
#endif

} // namespace

int main(int argc, char** argv) {
  StartupTrace& trace = StartupTrace::Instance();
  trace.Step("main");
  if (const auto code = AnswerInfoOption(argc, argv, stdout)) return *code;
  std::vector<std::string> args(argv + 1, argv + argc);
#if VELMORA_HAVE_TTY
  const bool onTerminal = ::isatty(STDIN_FILENO) && ::isatty(STDOUT_FILENO);
  if (ChooseDesktop(args, DisplayNamed(argc, argv), onTerminal) == DesktopKind::Terminal)
    return RunInTerminal(ProgramArguments(args));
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
  return RunProgram(desktop, args);
}
