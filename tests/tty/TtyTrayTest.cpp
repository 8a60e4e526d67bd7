// The tray line: the icon always, the tip and the keys that restore only while the program is
// in the tray.

#include "tty/TtyTray.h"
#include "ui/TrayIcon.h"

#include "TtyTestSupport.h"

#include <gtest/gtest.h>

namespace {

TEST(TtyTray, TipAndKeysShowOnlyWhileInTheTray) {
  TTrayIcon icon(nullptr);
  icon.SetHint("sys 70%");
  TtyTray tray;
  tray.Add(icon);
  for (const bool inTray : {false, true}) {
    tray.SetInTray(inTray);
    CellGrid grid(40, 3);
    tray.Draw(grid, false);
    const std::string line = Row(grid, 2);
    EXPECT_EQ(line.rfind("▆", 0), 0u) << line;
    EXPECT_EQ(line.find("sys 70%") != std::string::npos, inTray) << line;
    EXPECT_EQ(line.find("Enter: restore") != std::string::npos, inTray) << line;
  }
}

} // namespace
