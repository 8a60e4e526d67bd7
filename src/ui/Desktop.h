#pragma once

#include "ui/Input.h"
#include "ui/Types.h"

#include <string>

class TControl;
class TForm;
class TMenuItem;
class TMenu;
class TPopupMenu;
class TTimer;
class TTrayIcon;
struct TFont;

// What changed on a control, a form or a menu item; the desktop reads the new value from it.
enum class Change {
  Created,   // the peer is made now, from the complete current state (children included)
  Destroyed, // the object is going away; use the pointer as a key only
  Bounds,    // Left, Top, Width, Height (of a form: position and client size)
  Visible,
  Enabled,
  Caption,
  Font,
  Cursor,
  Color,    // a control's Color, a gauge's ForeColor
  Value,    // the control's value: a gauge's Progress, a position and its range, a check
            // state, an item index, an edit's text, a page control's active page
  Items,    // a list's items or a memo's lines; a menu item's children (one was added)
  Options,  // settings of a control kind that change how it looks or acts (alignment, bevel,
            // read-only, scroll bars, tick marks, steps, push-button look)
  Focus,    // a form's ActiveControl
  Style,    // a form's FormStyle, BorderStyle or BorderIcons, or its topmost state
  Checked,  // a menu item's check mark or radio mark
  Menu,     // a form's menu bar was attached or detached
  Activate, // bring a shown window to the front and give it the focus
};

// The frame a window system puts around a form's client area, in pixels.
struct FrameExtents {
  int left = 0, top = 0, right = 0, bottom = 0;
};

// Where a menu choice was made: in a menu on the screen (a menu bar, the popup menu that is
// open), or in the tray icon's menu a desktop hands to a tray host while the program is in the
// tray.
enum class MenuPlace { Shown, TrayHost };

// Where a window system's user input and timer messages go: the application object.
// The desktop calls these only from within WaitAndDispatch, one event per call.
//
// A user's request comes raw, as the user made it: the desktop does not ask whether it may
// happen. The application judges it by the rules every desktop shares (WindowRules.h) and acts,
// returning true, or drops it, returning false (the headless desktop traces that as
// `dropped WHAT`).
class DesktopSink {
public:
  virtual ~DesktopSink() = default;
  // A timer's period has passed.
  virtual void TimerFired(TTimer& timer) = 0;
  // The user pressed a push button, or clicked a control.
  virtual bool ControlClicked(TControl& control) = 0;
  // The user gave a control input (typed, moved, selected, stepped); the control's class
  // interprets it. The control takes the focus first when it can.
  virtual bool ControlInput(TControl& control, const TUserInput& input) = 0;
  // The user pressed a key in a window; the focused control sees it first, then the window
  // (Enter for the default button, Escape for the cancel button, Tab for the next control).
  virtual bool KeyPressed(TForm& form, TKey key) = 0;
  // The user moved the focus to a control (by the mouse, or the desktop's own traversal).
  virtual bool ControlFocused(TControl& control) = 0;
  // The user chose a menu item.
  virtual bool MenuItemChosen(TMenuItem& item, MenuPlace place) = 0;
  // An open popup menu closed without a choice.
  virtual void PopupDismissed(TPopupMenu& menu) = 0;
  // The user asked a window to close (close box, system menu, Alt+F4).
  virtual bool CloseRequested(TForm& form) = 0;
  // The user minimised a window (minimise box, system menu), or the taskbar entry (form null).
  virtual bool MinimizeRequested(TForm* form) = 0;
  // The user moved a window by its caption; its outer corner is to be at left, top.
  virtual bool FormMoved(TForm& form, int left, int top) = 0;
  // The window stands elsewhere now, and not by a request to judge: the work area changed
  // under it, or the window manager reports where it put it. The model follows.
  virtual void FormPlaced(TForm& form, int left, int top) = 0;
  // The user restored the taskbar entry.
  virtual bool RestoreRequested() = 0;
  // The taskbar entry's Close command.
  virtual bool TaskbarCloseRequested() = 0;
  // A message box was closed by its OK button.
  virtual void BoxClosed(int box) = 0;
  // Mouse on the tray icon; x, y are the screen position of the pointer.
  enum class TrayMouse { LeftDown, LeftUp, RightDown, RightUp, LeftDouble, RightDouble, Move };
  virtual void TrayMouseEvent(TTrayIcon& icon, TrayMouse event, int x, int y) = 0;
};

// The one interface through which the windowing layer reaches a screen.
class Desktop {
public:
  virtual ~Desktop() = default;

  // Where input and timers are delivered.
  virtual void SetSink(DesktopSink* sink) = 0;

  // Waits for the next event and delivers it to the sink; returns after one event.
  // Throws SessionEnd when the desktop session has ended.
  virtual void WaitAndDispatch() = 0;

  // A form, control or menu item changed (see Change); only objects with a peer are reported.
  virtual void ControlChanged(TControl& control, Change what) = 0;
  virtual void MenuItemChanged(TMenuItem& item, Change what) = 0;

  // The frame around a form's client area for its border style and menu bar.
  virtual FrameExtents FrameOf(const TForm& form) = 0;
  // The size of a text in a font, for labels that size themselves.
  virtual int TextWidth(const TFont& font, const std::string& text) = 0;
  virtual int TextHeight(const TFont& font) = 0;

  // Opens a popup menu at the screen position; it stays open until an item is chosen or the
  // user dismisses it (both reported to the sink), or ClosePopup.
  virtual void OpenPopup(TPopupMenu& menu, int x, int y) = 0;
  virtual void ClosePopup(TPopupMenu& menu) = 0;

  // Starts or restarts a timer with its interval; the first period counts from now.
  virtual void StartTimer(TTimer& timer) = 0;
  virtual void StopTimer(TTimer& timer) = 0;

  // Opens a message box with one OK button; returns an id that BoxClosed reports.
  virtual int OpenBox(const std::string& text, const std::string& caption, unsigned flags) = 0;
  // Closes a box that is still open (the program is ending).
  virtual void CloseBox(int box) = 0;

  // The tray icon: add (false when refused), modify (tip or icon changed), delete.
  virtual bool TrayAdd(TTrayIcon& icon) = 0;
  virtual void TrayModify(TTrayIcon& icon) = 0;
  virtual void TrayDelete(TTrayIcon& icon) = 0;

  // Shows or hides the program's taskbar entry.
  virtual void TaskbarEntry(bool shown, const std::string& title) = 0;

  // The screen that windows are placed on, in pixels: the work area (the primary screen less
  // what panels reserve, whose top-left corner the forms' Left and Top count from), which is
  // the whole screen where nothing is reserved.
  virtual int ScreenWidth() = 0;
  virtual int ScreenHeight() = 0;

  // Hands a link to the system's opener.
  virtual void OpenLink(const std::string& target) = 0;
};
