#pragma once

#include <functional>

class QAccessibleEvent;

// Tells the accessibility bus of a change a screen reader follows. Qt tells the bus nothing
// while no bus listens (as on the offscreen platform); a watcher hears every event all the same.
void TellAccessibility(QAccessibleEvent& event);
// Every event told from now on also goes to `watcher`; an empty one stops watching.
void WatchAccessibility(std::function<void(const QAccessibleEvent&)> watcher);
