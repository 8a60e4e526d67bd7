#pragma once

#include "ui/Desktop.h"

#include <deque>
#include <unordered_set>
#include <variant>

class TObject;

// The user's input and the timers' periods, in the order they happened, waiting for
// WaitAndDispatch to hand them to the sink one at a time. A desktop's callbacks only push here;
// the sink sees an event only when the desktop's own loop pops it, because the handlers open
// nested loops and may throw, which must never happen inside a window system's callback.
class EventQueue {
public:
  struct TimerFired {
    TTimer* timer;
  };
  struct ControlClicked {
    TControl* control;
  };
  struct ControlInput {
    TControl* control;
    TUserInput input;
  };
  // Typing into a window: for the control that has the focus when it is delivered, as the
  // keys before it may have moved the focus.
  struct FocusInput {
    TForm* form;
    TUserInput input;
  };
  struct KeyPressed {
    TForm* form;
    TKey key;
  };
  struct ControlFocused {
    TControl* control;
  };
  struct MenuItemChosen {
    TMenuItem* item;
    MenuPlace place = MenuPlace::Shown;
  };
  struct PopupDismissed {
    TPopupMenu* menu;
  };
  struct CloseRequested {
    TForm* form;
  };
  // The window whose box asked, when it is known, goes with it: it is not minimised for a
  // window that is gone.
  struct MinimizeRequested {
    TForm* form = nullptr;
  };
  // Moved by the user (judged), or placed by the desktop or the window manager (not).
  struct FormMoved {
    TForm* form;
    int left, top;
  };
  struct FormPlaced {
    TForm* form;
    int left, top;
  };
  struct BoxClosed {
    int box;
  };
  struct TrayMouseEvent {
    TTrayIcon* icon;
    DesktopSink::TrayMouse mouse;
    int x, y;
  };
  using Event = std::variant<TimerFired, ControlClicked, ControlInput, FocusInput, KeyPressed,
                             ControlFocused, MenuItemChosen, PopupDismissed, CloseRequested,
                             MinimizeRequested, FormMoved, FormPlaced, BoxClosed, TrayMouseEvent>;

  // A timer that is already waiting in the queue is not queued again, as timer messages
  // coalesce.
  void Push(const Event& event);
  bool Empty() const { return FEvents.empty(); }
  // The oldest event, taken out; the queue must not be empty.
  Event Pop();
  // Drops the events about an object that is going away.
  void Purge(const TObject* object);
  void PurgeBox(int box);
  // Drops the choices of a menu item that is going away and of the items below it.
  void PurgeMenuItem(const TMenuItem& item);

  // Hands one event to the sink; false when the sink dropped it as a request the user could
  // not make then.
  static bool Deliver(const Event& event, DesktopSink& sink);

private:
  std::deque<Event> FEvents;
  std::unordered_set<const TTimer*> FWaitingTimers;
};
