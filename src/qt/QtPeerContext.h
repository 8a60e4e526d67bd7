#pragma once

class EventQueue;
class QtFrameProbe;
class QtMenuActions;
class QtWorkArea;

// What a control's peer may use besides its model: where user input goes, the actions of the
// menu items, the frames the window manager draws, and the work area windows are placed in.
struct QtPeerContext {
  EventQueue& events;
  QtMenuActions& menus;
  QtFrameProbe& frames;
  QtWorkArea& workArea;
};
