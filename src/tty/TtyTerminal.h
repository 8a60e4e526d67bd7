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
  // not a terminal ncurses knows, by its type or by a type it falls back to (see Fallback).
  TtyTerminal();
  ~TtyTerminal();
  TtyTerminal(const TtyTerminal&) = delete;
  TtyTerminal& operator=(const TtyTerminal&) = delete;

  // The size drawn: the terminal's, within kMaxCols x kMaxRows.
  int Cols() const { return FCols; }
  int Rows() const { return FRows; }
  // Reads the terminal's size anew (after SIGWINCH or a stop); true when the size drawn changed.
  bool Resize();
  ColorDepth Depth() const { return FDepth; }
  // The terminfo entry the terminal is drawn by where its own type (TERM) is not known here;
  // empty where it is.
  const std::string& Fallback() const { return FFallback; }
  // Writes the text to the terminal after what waits before it, as much as goes without
  // waiting: a held output (Ctrl+S) never blocks the program, which still reads its keys.
  void Write(const std::string& text);
  // Writes what waits, as far as it goes without waiting; true when nothing waits any more.
  bool Flush();
  // Something waits to be written: the next frame is to wait for it.
  bool Pending() const { return !FPending.empty(); }
  // The descriptor to wait on for room to write.
  int OutFd() const;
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
  // Writes what waits within the time; true when it all went.
  bool FlushWithin(int milliseconds);

  screen* FScreen = nullptr;
  // The modes of ours the terminal library does not know (the SGR mouse form, modified keys),
  // turned off.
  std::string FOwnModesOff;
  _win_st* FInput = nullptr;
  ColorDepth FDepth = ColorDepth::Eight;
  int FCols = 0, FRows = 0;
  std::string FFallback;
  std::string FPending;
  // Within a control sequence too long to keep, whose rest is read and dropped.
  bool FSwallowing = false;
};
