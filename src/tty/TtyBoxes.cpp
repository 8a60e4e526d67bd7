#include "tty/TtyBoxes.h"

#include "tty/CellText.h"
#include "tty/TtyEventQueue.h"
#include "ui/Types.h"

#include <algorithm>

namespace {

const CellStyle kFace{clBlack, 0xC0C0C0};
const CellStyle kButton{clBlack, 0xC0C0C0, true, false, true};
constexpr const char* kOk = "[  OK  ]";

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
  switch (flags & 0xF0) {
  case MB_ICONSTOP:
    return "(X)";
  case MB_ICONEXCLAMATION:
    return "/!\\";
  case MB_ICONINFORMATION:
    return "(i)";
  default:
    return "";
  }
}

int TtyBoxes::Open(const std::string& text, const std::string& caption, unsigned flags) {
  FBoxes.push_back({FNext, Lines(text), caption, flags});
  return FNext++;
}

bool TtyBoxes::Close(int id) {
  return std::erase_if(FBoxes, [&](const Box& box) { return box.id == id; }) > 0;
}

void TtyBoxes::Answer(TtyEventQueue& events) {
  const int id = FBoxes.back().id;
  FBoxes.pop_back();
  events.Push(
      nullptr, [id](DesktopSink& sink) { sink.BoxClosed(id); }, id);
}

void TtyBoxes::Key(TKey key, TtyEventQueue& events) {
  if (FBoxes.empty()) return;
  if (key == TKey::Enter || key == TKey::Escape || key == TKey::Space) Answer(events);
}

void TtyBoxes::Mouse(const TtyMouse& mouse, TtyEventQueue& events, int cols, int rows) {
  if (FBoxes.empty() || mouse.button != TtyMouse::Button::Left) return;
  if (OkCells(Place(FBoxes.back(), cols, rows)).Contains(mouse.col, mouse.row)) Answer(events);
}

CellRect TtyBoxes::Place(const Box& box, int cols, int rows) {
  const int glyph = TextCells(Glyph(box.flags));
  int text = 0;
  for (const std::string& line : box.lines)
    text = std::max(text, TextCells(line));
  int width = std::max({text + (glyph ? glyph + 2 : 0), TextCells(box.caption) + 2, 10}) + 4;
  const int height = static_cast<int>(box.lines.size()) + 6;
  // Centred; a box wider than the screen keeps its left edge on it, as the text starts there.
  width = std::min(width, std::max(cols, 12));
  return {std::max(0, (cols - width) / 2), std::max(0, (rows - height) / 2), width, height};
}

CellRect TtyBoxes::OkCells(const CellRect& place) {
  const int width = TextCells(kOk);
  return {place.col + (place.cols - width) / 2, place.Bottom() - 2, width, 1};
}

void TtyBoxes::Draw(CellGrid& grid) const {
  for (const Box& box : FBoxes) {
    const CellRect place = Place(box, grid.Cols(), grid.Rows());
    grid.Fill(place, kFace);
    grid.Frame(place, kFace, true, place);
    const CellRect inside = place.Inset(2, 1, 2, 1);
    CellStyle title = kFace;
    title.bold = true;
    grid.Text(place.col + 2, place.row, " " + box.caption + " ", title, place.Inset(1, 0, 1, 0));
    int col = inside.col;
    if (const char* glyph = Glyph(box.flags); *glyph) {
      CellStyle icon = kFace;
      icon.bold = true;
      icon.fg = (box.flags & 0xF0) == MB_ICONSTOP          ? clRed
                : (box.flags & 0xF0) == MB_ICONINFORMATION ? clBlue
                                                           : clMaroon;
      col = grid.Text(col, inside.row + 1, glyph, icon, inside) + 2;
    }
    for (std::size_t i = 0; i < box.lines.size(); ++i)
      grid.Text(col, inside.row + 1 + static_cast<int>(i), box.lines[i], kFace, inside);
    const CellRect ok = OkCells(place);
    grid.Text(ok.col, ok.row, kOk, kButton, place);
  }
}
