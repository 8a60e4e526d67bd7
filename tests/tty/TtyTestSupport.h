#pragma once

#include "tty/CellGrid.h"
#include "tty/CellText.h"
#include "ui/Desktop.h"
#include "ui/EventQueue.h"
#include "ui/MenuItem.h"

#include <string>
#include <vector>

// What the tests of the terminal desktop share: a sink that writes down what reaches it, one
// line an event, and the text of a grid row.

// A sink that writes down what reaches it, one line an event.
class RecordingSink : public DesktopSink {
public:
  std::vector<std::string> events;

  bool Record(std::string event) {
    events.push_back(std::move(event));
    return true;
  }
  void TimerFired(TTimer&) override { events.push_back("timer"); }
  bool ControlClicked(TControl&) override { return Record("click"); }
  bool ControlInput(TControl&, const TUserInput&) override { return Record("input"); }
  bool KeyPressed(TForm&, TKey key) override { return Record(std::string("key ") + ToString(key)); }
  bool ControlFocused(TControl&) override { return Record("focus"); }
  bool MenuItemChosen(TMenuItem& item, MenuPlace) override {
    return Record("chosen " + item.Name());
  }
  void PopupDismissed(TPopupMenu&) override { events.push_back("dismissed"); }
  bool CloseRequested(TForm&) override { return Record("close"); }
  bool MinimizeRequested(TForm*) override { return Record("minimize"); }
  bool FormMoved(TForm&, int, int) override { return Record("moved"); }
  void FormPlaced(TForm&, int, int) override { events.push_back("placed"); }
  bool RestoreRequested() override { return Record("restore"); }
  bool TaskbarCloseRequested() override { return Record("taskbar close"); }
  void BoxClosed(int box) override { events.push_back("box closed " + std::to_string(box)); }
  void TrayMouseEvent(TTrayIcon&, TrayMouse event, int, int) override {
    events.push_back("tray " + std::to_string(static_cast<int>(event)));
  }
};

// What a queue hands to a sink, one line an event; the queue is empty afterwards.
inline std::vector<std::string> Delivered(EventQueue& events) {
  RecordingSink sink;
  while (!events.Empty())
    EventQueue::Deliver(events.Pop(), sink);
  return sink.events;
}

// A row of a grid as text, the right halves of full-width characters left out.
inline std::string Row(const CellGrid& grid, int row) {
  std::string out;
  for (int col = 0; col < grid.Cols(); ++col)
    if (char32_t code = grid.At(col, row).code) AppendUtf8(out, code);
  return out;
}
