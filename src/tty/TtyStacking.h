#pragma once

// The layer a shown window lies in, counted from the bottom: windows that stay on top lie over
// the others, and a modal window over them all, so that the settings dialog opened from a main
// window that stays on top is never hidden under it. Within a layer, the window raised last is
// on top.
constexpr int StackLayer(bool modal, bool topmost) {
  return modal ? 2 : topmost ? 1 : 0;
}
