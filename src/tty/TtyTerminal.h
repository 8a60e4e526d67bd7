#pragma once

#include "tty/TtyColor.h"
#include "tty/TtyKeys.h"

#include <optional>
#include <string>

struct _win_st;
struct screen;

// A press of the mouse at a cell, or the left button's release (the end of a drag).
struct TtyMouse {
  enum class Button { Left, Right, WheelUp, WheelDown, LeftRelease };
  Button button = Button::Left;
  int col = 0, row = 0;
};

// What the terminal sent: a key, or a mouse report (kind Mouse).
struct TtyInput {
  TtyKey key;
  TtyMouse mouse;
};

// The terminal through ncursesw: its modes (raw input, the alternate screen, no cursor, mouse
// reporting), its key sequences and its size. ncurses reads the input; the screen is written
// by ScreenWriter, because ncurses offers neither 24-bit colour on common terminfo entries nor
// hyperlinks. The terminal is given back when this ends, and by TtyRestore on a signal.
class TtyTerminal {
public:
  // Takes the terminal on standard input and output; throws std::runtime_error when that is
  // not a terminal ncurses knows.
  TtyTerminal();
  ~TtyTerminal();
  TtyTerminal(const TtyTerminal&) = delete;
  TtyTerminal& operator=(const TtyTerminal&) = delete;

  int Cols() const;
  int Rows() const;
  ColorDepth Depth() const { return FDepth; }
  // Writes the whole text to the terminal.
  void Write(const std::string& text);
  // The next input that is waiting, without blocking.
  std::optional<TtyInput> Read();

private:
  // The rest of a control sequence whose start was read.
  struct Sequence {
    std::string params; // between the start and the final byte
    char final = 0;     // 0 where the sequence was cut short or broken
  };
  Sequence ReadSequence();
  std::optional<TtyInput> ReadSgrMouse();
  std::optional<TtyInput> ReadModifiedKey();
  void FlowControlOff();

  screen* FScreen = nullptr;
  // The modes of ours the terminal library does not know (the SGR mouse form, modified keys),
  // turned off.
  std::string FOwnModesOff;
  _win_st* FInput = nullptr;
  ColorDepth FDepth = ColorDepth::Eight;
};
