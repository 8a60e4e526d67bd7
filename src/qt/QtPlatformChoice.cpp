/*
 * Picks the Qt platform before Qt starts. ChosenPlatform decides from an injected getenv and the
 * arguments after the program name, and ChoosePlatform feeds it the real environment and argv and
 * then exports any result as QT_QPA_PLATFORM.
 */
#include "qt/QtPlatformChoice.h"

#include <cstdlib>

std::optional<std::string>
ChosenPlatform(const std::function<std::optional<std::string>(const char*)>& getenv,
               const std::vector<std::string>& args) {
  // An empty variable counts as unset.
  auto set = [&](const char* name) {
    std::optional<std::string> value = getenv(name);
    return value && !value->empty();
  };
  if (set("QT_QPA_PLATFORM")) return std::nullopt;
  // rfind at position 0 tests for a prefix, so both -platform=x and --platform=x count as the
  // user's choice.
  for (const std::string& arg : args)
    if (arg == "-platform" || arg == "--platform" || arg.rfind("-platform=", 0) == 0 ||
        arg.rfind("--platform=", 0) == 0)
      return std::nullopt;
  if (set("WAYLAND_DISPLAY") && set("DISPLAY")) return "xcb";
  return std::nullopt;
}

void ChoosePlatform(int argc, char** argv) {
  auto getenv = [](const char* name) -> std::optional<std::string> {
    const char* value = std::getenv(name);
    if (!value) return std::nullopt;
    return std::string(value);
  };
  std::optional<std::string> platform =
      ChosenPlatform(getenv, std::vector<std::string>(argv + 1, argv + argc));
  if (platform) setenv("QT_QPA_PLATFORM", platform->c_str(), 1);
}
