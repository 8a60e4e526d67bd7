#pragma once

#include "tty/CellGrid.h"
#include "tty/TtyTerminal.h"
#include "ui/Input.h"

#include <string>
#include <vector>

class EventQueue;

// The open message boxes, the last opened on top: centred on the screen, framed with their
// caption, their icon as a glyph, their text and OK. The top box takes every key: Enter,
// Escape and Space answer it.
class TtyBoxes {
public:
  int Open(const std::string& text, const std::string& caption, unsigned flags);
  // Closes a box without a word to the sink; false when it is not open.
  bool Close(int id);
  bool Any() const { return !FBoxes.empty(); }
  void Key(TKey key, EventQueue& events);
  // A press on the top box's OK answers it; every press is taken while a box is open.
  void Mouse(const TtyMouse& mouse, EventQueue& events, int cols, int rows);
  void Draw(CellGrid& grid) const;
  // The top box's OK, where the cursor stands (empty without a box).
  CellRect Focus(int cols, int rows) const;

  // The glyph for a box's icon flags.
  static const char* Glyph(unsigned flags);

private:
  struct Box {
    int id;
    std::vector<std::string> lines;
    std::string caption;
    unsigned flags;
  };
  // A box on a screen of that size: its cells, its text's lines wrapped to fit, its OK's cells.
  struct Layout {
    CellRect place;
    std::vector<std::string> lines;
    CellRect ok;
  };
  static Layout LayOut(const Box& box, int cols, int rows);
  void Answer(EventQueue& events);

  std::vector<Box> FBoxes;
  int FNext = 1;
};
