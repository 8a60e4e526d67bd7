#!/usr/bin/env python3
"""Reads a terminal screen as tmux's capture-pane -p gives it (stdin) and finds its windows.

The capture drops the second cell of a double-width character, so each line is turned back
into cells first; every position below is a cell: column and row from 0.

  tty-screen.py box CAPTION    the frame whose top line holds CAPTION: "LEFT TOP RIGHT BOTTOM",
                               LEFT -1 where the screen's left edge cuts it off, RIGHT the
                               screen's width where its right edge does
  tty-screen.py inside CAPTION that frame's inside, one line a row, the frame's sides cut off
  tty-screen.py row N          row N as cells (a wide character then a blank)
"""
import sys
import unicodedata

TOP_LEFT = set("┌╭╔┏╒╓┍┎")
TOP_RIGHT = set("┐╮╗┓╕╖┑┒")
BOTTOM_LEFT = set("└╰╚┗╘╙┕┖")
BOTTOM_RIGHT = set("┘╯╝┛╛╜┙┚")
SIDES = set("│║┃┤╢┨┥╡")


def cells(line):
    out = []
    for ch in line:
        if unicodedata.combining(ch):
            continue
        out.append(ch)
        if unicodedata.east_asian_width(ch) in ("W", "F"):
            out.append("")  # the right half of a wide character
    return out


def screen():
    """The rows of the pane; capture-pane ends with a line break after the last row."""
    return [cells(line) for line in sys.stdin.read().split("\n")[:-1]]


def text(row):
    return "".join(row)


def column_of(row, caption):
    """The cell where caption starts in row, or -1."""
    for col in range(len(row)):
        if text(row[col:]).startswith(caption):
            return col
    return -1


def cell(row, col):
    return row[col] if 0 <= col < len(row) else " "


def find_box(rows, caption):
    """The frame whose top line holds caption; its left is -1 when no corner stands left of the
    caption: the screen's left edge cuts the frame off."""
    last_row = len(rows) - 1
    for top, row in enumerate(rows):
        start = column_of(row, caption)
        if start < 0:
            continue
        right = next((c for c in range(start, len(row)) if row[c] in TOP_RIGHT), -1)
        left = next((c for c in range(start, -1, -1) if row[c] in TOP_LEFT), -1)
        if right < 0 and left >= 0:
            # The screen's right edge cuts the frame off: its left side shows where it ends.
            for bottom in range(top + 1, len(rows)):
                side = cell(rows[bottom], left)
                if side in BOTTOM_LEFT or bottom == last_row:
                    return left, top, len(row), bottom
                if side not in SIDES:
                    break
        if right < 0:
            continue
        for bottom in range(top + 1, len(rows)):
            side = cell(rows[bottom], right)
            if side in BOTTOM_RIGHT:
                if left < 0 or cell(rows[bottom], left) in BOTTOM_LEFT:
                    return left, top, right, bottom
                break
            if side not in SIDES:
                # The bottom row is the tray line, drawn over whatever stands there: a frame
                # whose sides run down to it has its lower edge beneath it.
                if bottom == last_row:
                    return left, top, right, bottom
                break
    return None


def main(argv):
    rows = screen()
    if argv[1] == "row":
        n = int(argv[2])
        print(text(c or " " for c in rows[n]) if n < len(rows) else "")
        return 0
    box = find_box(rows, argv[2])
    if box is None:
        return 1
    left, top, right, bottom = box
    if argv[1] == "box":
        print(left, top, right, bottom)
    elif argv[1] == "inside":
        for row in rows[top + 1 : bottom]:
            print(text(row[left + 1 : right]))
    else:
        return 2
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
