// velmora-terminal: the program in a character terminal, through the terminal desktop. velmora
// runs it in its own place when the terminal is chosen, with the program's arguments, so that
// a start on a display loads neither ncursesw nor the terminal's code.

#include "app/RunProgram.h"
#include "tty/CellText.h"
#include "tty/TtyDesktop.h"

#include <cstdio>
#include <stdexcept>
#include <string>
#include <unistd.h>
#include <vector>

int main(int argc, char** argv) {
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
    return RunProgram(desktop, std::vector<std::string>(argv + 1, argv + argc));
  } catch (const std::runtime_error& error) {
    // Only the terminal's own start fails this way; the program's failures are its boxes.
    std::fprintf(stderr, "%s\n", error.what());
    return 1;
  }
}
