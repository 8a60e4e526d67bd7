/*
 * Tests ChosenPlatform, which takes an environment lookup and the command-line arguments and
 * returns the Qt platform plugin to force, or nullopt to leave Qt's own choice. Each case gives
 * its variables, arguments and expected result. "xcb" is chosen only when WAYLAND_DISPLAY is set
 * and DISPLAY is set and not empty, and the user has named no platform through QT_QPA_PLATFORM or
 * "-platform". The program's own "/m" switch does not count as such a choice.
 */
#include "qt/QtPlatformChoice.h"

#include <gtest/gtest.h>

#include <map>

namespace {

struct Case {
  const char* what;
  std::map<std::string, std::string> env;
  std::vector<std::string> args;
  std::optional<std::string> expected;
};

// A variable missing from the map reads as nullopt, which keeps it apart from a variable set to
// the empty string.
std::optional<std::string> Choose(const Case& c) {
  return ChosenPlatform(
      [&](const char* name) -> std::optional<std::string> {
        auto it = c.env.find(name);
        if (it == c.env.end()) return std::nullopt;
        return it->second;
      },
      c.args);
}

TEST(QtPlatformChoice, PrefersXWaylandInAWaylandSessionUnlessTheUserChose) {
  const Case cases[] = {
      {"Wayland with XWayland", {{"WAYLAND_DISPLAY", "wayland-1"}, {"DISPLAY", ":0"}}, {}, "xcb"},
      {"Wayland without XWayland", {{"WAYLAND_DISPLAY", "wayland-1"}}, {}, std::nullopt},
      {"empty DISPLAY", {{"WAYLAND_DISPLAY", "wayland-1"}, {"DISPLAY", ""}}, {}, std::nullopt},
      {"X11 alone", {{"DISPLAY", ":0"}}, {}, std::nullopt},
      {"user's variable",
       {{"WAYLAND_DISPLAY", "w"}, {"DISPLAY", ":0"}, {"QT_QPA_PLATFORM", "wayland"}},
       {},
       std::nullopt},
      {"user's option",
       {{"WAYLAND_DISPLAY", "w"}, {"DISPLAY", ":0"}},
       {"-platform", "wayland"},
       std::nullopt},
      {"program's own switch", {{"WAYLAND_DISPLAY", "w"}, {"DISPLAY", ":0"}}, {"/m"}, "xcb"},
  };
  // Each failure names its case through what.
  for (const Case& c : cases)
    EXPECT_EQ(Choose(c), c.expected) << c.what;
}

} // namespace
