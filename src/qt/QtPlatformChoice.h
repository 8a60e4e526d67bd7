#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

// The Qt platform the program asks for before Qt starts, or nothing to leave Qt's own choice.
// In a Wayland session with XWayland at hand it is xcb: an X11 client may place its own windows
// and keep them on top, which the Wayland protocol leaves to the compositor. A platform the user
// chose (QT_QPA_PLATFORM, -platform) is kept. getenv gives a variable's value, or nothing.
std::optional<std::string>
ChosenPlatform(const std::function<std::optional<std::string>(const char*)>& getenv,
               const std::vector<std::string>& args);

// Sets QT_QPA_PLATFORM after ChosenPlatform for this process.
void ChoosePlatform(int argc, char** argv);
