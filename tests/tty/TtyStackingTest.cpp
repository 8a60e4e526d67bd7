// The order the terminal desktop stacks its windows in.

#include "tty/TtyStacking.h"

#include <gtest/gtest.h>

namespace {

TEST(StackLayer, AModalWindowLiesOverOneThatStaysOnTopWhichLiesOverTheOthers) {
  const int plain = StackLayer(false, false);
  const int onTop = StackLayer(false, true);
  const int modal = StackLayer(true, false);
  EXPECT_LT(plain, onTop);
  // The settings dialog over a main window that stays on top: its OK is not hidden.
  EXPECT_LT(onTop, modal);
}

} // namespace
