// The queue between a desktop's callbacks and the sink: order kept, a waiting timer queued once,
// the events of an object or a box that goes away dropped with it.

#include "ui/EventQueue.h"

#include "ui/Button.h"
#include "ui/Form.h"
#include "ui/Timer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Names what it receives; the timers and controls here never reach a real handler.
struct NamingSink : DesktopSink {
  // Each sink callback that records appends here, so the vector shows the order in which Deliver
  // handed events over.
  std::vector<std::string> Events;
  // Appends the event's name and returns true, so every handler routed through it reports its
  // event as taken.
  bool Named(std::string event) {
    Events.push_back(std::move(event));
    return true;
  }
  void TimerFired(TTimer& timer) override { Events.push_back("timer " + timer.Name()); }
  bool ControlClicked(TControl& control) override { return Named("click " + control.Name()); }
  bool ControlInput(TControl& control, const TUserInput&) override {
    return Named("input " + control.Name());
  }
  bool KeyPressed(TForm& form, TKey key) override {
    return Named("key " + form.Name() + " " + ToString(key));
  }
  bool ControlFocused(TControl& control) override { return Named("focus " + control.Name()); }
  // The handlers from here down to TrayMouseEvent, except CloseRequested, MinimizeRequested and
  // BoxClosed, record nothing, so events of those kinds leave no entry in Events.
  bool MenuItemChosen(TMenuItem&, MenuPlace) override { return true; }
  void PopupDismissed(TPopupMenu&) override {}
  bool CloseRequested(TForm& form) override { return Named("close " + form.Name()); }
  bool MinimizeRequested(TForm*) override { return Named("minimize"); }
  bool FormMoved(TForm&, int, int) override { return true; }
  void FormPlaced(TForm&, int, int) override {}
  bool RestoreRequested() override { return true; }
  bool TaskbarCloseRequested() override { return true; }
  void BoxClosed(int box) override { Events.push_back("box " + std::to_string(box)); }
  void TrayMouseEvent(TTrayIcon&, TrayMouse, int, int) override {}
};

// Pops until the queue is empty and delivers each event to a fresh sink, so the next step of a
// test starts with an empty queue and an empty record.
std::vector<std::string> DeliverAll(EventQueue& queue) {
  NamingSink sink;
  while (!queue.Empty())
    EventQueue::Deliver(queue.Pop(), sink);
  return sink.Events;
}

// The second push of fast comes while its first event still waits, so it is merged. Fast keeps its
// first place, and the result is fast, slow, minimize rather than fast, slow, fast, minimize.
TEST(EventQueueTest, TimerIsQueuedOnceUntilItsEventIsTaken) {
  TTimer fast(nullptr), slow(nullptr);
  fast.SetName("fast");
  slow.SetName("slow");
  EventQueue queue;
  queue.Push(EventQueue::TimerFired{&fast});
  queue.Push(EventQueue::TimerFired{&slow});
  queue.Push(EventQueue::TimerFired{&fast});
  queue.Push(EventQueue::MinimizeRequested{});
  EXPECT_EQ(DeliverAll(queue), (std::vector<std::string>{"timer fast", "timer slow", "minimize"}));

  // Once the waiting event has been delivered, the same timer can be queued again.
  queue.Push(EventQueue::TimerFired{&fast});
  EXPECT_EQ(DeliverAll(queue), std::vector<std::string>{"timer fast"}) << "taken, then due again";
}

// Purge(&gone) drops the click, input and focus events about gone. Purge(&window) drops the
// minimize, typing and close events that name the window. PurgeBox(3) drops box 3 and keeps box 4.
TEST(EventQueueTest, PurgeDropsOnlyTheEventsAboutThatObject) {
  TTimer timer(nullptr);
  timer.SetName("timer");
  TButton gone(nullptr), kept(nullptr);
  gone.SetName("gone");
  kept.SetName("kept");
  TForm window(nullptr);
  window.SetName("window");
  // The window is visible and has field as its active control, so its typing event would have had
  // a target had it not been purged.
  window.SetVisible(true);
  auto* field = new TButton(&window);
  field->SetName("field");
  field->SetParent(&window);
  window.SetActiveControl(field);
  EventQueue queue;
  queue.Push(EventQueue::ControlClicked{&gone});
  queue.Push(EventQueue::TimerFired{&timer});
  queue.Push(EventQueue::ControlInput{&gone, TUserInput::Text("x")});
  queue.Push(EventQueue::ControlClicked{&kept});
  queue.Push(EventQueue::ControlFocused{&gone});
  queue.Push(EventQueue::ControlInput{&kept, TUserInput::Step(1)});
  queue.Push(EventQueue::BoxClosed{3});
  queue.Push(EventQueue::BoxClosed{4});
  queue.Push(EventQueue::MinimizeRequested{&window});
  queue.Push(EventQueue::FocusInput{&window, TUserInput::Type("a")});
  queue.Push(EventQueue::CloseRequested{&window});
  // This minimize names no window, so the window's purge keeps it and it arrives as "minimize".
  queue.Push(EventQueue::MinimizeRequested{});
  queue.Purge(&gone);
  queue.Purge(&timer);
  queue.Purge(&window);
  queue.PurgeBox(3);
  EXPECT_EQ(DeliverAll(queue),
            (std::vector<std::string>{"click kept", "input kept", "box 4", "minimize"}));

  // A purged timer is not held back as if it were still waiting.
  queue.Push(EventQueue::TimerFired{&timer});
  // Had the purge left the timer marked as waiting, this push would have been merged away and
  // nothing would have arrived.
  EXPECT_EQ(DeliverAll(queue), std::vector<std::string>{"timer timer"});
}

// The typing event names the window, not a control. The target is looked up at delivery: it was
// pushed while first was active and arrives at second.
TEST(EventQueueTest, TypingGoesToTheControlFocusedWhenItIsDelivered) {
  TForm window(nullptr);
  auto* first = new TButton(&window);
  auto* second = new TButton(&window);
  first->SetName("first");
  second->SetName("second");
  first->SetParent(&window);
  second->SetParent(&window);
  window.SetVisible(true);
  window.SetActiveControl(first);
  EventQueue queue;
  queue.Push(EventQueue::FocusInput{&window, TUserInput::Type("a")});
  window.SetActiveControl(second);
  EXPECT_EQ(DeliverAll(queue), std::vector<std::string>{"input second"});

  // A window without a control that takes the focus drops it.
  second->SetVisible(false);
  // The active control is now hidden, so the typing is dropped rather than passed to first, which
  // is still visible.
  queue.Push(EventQueue::FocusInput{&window, TUserInput::Type("b")});
  EXPECT_EQ(DeliverAll(queue), std::vector<std::string>{});
}

} // namespace
