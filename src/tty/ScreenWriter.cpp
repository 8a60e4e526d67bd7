#include "tty/ScreenWriter.h"

#include "tty/CellText.h"

namespace {

// A cell's hyperlink target, for comparing frames whose link numbers differ.
std::string LinkOf(const CellGrid& grid, const Cell& cell) {
  return cell.style.link ? grid.Link(cell.style.link) : std::string();
}

// Two cells look the same when they are equal as values but for the link's number, which
// counts per frame: its target is compared instead. Every other attribute, present or added
// later, takes part through the cell's own comparison.
bool SameCell(const CellGrid& shownGrid, const Cell& shown, const CellGrid& grid,
              const Cell& cell) {
  Cell a = shown, b = cell;
  a.style.link = b.style.link = 0;
  return a == b && LinkOf(shownGrid, shown) == LinkOf(grid, cell);
}

// Link targets come from the program's own windows; control characters in them would end the
// escape sequence early, so they are left out.
std::string Printable(const std::string& target) {
  std::string out;
  for (char c : target)
    if (static_cast<unsigned char>(c) >= 0x20 && c != 0x7F) out += c;
  return out;
}

} // namespace

std::string ScreenWriter::Style(const CellStyle& style, const CellGrid&) const {
  std::string sgr = "\x1b[0";
  if (style.bold) sgr += ";1";
  if (style.underline) sgr += ";4";
  bool reverse = style.reverse;
  if (FDepth == ColorDepth::None && ReversedWithoutColor(style.fg, style.bg)) reverse = !reverse;
  if (reverse) sgr += ";7";
  if (const std::string colors = CellColorParams(style.fg, style.bg, FDepth); !colors.empty())
    sgr += ";" + colors;
  return sgr + "m";
}

std::string ScreenWriter::Frame(const CellGrid& grid) {
  const bool whole = !FValid || FShown.Cols() != grid.Cols() || FShown.Rows() != grid.Rows();
  std::string out;
  if (whole) out += "\x1b[0m\x1b[2J";
  bool styled = false;
  CellStyle current;
  std::string link;
  int cursorCol = -1, cursorRow = -1;
  for (int row = 0; row < grid.Rows(); ++row) {
    for (int col = 0; col < grid.Cols(); ++col) {
      const Cell& cell = grid.At(col, row);
      if (cell.code == 0) continue; // the right half of a full-width character
      const bool wide = CharCells(cell.code) == 2;
      bool same = !whole && SameCell(FShown, FShown.At(col, row), grid, cell);
      if (same && wide && col + 1 < grid.Cols()) same = FShown.At(col + 1, row).code == 0;
      if (same) continue;
      if (cursorRow != row || cursorCol != col)
        out += "\x1b[" + std::to_string(row + 1) + ";" + std::to_string(col + 1) + "H";
      CellStyle plain = cell.style;
      plain.link = 0;
      if (!styled || !(plain == current)) {
        out += Style(plain, grid);
        current = plain;
        styled = true;
      }
      const std::string target = Printable(LinkOf(grid, cell));
      if (target != link) {
        out += "\x1b]8;;" + target + "\x1b\\";
        link = target;
      }
      AppendUtf8(out, cell.code);
      cursorRow = row;
      cursorCol = col + (wide ? 2 : 1);
    }
  }
  if (!link.empty()) out += "\x1b]8;;\x1b\\";
  if (styled) out += "\x1b[0m";
  // Kept in the same cells while the size stays; a new size gives the old cells back.
  if (FShown.Cols() != grid.Cols() || FShown.Rows() != grid.Rows()) FShown = CellGrid();
  FShown = grid;
  FValid = true;
  return out;
}
