// Widths are measured as the terminal desktop measures them: in a UTF-8 locale.

#include "tty/CellText.h"

#include <gtest/gtest.h>

int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  if (!UseUtf8Locale()) {
    std::fputs("no UTF-8 locale: the widths cannot be measured\n", stderr);
    return 1;
  }
  return RUN_ALL_TESTS();
}
