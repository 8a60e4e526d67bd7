/*
 * Holds the events the desktop reports until its loop takes them, and hands each to a DesktopSink.
 * Push appends in arrival order but keeps at most one waiting TimerFired per timer, marked in
 * FWaitingTimers; Pop takes the oldest and clears that mark. Purge, PurgeMenuItem and PurgeBox
 * drop the events naming something that goes away. Deliver dereferences the stored pointers as
 * they are, so an event left for an object that is gone would reach the sink with a dangling
 * pointer.
 */
#include "ui/EventQueue.h"

#include "ui/Form.h"
#include "ui/MenuItem.h"
#include "ui/PopupMenu.h"
#include "ui/Timer.h"
#include "ui/TrayIcon.h"

#include <algorithm>

namespace {

// Lets std::visit take one lambda per alternative; the deduction guide lets Overloaded{...} be
// built without naming the lambda types.
template <class... F> struct Overloaded : F... { using F::operator()...; };
template <class... F> Overloaded(F...) -> Overloaded<F...>;

// The object an event is about, or nullptr.
const TObject* Subject(const EventQueue::Event& event) {
  using Q = EventQueue;
  // Each alternative maps to the pointer it carries; BoxClosed carries only a number, so it never
  // matches an object in Purge.
  return std::visit(Overloaded{
                        [](const Q::TimerFired& e) -> const TObject* { return e.timer; },
                        [](const Q::ControlClicked& e) -> const TObject* { return e.control; },
                        [](const Q::ControlInput& e) -> const TObject* { return e.control; },
                        [](const Q::FocusInput& e) -> const TObject* { return e.form; },
                        [](const Q::KeyPressed& e) -> const TObject* { return e.form; },
                        [](const Q::ControlFocused& e) -> const TObject* { return e.control; },
                        [](const Q::MenuItemChosen& e) -> const TObject* { return e.item; },
                        [](const Q::PopupDismissed& e) -> const TObject* { return e.menu; },
                        [](const Q::CloseRequested& e) -> const TObject* { return e.form; },
                        [](const Q::MinimizeRequested& e) -> const TObject* { return e.form; },
                        [](const Q::FormMoved& e) -> const TObject* { return e.form; },
                        [](const Q::FormPlaced& e) -> const TObject* { return e.form; },
                        [](const Q::TrayMouseEvent& e) -> const TObject* { return e.icon; },
                        [](const Q::BoxClosed&) -> const TObject* { return nullptr; },
                    },
                    event);
}

} // namespace

void EventQueue::Push(const Event& event) {
  if (auto* fired = std::get_if<TimerFired>(&event))
    if (!FWaitingTimers.insert(fired->timer).second) return;
  FEvents.push_back(event);
}

EventQueue::Event EventQueue::Pop() {
  Event event = FEvents.front();
  FEvents.pop_front();
  // Clearing the mark here lets the timer's next firing be queued again, even before this one has
  // been delivered.
  if (auto* fired = std::get_if<TimerFired>(&event)) FWaitingTimers.erase(fired->timer);
  return event;
}

void EventQueue::Purge(const TObject* object) {
  std::erase_if(FEvents, [&](const Event& event) { return Subject(event) == object; });
  // The mark goes too: otherwise a later timer at the same address would have its firings dropped
  // as already waiting.
  std::erase_if(FWaitingTimers,
                [&](const TTimer* timer) { return static_cast<const TObject*>(timer) == object; });
}

void EventQueue::PurgeMenuItem(const TMenuItem& item) {
  // Children first, then the item itself, so the whole subtree is purged.
  for (const TMenuItem* child : item.Items())
    PurgeMenuItem(*child);
  Purge(&item);
}

void EventQueue::PurgeBox(int box) {
  // Boxes are known by number, not by object, so Purge cannot reach their events.
  std::erase_if(FEvents, [&](const Event& event) {
    auto* closed = std::get_if<BoxClosed>(&event);
    return closed && closed->box == box;
  });
}

bool EventQueue::Deliver(const Event& event, DesktopSink& sink) {
  return std::visit(
      Overloaded{
          [&](const TimerFired& e) { return sink.TimerFired(*e.timer), true; },
          [&](const ControlClicked& e) { return sink.ControlClicked(*e.control); },
          [&](const ControlInput& e) { return sink.ControlInput(*e.control, e.input); },
          [&](const FocusInput& e) {
            // The focus is looked up now, not when the event was pushed; with no focused control,
            // or one that cannot take the focus, the input is reported as not delivered.
            TControl* focus = e.form->ActiveControl();
            return focus && focus->CanFocus() && sink.ControlInput(*focus, e.input);
          },
          [&](const KeyPressed& e) { return sink.KeyPressed(*e.form, e.key); },
          [&](const ControlFocused& e) { return sink.ControlFocused(*e.control); },
          [&](const MenuItemChosen& e) { return sink.MenuItemChosen(*e.item, e.place); },
          [&](const PopupDismissed& e) { return sink.PopupDismissed(*e.menu), true; },
          [&](const CloseRequested& e) { return sink.CloseRequested(*e.form); },
          [&](const MinimizeRequested& e) { return sink.MinimizeRequested(e.form); },
          [&](const FormMoved& e) { return sink.FormMoved(*e.form, e.left, e.top); },
          [&](const FormPlaced& e) { return sink.FormPlaced(*e.form, e.left, e.top), true; },
          [&](const BoxClosed& e) { return sink.BoxClosed(e.box), true; },
          [&](const TrayMouseEvent& e) {
            return sink.TrayMouseEvent(*e.icon, e.mouse, e.x, e.y), true;
          },
      },
      event);
}
