#pragma once

#include "tty/CellGrid.h"
#include "tty/TtyTerminal.h"
#include "ui/Input.h"

#include <string>
#include <vector>

class TForm;
class TMenuItem;
class TPopupMenu;
class EventQueue;

// The first row of a menu bar item's list: below the item, or above it when the window sits so
// low that the list would reach the tray line (the main window's place by default), or else as
// high as keeps it on the screen.
int DropDownRow(int itemRow, int listRows, int screenRows);

// The menu that is open, if any: a window's menu bar with one of its menus dropped down, or a
// popup menu at a place on the screen. It holds which item is highlighted; the items
// themselves are read from the model at each use, so a menu that changes while open (the tray
// menu's readings) shows its new items.
class TtyMenus {
public:
  bool Open() const { return FBar || FPopup; }
  TForm* BarForm() const { return FBar; }
  TPopupMenu* Popup() const { return FPopup; }
  int BarIndex() const { return FIndex; }

  // Drops down top item `index` of the form's menu bar.
  void OpenBar(TForm& form, int index);
  void OpenPopup(TPopupMenu& menu, int col, int row);
  // Closes without a word to the sink.
  void Close();

  // A key while a menu is open: arrows move, Enter chooses, Escape closes (a popup's closing is
  // reported as dismissed). Every key is taken.
  void Key(TKey key, EventQueue& events);
  // Alt with a letter: the bar's menu with that underlined letter, or within an open list the
  // item with it. False when no item has the letter.
  bool Letter(char letter, EventQueue& events);
  // A mouse press: an item of the open list is chosen, another bar item drops down, a press
  // elsewhere closes. True when the press was the menu's to take (a press elsewhere that only
  // closed the bar's menu is not).
  bool Mouse(const TtyMouse& mouse, EventQueue& events);

  // The bar of a form drawn in its row (box: the bar's cells), the open item highlighted.
  void DrawBar(CellGrid& grid, const TForm& form, CellRect bar, bool active) const;
  // The open list, drawn last so that it lies over every window.
  void DrawList(CellGrid& grid) const;

  // The screen's size, to keep a list on it.
  void SetScreen(int cols, int rows) {
    FScreenCols = cols;
    FScreenRows = rows;
  }
  // Where the bar of a form lies: the desktop tells it before each drawing and pressing.
  void PlaceBar(const TForm& form, CellRect bar);

  // The cells of a form's bar items in the bar's box, wrapped onto more lines where the bar
  // is too narrow; and how many lines a bar of that width takes.
  static std::vector<CellRect> ItemCells(const TForm& form, const CellRect& bar);
  static int BarRows(const TForm& form, int cols);
  // The top items of a bar and the items of a list that a user can see.
  static std::vector<TMenuItem*> Shown(const TMenuItem& parent);
  // An item's text with its accelerator mark taken out, and the underlined letter.
  static std::string Text(const TMenuItem& item);
  // The highlighted item's row in the open list, where the cursor stands (empty when none is).
  CellRect Focus() const;

private:
  // The items of the open list.
  std::vector<TMenuItem*> Items() const;
  // The list's cells on the screen.
  CellRect ListBox() const;
  void Choose(TMenuItem& item, EventQueue& events);
  void Dismiss(EventQueue& events);
  void Step(int direction);
  // A list taller than the screen shows a part of its items: the first one shown, and the
  // highlighted item brought into view.
  int Top(const CellRect& box, int count) const;
  void Reveal();

  TForm* FBar = nullptr;
  CellRect FBarBox;
  TPopupMenu* FPopup = nullptr;
  int FCol = 0, FRow = 0;
  int FIndex = 0; // the bar's open item
  int FItem = -1; // the highlighted item of the list, -1 for none
  int FTop = 0;   // the first item shown of a list taller than the screen
  int FScreenRows = 0, FScreenCols = 0;
};
