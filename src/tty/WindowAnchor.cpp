/*
 * Converts a window's position into a share of the room left beside and above it, and back again,
 * so the window keeps its relative place when the area's size changes.
 */
#include "tty/WindowAnchor.h"

#include <algorithm>
#include <cmath>

WindowAnchor AnchorAt(int left, int top, int width, int height, int screenWidth, int screenHeight) {
  auto share = [](int at, int room) {
    // Example: left 30 with 60 columns of room gives 0.5. A negative left gives 0, and no room
    // gives 0.
    return room > 0 ? std::clamp(static_cast<double>(at) / room, 0.0, 1.0) : 0.0;
  };
  return {share(left, screenWidth - width), share(top, screenHeight - height)};
}

CellRect PlaceAt(WindowAnchor anchor, int cols, int rows, int areaCols, int areaRows) {
  const int col = static_cast<int>(std::lround(anchor.x * std::max(0, areaCols - cols)));
  const int row = static_cast<int>(std::lround(anchor.y * std::max(0, areaRows - rows)));
  return {col, row, cols, rows};
}
