#pragma once

#include "tty/CellGeometry.h"

#include <vector>

// The cells a container's frame takes on each side of its box; what it holds stays inside.
struct CellInsets {
  int left = 0, top = 0, right = 0, bottom = 0;
};

// One control of a window's design, as the compaction sees it. Items come parents first.
struct LayoutItem {
  // The item this one is a child of, or -1 for the window's client area.
  int parent = -1;
  // The design's box in pixels, from the client area's origin.
  int x = 0, y = 0, width = 0, height = 0;
  // The cells its texts need.
  int minCols = 1, minRows = 1;
  // A container holds its children inside its frame, and also the items of the same parent
  // drawn over it (the design's centre of the one within the other's box).
  bool container = false;
  CellInsets frame;
  // Its children are shown one at a time (the pages of a page control), so they may share
  // cells.
  bool alternatives = false;
};

struct CellLayout {
  // The client area's size, and each item's cells from the client area's origin.
  int cols = 0, rows = 0;
  std::vector<CellRect> cells;
};

// Lays a window's design out in cells: every item at least the cells its texts need and inside
// its container's frame, no two items sharing a cell, the design's order kept left to right
// and top to bottom, and items of one design row on one row. Where the client area's room
// (in cells) allows, the design's proportions are kept; where it does not, the design is
// compacted towards the smallest layout that meets the rules, which may then exceed the room.
CellLayout Compact(const std::vector<LayoutItem>& items, int clientWidth, int clientHeight,
                   int roomCols, int roomRows);
