/*
 * Keeps and draws the one open menu, a form's bar menu or a popup, and turns keys and presses into
 * choices posted to the event queue. ListBox derives the list's cells from SetScreen, PlaceBar and
 * the items, which Items rereads from the model each time. FItem and FTop index that list; opening
 * anything closes what was open first.
 */
#include "tty/TtyMenus.h"

#include "tty/CellText.h"
#include "ui/EventQueue.h"
#include "ui/Form.h"
#include "ui/Label.h"
#include "ui/MainMenu.h"
#include "ui/MenuItem.h"
#include "ui/PopupMenu.h"
#include "ui/WindowRules.h"

#include <algorithm>

namespace {

// The item's text at col, its accelerator letter underlined, as the other desktops show it.
void DrawCaption(CellGrid& grid, int col, int row, const std::string& caption, CellStyle style,
                 const CellRect& clip) {
  // The caption is first drawn with its marks removed. Then the first lone '&' is found, skipping
  // '&&' pairs, and the cell of the letter after it is redrawn underlined.
  grid.Text(col, row, StripAccelerator(caption), style, clip);
  for (std::size_t i = 0; i + 1 < caption.size(); ++i) {
    if (caption[i] != '&') continue;
    if (caption[i + 1] == '&') {
      ++i;
      continue;
    }
    // The column counts the cells of the stripped caption before the '&'. For "File &Open" that is
    // col + 5.
    const int at = col + TextCells(StripAccelerator(caption.substr(0, i)));
    if (at >= 0 && row >= 0 && at < grid.Cols() && row < grid.Rows() &&
        grid.At(at, row).code != 0) {
      style.underline = true;
      grid.Put(at, row, grid.At(at, row).code, style, clip);
    }
    return;
  }
}

const CellStyle kMenu{clBlack, 0xC0C0C0};
const CellStyle kHighlight{clWhite, clNavy};
const CellStyle kDisabled{clGray, 0xC0C0C0};

} // namespace

std::vector<CellRect> TtyMenus::ItemCells(const TForm& form, const CellRect& bar) {
  std::vector<CellRect> cells;
  if (!form.Menu()) return cells;
  int col = bar.col, row = bar.row;
  for (TMenuItem* item : Shown(form.Menu()->Items())) {
    const int width = TextCells(Text(*item)) + 2;
    // An item that does not fit goes to the next line, as a narrow window's menu bar wraps.
    if (col > bar.col && col + width > bar.Right()) {
      col = bar.col;
      ++row;
    }
    // An item wider than the whole bar still starts a line of its own and runs past the bar's
    // edge. For example, a 20-cell bar with three 8-cell items gives rows 0, 0, 1.
    cells.push_back({col, row, width, 1});
    col += width;
  }
  return cells;
}

// The tray line is the screen's last row. With 25 rows and a 6-row list: an item at row 3 drops to
// row 4; an item at row 20 opens upward at row 14. An item at row 2 with a 23-row list fits
// neither way and starts at max(0, 24 - 23) = 1.
int DropDownRow(int itemRow, int listRows, int screenRows) {
  const int trayLine = screenRows - 1;
  if (itemRow + 1 + listRows <= trayLine) return itemRow + 1;
  if (itemRow - listRows >= 0 && itemRow <= trayLine) return itemRow - listRows;
  return std::max(0, trayLine - listRows);
}

int TtyMenus::BarRows(const TForm& form, int cols) {
  const std::vector<CellRect> cells = ItemCells(form, {0, 0, cols, 1});
  return cells.empty() ? 0 : cells.back().row + 1;
}

std::vector<TMenuItem*> TtyMenus::Shown(const TMenuItem& parent) {
  std::vector<TMenuItem*> shown;
  for (TMenuItem* item : parent.Items())
    if (item->Visible()) shown.push_back(item);
  return shown;
}

std::string TtyMenus::Text(const TMenuItem& item) {
  return StripAccelerator(item.Caption());
}

// The highlight starts on the first choosable item of the dropped list, or on none when there is
// no such item.
void TtyMenus::OpenBar(TForm& form, int index) {
  Close();
  FBar = &form;
  FIndex = index;
  const std::vector<TMenuItem*> items = Items();
  auto first =
      std::ranges::find_if(items, [](TMenuItem* item) { return MenuItemChoosable(*item); });
  FItem = first == items.end() ? -1 : static_cast<int>(first - items.begin());
}

// A popup starts with no item highlighted. col and row are where ListBox places it before keeping
// it on the screen.
void TtyMenus::OpenPopup(TPopupMenu& menu, int col, int row) {
  Close();
  FPopup = &menu;
  FCol = col;
  FRow = row;
  FItem = -1;
}

void TtyMenus::Close() {
  FBar = nullptr;
  FPopup = nullptr;
  FItem = -1;
  FTop = 0;
}

// FTop is held so that the last page is full. For example, 10 items in a 6-row box (4 rows inside)
// give a top of at most 6.
int TtyMenus::Top(const CellRect& box, int count) const {
  return std::clamp(FTop, 0, std::max(0, count - (box.rows - 2)));
}

void TtyMenus::Reveal() {
  const int shown = ListBox().rows - 2;
  if (FItem < 0 || shown <= 0) return;
  // Moves the view as little as keeps FItem among the rows shown. With 4 rows shown, top 0 and
  // item 5, the top becomes 2.
  FTop = std::clamp(FTop, FItem - shown + 1, FItem);
}

void TtyMenus::PlaceBar(const TForm& form, CellRect bar) {
  if (&form == FBar) FBarBox = bar;
}

std::vector<TMenuItem*> TtyMenus::Items() const {
  if (FPopup) return Shown(FPopup->Items());
  if (!FBar || !FBar->Menu()) return {};
  const std::vector<TMenuItem*> top = Shown(FBar->Menu()->Items());
  if (FIndex < 0 || FIndex >= static_cast<int>(top.size())) return {};
  return Shown(*top[FIndex]);
}

CellRect TtyMenus::Focus() const {
  if (!Open() || FItem < 0) return {};
  const CellRect box = ListBox();
  const CellRect inside = box.Inset(1, 1, 1, 1);
  const int row = FItem - Top(box, static_cast<int>(Items().size()));
  if (row < 0 || row >= inside.rows) return {};
  return {inside.col, inside.row + row, inside.cols, 1};
}

CellRect TtyMenus::ListBox() const {
  const std::vector<TMenuItem*> items = Items();
  int width = 0;
  for (TMenuItem* item : items)
    width = std::max(width, TextCells(Text(*item)));
  // The list is four columns wider than its widest text. Two are for the frame, one for the check
  // mark and one for the space before the caption.
  CellRect box{FCol, FRow, width + 4, static_cast<int>(items.size()) + 2};
  // No taller than the rows above the tray line: the rest of its items scroll into view.
  box.rows = std::min(box.rows, std::max(3, FScreenRows - 1));
  if (FBar) {
    const std::vector<CellRect> cells = ItemCells(*FBar, FBarBox);
    if (FIndex < static_cast<int>(cells.size())) {
      box.col = cells[FIndex].col;
      box.row = DropDownRow(cells[FIndex].row, box.rows, FScreenRows);
    }
  } else {
    // A popup opens at the pointer and stays above the tray line.
    box.row = std::min(box.row, FScreenRows - 1 - box.rows);
  }
  // Either stays on the screen.
  box.col = std::min(box.col, FScreenCols - box.cols);
  // The lower bounds come last, so a list wider or taller than the screen still starts at column
  // or row 0.
  box.col = std::max(box.col, 0);
  box.row = std::max(box.row, 0);
  return box;
}

void TtyMenus::Step(int direction) {
  const std::vector<TMenuItem*> items = Items();
  const int count = static_cast<int>(items.size());
  for (int tried = 0, at = FItem; tried < count; ++tried) {
    // Steps round the list, wrapping at either end and skipping items that cannot be chosen. From
    // no highlight, -1 lands on the last item and +1 on the first. With 5 items at 0, -1 gives (0
    // - 1 + 5) % 5 = 4.
    at = ((at < 0 && direction < 0 ? count : at) + direction + count) % count;
    if (MenuItemChoosable(*items[at])) {
      FItem = at;
      return Reveal();
    }
  }
}

void TtyMenus::Choose(TMenuItem& item, EventQueue& events) {
  // The bar's menu closes at once; a popup is closed by the layer when it hears of the choice.
  if (FBar) Close();
  TMenuItem* chosen = &item;
  events.Push(EventQueue::MenuItemChosen{chosen});
}

void TtyMenus::Dismiss(EventQueue& events) {
  TPopupMenu* popup = FPopup;
  Close();
  // The popup is kept before Close clears it, so the dismissal names the menu that was open.
  if (popup) events.Push(EventQueue::PopupDismissed{popup});
}

void TtyMenus::Key(TKey key, EventQueue& events) {
  switch (key) {
  case TKey::Up:
  case TKey::BackTab:
    return Step(-1);
  case TKey::Down:
  case TKey::Tab:
    return Step(1);
  case TKey::Left:
  case TKey::Right:
    if (FBar && FBar->Menu()) {
      const int count = static_cast<int>(Shown(FBar->Menu()->Items()).size());
      // Left and Right drop down the neighbouring bar menu, wrapping round. Adding count - 1 steps
      // left without a negative remainder, as from 0 of 4 to 3. A popup ignores these keys.
      if (count) OpenBar(*FBar, (FIndex + (key == TKey::Left ? count - 1 : 1)) % count);
    }
    return;
  case TKey::Enter:
  case TKey::Space: {
    const std::vector<TMenuItem*> items = Items();
    if (FItem >= 0 && FItem < static_cast<int>(items.size()) && MenuItemChoosable(*items[FItem]))
      Choose(*items[FItem], events);
    return;
  }
  case TKey::Escape:
    return Dismiss(events);
  default:
    return;
  }
}

bool TtyMenus::Letter(char letter, EventQueue& events) {
  if (FBar || FPopup) {
    // Only the open list's items are matched here, against the letter AcceleratorOf finds in each
    // caption. The first choosable match is chosen.
    for (TMenuItem* item : Items())
      if (MenuItemChoosable(*item) && AcceleratorOf(item->Caption()) == letter) {
        Choose(*item, events);
        return true;
      }
  }
  return false;
}

bool TtyMenus::Mouse(const TtyMouse& mouse, EventQueue& events) {
  const CellRect box = ListBox();
  if (box.Contains(mouse.col, mouse.row)) {
    const std::vector<TMenuItem*> items = Items();
    const int count = static_cast<int>(items.size());
    // Row 0 is the first item row under the frame's top line, and the index adds the scroll
    // offset.
    const int row = mouse.row - box.row - 1;
    const int index = Top(box, count) + row;
    using B = TtyMouse::Button;
    if (mouse.button == B::WheelUp || mouse.button == B::WheelDown)
      FTop = std::clamp(Top(box, count) + (mouse.button == B::WheelUp ? -1 : 1), 0,
                        std::max(0, count - (box.rows - 2)));
    else if (mouse.button == B::Left && row >= 0 && row < box.rows - 2 && index < count &&
             MenuItemChoosable(*items[index]))
      Choose(*items[index], events);
    return true;
  }
  if (FBar) {
    const std::vector<CellRect> cells = ItemCells(*FBar, FBarBox);
    for (std::size_t i = 0; i < cells.size(); ++i)
      if (cells[i].Contains(mouse.col, mouse.row)) {
        if (static_cast<int>(i) == FIndex)
          Close();
        else
          OpenBar(*FBar, static_cast<int>(i));
        return true;
      }
    // A press elsewhere closes the bar's menu and is not taken.
    Close();
    return false;
  }
  Dismiss(events);
  return true;
}

void TtyMenus::DrawBar(CellGrid& grid, const TForm& form, CellRect bar, bool active) const {
  grid.Fill(bar, kMenu);
  if (!form.Menu()) return;
  const std::vector<TMenuItem*> items = Shown(form.Menu()->Items());
  const std::vector<CellRect> cells = ItemCells(form, bar);
  for (std::size_t i = 0; i < items.size(); ++i) {
    const bool open = active && FBar == &form && static_cast<int>(i) == FIndex;
    const CellStyle& style = open ? kHighlight : items[i]->Enabled() ? kMenu : kDisabled;
    grid.Text(cells[i].col, cells[i].row, " " + Text(*items[i]) + " ", style, bar);
    DrawCaption(grid, cells[i].col + 1, cells[i].row, items[i]->Caption(), style, bar);
  }
}

void TtyMenus::DrawList(CellGrid& grid) const {
  if (!Open()) return;
  const std::vector<TMenuItem*> items = Items();
  if (items.empty()) return;
  const CellRect box = ListBox();
  grid.Fill(box, kMenu);
  grid.Frame(box, kMenu, false, box);
  const CellRect inside = box.Inset(1, 1, 1, 1);
  const int count = static_cast<int>(items.size()), top = Top(box, count);
  // Marks on the frame where more items lie above or below.
  if (top > 0) grid.Put(box.Right() - 2, box.row, U'▲', kMenu, box);
  if (top + inside.rows < count) grid.Put(box.Right() - 2, box.Bottom() - 1, U'▼', kMenu, box);
  for (int i = top; i < std::min(count, top + inside.rows); ++i) {
    const TMenuItem& item = *items[i];
    const int row = inside.row + i - top;
    if (item.IsSeparator()) {
      for (int col = box.col; col < box.Right(); ++col)
        grid.Put(col, row,
                 col == box.col           ? U'├'
                 : col == box.Right() - 1 ? U'┤'
                                          : U'─',
                 kMenu, box);
      continue;
    }
    const CellStyle& style = i == FItem ? kHighlight : item.Enabled() ? kMenu : kDisabled;
    grid.Fill({inside.col, row, inside.cols, 1}, style);
    const char* mark = !item.Checked() ? " " : item.RadioItem() ? "•" : "✓";
    grid.Text(inside.col, row, mark, style, inside);
    grid.Text(inside.col + 1, row, " ", style, inside);
    DrawCaption(grid, inside.col + 2, row, item.Caption(), style, inside);
  }
}
