/*
 * Tests QtEventQueue, which keeps desktop events in the order they were pushed and hands them out
 * through Pop and the static Deliver to a DesktopSink. The first test shows that a timer event
 * pushed again while its first event still waits is not queued a second time, and that the timer
 * can be queued again once its event has been taken. The second test shows that Purge drops every
 * queued event naming one object and PurgeBox drops those for one box number, while the rest keep
 * their order.
 */
#include "qt/QtEventQueue.h"
#include "ui/Form.h"

#include "ui/Button.h"
#include "ui/Timer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Names what it receives; the timers and controls here never reach a real handler.
struct NamingSink : DesktopSink {
  // Names in arrival order; the tests compare the whole vector, so both order and count matter.
  std::vector<std::string> Events;
  void TimerFired(TTimer& timer) override { Events.push_back("timer " + timer.Name()); }
  void ControlClicked(TControl& control) override { Events.push_back("click " + control.Name()); }
  void ControlInput(TControl& control, const TUserInput&) override {
    Events.push_back("input " + control.Name());
  }
  void KeyPressed(TForm& form, TKey key) override {
    Events.push_back("key " + form.Name() + " " + ToString(key));
  }
  void ControlFocused(TControl& control) override { Events.push_back("focus " + control.Name()); }
  void MenuItemChosen(TMenuItem&) override {}
  void PopupDismissed(TPopupMenu&) override {}
  void CloseRequested(TForm&) override {}
  void MinimizeRequested() override { Events.push_back("minimize"); }
  void FormMoved(TForm&, int, int) override {}
  void RestoreRequested() override {}
  void TaskbarCloseRequested() override {}
  void BoxClosed(int box) override { Events.push_back("box " + std::to_string(box)); }
  void TrayMouseEvent(TTrayIcon&, TrayMouse, int, int) override {}
};

// Pops until the queue is empty, each event through a fresh sink, so the result holds only what
// this call delivered and the next push starts on an empty queue.
std::vector<std::string> DeliverAll(QtEventQueue& queue) {
  NamingSink sink;
  while (!queue.Empty())
    QtEventQueue::Deliver(queue.Pop(), sink);
  return sink.Events;
}

TEST(QtEventQueueTest, TimerIsQueuedOnceUntilItsEventIsTaken) {
  TTimer fast(nullptr), slow(nullptr);
  fast.SetName("fast");
  slow.SetName("slow");
  QtEventQueue queue;
  queue.Push(QtEventQueue::TimerFired{&fast});
  queue.Push(QtEventQueue::TimerFired{&slow});
  // A duplicate of the first push, made while that event still waits: it is dropped, and "fast"
  // keeps its place ahead of "slow".
  queue.Push(QtEventQueue::TimerFired{&fast});
  queue.Push(QtEventQueue::MinimizeRequested{});
  EXPECT_EQ(DeliverAll(queue), (std::vector<std::string>{"timer fast", "timer slow", "minimize"}));

  // The earlier DeliverAll took the fast timer's event, so this push is accepted again.
  queue.Push(QtEventQueue::TimerFired{&fast});
  EXPECT_EQ(DeliverAll(queue), std::vector<std::string>{"timer fast"}) << "taken, then due again";
}

TEST(QtEventQueueTest, PurgeDropsOnlyTheEventsAboutThatObject) {
  TTimer timer(nullptr);
  timer.SetName("timer");
  TButton gone(nullptr), kept(nullptr);
  gone.SetName("gone");
  kept.SetName("kept");
  QtEventQueue queue;
  queue.Push(QtEventQueue::ControlClicked{&gone});
  queue.Push(QtEventQueue::TimerFired{&timer});
  queue.Push(QtEventQueue::ControlInput{&gone, TUserInput::Text("x")});
  queue.Push(QtEventQueue::ControlClicked{&kept});
  queue.Push(QtEventQueue::ControlFocused{&gone});
  queue.Push(QtEventQueue::ControlInput{&kept, TUserInput::Step(1)});
  queue.Push(QtEventQueue::BoxClosed{3});
  queue.Push(QtEventQueue::BoxClosed{4});
  // Of the eight events, Purge(&gone) removes three (click, input, focus) and Purge(&timer) and
  // PurgeBox(3) remove one each, leaving three in their pushed order.
  queue.Purge(&gone);
  queue.Purge(&timer);
  queue.PurgeBox(3);
  EXPECT_EQ(DeliverAll(queue), (std::vector<std::string>{"click kept", "input kept", "box 4"}));

  // A purged timer is not held back as if it were still waiting.
  queue.Push(QtEventQueue::TimerFired{&timer});
  EXPECT_EQ(DeliverAll(queue), std::vector<std::string>{"timer timer"});
}

} // namespace
