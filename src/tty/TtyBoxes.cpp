/*
 * Keeps a stack of message boxes and lays each one out again from the screen size whenever it is
 * drawn, hit-tested or focused, so no layout is stored. Open pushes a box with a new id. Only the
 * top box answers keys and presses; answering pops it and pushes a BoxClosed event with its id.
 * Close removes a box by id from anywhere in the stack, without an event.
 */
#include "tty/TtyBoxes.h"

#include "tty/CellText.h"
#include "ui/BoxIcon.h"
#include "ui/EventQueue.h"
#include "ui/PhraseWrap.h"
#include "ui/Types.h"

#include <algorithm>

namespace {

const CellStyle kFace{clBlack, 0xC0C0C0};
const CellStyle kButton{clBlack, 0xC0C0C0, true, false, true};
constexpr const char* kOk = "[  OK  ]";

// Splits on \n only and drops every \r, so "a\r\nb" gives "a" and "b". An empty text still gives
// one empty line, and a trailing \n adds an empty last line.
std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines(1);
  for (char c : text) {
    if (c == '\n')
      lines.emplace_back();
    else if (c != '\r')
      lines.back() += c;
  }
  return lines;
}

} // namespace

const char* TtyBoxes::Glyph(unsigned flags) {
  switch (BoxIconOf(flags)) {
  case TBoxIcon::Stop:
    return "(X)";
  case TBoxIcon::Exclamation:
    return "/!\\";
  case TBoxIcon::Information:
    return "(i)";
  case TBoxIcon::None:
    break;
  }
  return "";
}

int TtyBoxes::Open(const std::string& text, const std::string& caption, unsigned flags) {
  FBoxes.push_back({FNext, Lines(text), caption, flags});
  // Ids count up from 1, so each box open at once has its own.
  return FNext++;
}

bool TtyBoxes::Close(int id) {
  return std::erase_if(FBoxes, [&](const Box& box) { return box.id == id; }) > 0;
}

void TtyBoxes::Answer(EventQueue& events) {
  // Callers check that a box is open first, as Key and Mouse do, since back() needs a non-empty
  // stack.
  const int id = FBoxes.back().id;
  FBoxes.pop_back();
  events.Push(EventQueue::BoxClosed{id});
}

void TtyBoxes::Key(TKey key, EventQueue& events) {
  if (FBoxes.empty()) return;
  if (key == TKey::Enter || key == TKey::Escape || key == TKey::Space) Answer(events);
}

void TtyBoxes::Mouse(const TtyMouse& mouse, EventQueue& events, int cols, int rows) {
  if (FBoxes.empty() || mouse.button != TtyMouse::Button::Left) return;
  // The layout is worked out for the same screen size Draw uses, so the hit test matches the drawn
  // OK.
  if (LayOut(FBoxes.back(), cols, rows).ok.Contains(mouse.col, mouse.row)) Answer(events);
}

TtyBoxes::Layout TtyBoxes::LayOut(const Box& box, int cols, int rows) {
  const int glyph = TextCells(Glyph(box.flags));
  // The glyph is followed by two blanks before the text: "(i)" takes 3 cells, so the text starts 5
  // cells in.
  const int indent = glyph ? glyph + 2 : 0;
  // Frame and margin take two cells each side; a line longer than the screen allows wraps
  // between phrases.
  const int room = std::max(1, cols - 4 - indent);
  Layout layout;
  int text = 0;
  for (const std::string& line : box.lines)
    for (std::string& piece : WrapPhrases(line, TextCells, room)) {
      text = std::max(text, TextCells(piece));
      layout.lines.push_back(std::move(piece));
    }
  // The widest of the indented text, the caption with its blanks and corners, and OK, plus 4 for
  // frame and margins. For example, 20 cells of text with "(i)" give 25 + 4 = 29, unless the
  // caption needs more.
  const int width = std::max({text + indent, TextCells(box.caption) + 4, TextCells(kOk)}) + 4;
  // Five rows besides the text: the top frame, a blank, the text, a blank, OK, the bottom frame.
  // Two lines give a height of 7.
  const int height = static_cast<int>(layout.lines.size()) + 5;
  // Centred; a box larger than the screen keeps its top left corner on it, where the text starts.
  layout.place = {std::max(0, (cols - width) / 2), std::max(0, (rows - height) / 2), width, height};
  const int okWidth = TextCells(kOk);
  // OK is centred across the box on the row just above its bottom frame line.
  layout.ok = {layout.place.col + (width - okWidth) / 2, layout.place.Bottom() - 2, okWidth, 1};
  return layout;
}

CellRect TtyBoxes::Focus(int cols, int rows) const {
  return FBoxes.empty() ? CellRect{} : LayOut(FBoxes.back(), cols, rows).ok;
}

void TtyBoxes::Draw(CellGrid& grid) const {
  // Boxes are drawn oldest first, so the top box covers any box it overlaps.
  for (const Box& box : FBoxes) {
    const Layout layout = LayOut(box, grid.Cols(), grid.Rows());
    const CellRect& place = layout.place;
    grid.Fill(place, kFace);
    grid.Frame(place, kFace, true, place);
    const CellRect inside = place.Inset(2, 1, 2, 1);
    CellStyle title = kFace;
    title.bold = true;
    // The caption sits on the top frame line from the third column, padded with blanks and clipped
    // one cell in from each corner.
    grid.Text(place.col + 2, place.row, " " + box.caption + " ", title, place.Inset(1, 0, 1, 0));
    int col = inside.col;
    if (const char* glyph = Glyph(box.flags); *glyph) {
      CellStyle icon = kFace;
      icon.bold = true;
      const TBoxIcon kind = BoxIconOf(box.flags);
      icon.fg = kind == TBoxIcon::Stop ? clRed : kind == TBoxIcon::Information ? clBlue : clMaroon;
      // Text returns the column after the glyph, so the lines start two cells later, the indent
      // LayOut reserved.
      col = grid.Text(col, inside.row + 1, glyph, icon, inside) + 2;
    }
    for (std::size_t i = 0; i < layout.lines.size(); ++i)
      grid.Text(col, inside.row + 1 + static_cast<int>(i), layout.lines[i], kFace, inside);
    grid.Text(layout.ok.col, layout.ok.row, kOk, kButton, place);
  }
}
