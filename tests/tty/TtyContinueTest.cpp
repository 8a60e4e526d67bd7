// Back from Ctrl+Z and `fg`, the screen is drawn whole: the terminal library blanked it.

#include "tty/TtyContinue.h"
#include "tty/ScreenWriter.h"
#include "tty/TtyRestore.h"

#include "InChild.h"

#include <gtest/gtest.h>

#include <csignal>
#include <cstdio>
#include <fcntl.h>

namespace {

// Run in a child: the handlers are the process's.
bool AContinueRedrawsWholeOnce() {
  TtyRestore::Install(::open("/dev/null", O_WRONLY));
  ScreenWriter writer(ColorDepth::Palette256);
  CellGrid grid(4, 1);
  grid.Text(0, 0, "ab", {}, grid.Bounds());
  (void)writer.Frame(grid);
  const bool quiet = !RedrawAfterContinue(writer) && writer.Frame(grid).empty();
  ::raise(SIGCONT);
  const bool redraw = RedrawAfterContinue(writer);
  const std::string frame = writer.Frame(grid);
  const bool whole = frame.starts_with("\x1b[0m\x1b[2J") && frame.find("ab") != std::string::npos;
  const bool once = !RedrawAfterContinue(writer);
  TtyRestore::Uninstall();
  if (!(quiet && redraw && whole && once))
    std::fprintf(stderr, "quiet before %d, redraw %d, whole frame %d, once %d\n", quiet, redraw,
                 whole, once);
  return quiet && redraw && whole && once;
}

TEST(TtyContinue, TheFrameAfterAContinueIsWrittenWhole) {
  EXPECT_EQ(InChild(10, AContinueRedrawsWholeOnce), true);
}

} // namespace
