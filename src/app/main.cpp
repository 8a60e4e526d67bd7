// The velmora executable: answers the command line's questions and prints readings itself, and
// runs the program on a desktop by putting that desktop's executable in its place: velmora-qt
// on a display, velmora-terminal in a terminal. So a print loads no Qt and no ncursesw, and
// starts as fast as the tools beside it in a status bar.

#include "app/CommandLine.h"
#include "app/DesktopExec.h"
#include "app/PrintCommand.h"
#include "app/PrintRun.h"

#include <cstdio>
#include <string>
#include <unistd.h>
#include <vector>

int main(int argc, char** argv) {
  if (const auto code = AnswerInfoOption(argc, argv, stdout)) return *code;
  const std::vector<std::string> args(argv + 1, argv + argc);
  // Before anything runs: a mistyped option starts no window and writes no settings.
  if (const auto unknown = UnknownOption(args))
    return RefuseCommandLine("unknown option \"" + *unknown + "\"", stderr);
  const PrintCommand print = ParsePrintCommand(args);
  if (print.asked)
    return print.error.empty() ? RunPrint(print.options) : RefuseCommandLine(print.error, stderr);
#if VELMORA_HAVE_TTY
  const bool onTerminal = ::isatty(STDIN_FILENO) && ::isatty(STDOUT_FILENO);
  if (ChooseDesktop(args, DisplayNamed(argc, argv), onTerminal) == DesktopKind::Terminal)
    return ExecDesktop("velmora-terminal", VELMORA_TERMINAL_FROM_BINDIR, argv[0],
                       ProgramArguments(args));
#endif
  return ExecDesktop("velmora-qt", VELMORA_QT_FROM_BINDIR, argv[0], args);
}
