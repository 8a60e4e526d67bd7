#pragma once

#include <string>

// Starts the desktop's opener (xdg-open) for a link, detached from us and from the terminal:
// its output goes nowhere, and it is never waited for beyond its start. The target is one
// argument, never seen by a shell. False when the opener could not be started.
bool OpenWithDesktop(const std::string& target);
// A display to open links on: DISPLAY or WAYLAND_DISPLAY set.
bool HaveDisplay();
