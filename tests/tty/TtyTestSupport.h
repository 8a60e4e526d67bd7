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

  void TimerFired(TTimer&) override { events.push_back("timer"); }
  void ControlClicked(TControl&) override { events.push_back("click"); }
  void ControlInput(TControl&, const TUserInput&) override { events.push_back("input"); }
  void KeyPressed(TForm&, TKey key) override {
    events.push_back(std::string("key ") + ToString(key));
  }
  void ControlFocused(TControl&) override { events.push_back("focus"); }
  void MenuItemChosen(TMenuItem& item) override { events.push_back("chosen " + item.Name()); }
  void PopupDismissed(TPopupMenu&) override { events.push_back("dismissed"); }
  void CloseRequested(TForm&) override { events.push_back("close"); }
  void MinimizeRequested() override { events.push_back("minimize"); }
  void FormMoved(TForm&, int, int) override { events.push_back("moved"); }
  void RestoreRequested() override { events.push_back("restore"); }
  void TaskbarCloseRequested() override { events.push_back("taskbar close"); }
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
