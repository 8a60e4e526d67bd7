#pragma once

#include "tty/CellGrid.h"
#include "tty/TtyColor.h"

#include <string>

// Turns the grid drawn now into what the terminal needs to show it: only the cells that
// changed since the last frame, with cursor moves, colours at the terminal's depth and
// hyperlinks (OSC 8). The output is plain text for the caller to write.
class ScreenWriter {
public:
  explicit ScreenWriter(ColorDepth depth) : FDepth(depth) {}
  // The next frame is written whole (after a resize, or when the screen was disturbed).
  void Invalidate() { FValid = false; }
  std::string Frame(const CellGrid& grid);

private:
  std::string Style(const CellStyle& style, const CellGrid& grid) const;

  ColorDepth FDepth;
  bool FValid = false;
  CellGrid FShown;
  std::string FShownLinks;
};
