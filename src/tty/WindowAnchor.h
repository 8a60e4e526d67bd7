#pragma once

#include "tty/CellGeometry.h"

// Where a window stands on the screen, as a share of the room left beside and above it (0 flush
// with the left or top edge, 1 flush with the right or bottom one), so that it keeps its edge or
// corner when the terminal's size changes.
struct WindowAnchor {
  double x = 0, y = 0;
  bool operator==(const WindowAnchor&) const = default;
};

// The anchor of a window the program put at left, top (width x height) on a screen of
// screenWidth x screenHeight: one put partly off the screen counts at the edge it is over, as a
// window manager keeps a window reachable.
WindowAnchor AnchorAt(int left, int top, int width, int height, int screenWidth, int screenHeight);

// The cells of a window of cols x rows in a work area of areaCols x areaRows: where its anchor
// puts it, and one larger than the area from the area's top-left corner, caption first.
CellRect PlaceAt(WindowAnchor anchor, int cols, int rows, int areaCols, int areaRows);
