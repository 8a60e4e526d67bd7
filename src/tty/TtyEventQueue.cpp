/*
 * Events wait in arrival order and leave from the front, one per DeliverOne. Each keeps its
 * subject and box, which Purge and PurgeBox match to drop every waiting event tied to them.
 */
#include "tty/TtyEventQueue.h"

#include "ui/Timer.h"

#include <algorithm>

void TtyEventQueue::Push(const void* subject, Delivery deliver, int box) {
  FEvents.push_back({subject, box, false, std::move(deliver)});
}

void TtyEventQueue::PushTimer(TTimer& timer) {
  if (std::ranges::any_of(FEvents, [&](const Event& e) { return e.timer && e.subject == &timer; }))
    return;
  FEvents.push_back({&timer, 0, true, [&timer](DesktopSink& sink) { sink.TimerFired(timer); }});
}

void TtyEventQueue::DeliverOne(DesktopSink* sink) {
  if (FEvents.empty()) return;
  // The event is moved out and popped before delivery, so a delivery that pushes or purges only
  // meets the events left behind.
  Event event = std::move(FEvents.front());
  FEvents.pop_front();
  if (sink) event.deliver(*sink);
}

void TtyEventQueue::Purge(const void* subject) {
  std::erase_if(FEvents, [&](const Event& e) { return e.subject == subject; });
}

void TtyEventQueue::PurgeBox(int box) {
  std::erase_if(FEvents, [&](const Event& e) { return e.box == box; });
}
