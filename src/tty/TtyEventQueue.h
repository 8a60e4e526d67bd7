#pragma once

#include "ui/Desktop.h"

#include <deque>
#include <functional>

class TTimer;

// The user's input and the timers' periods, waiting for WaitAndDispatch to hand them to the
// sink one at a time. Each event names what it is about, so that events about an object that
// goes away are dropped with it.
class TtyEventQueue {
public:
  using Delivery = std::function<void(DesktopSink&)>;
  void Push(const void* subject, Delivery deliver, int box = 0);
  // A timer already waiting is not queued again.
  void PushTimer(TTimer& timer);
  bool Empty() const { return FEvents.empty(); }
  // Hands the oldest event to the sink.
  void DeliverOne(DesktopSink* sink);
  void Purge(const void* subject);
  void PurgeBox(int box);

private:
  struct Event {
    const void* subject;
    int box;
    bool timer;
    Delivery deliver;
  };
  std::deque<Event> FEvents;
};
