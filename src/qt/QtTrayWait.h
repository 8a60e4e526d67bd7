#pragma once

#include <chrono>

// At login a panel often comes up after the programs of the autostart folder. Before the
// program adds its tray icon, this waits for a notification area to appear, for at most the
// limit that VELMORA_TRAY_WAIT gives (TrayWaitLimit), polling while Qt's events run. With a
// notification area already there it returns at once. Needs the QApplication.
void WaitForTray();

// The wait's limit from the text of VELMORA_TRAY_WAIT: whole seconds, 0 for no wait, at most
// an hour; 30 s when the variable is unset, empty or not such a number.
std::chrono::seconds TrayWaitLimit(const char* value);
