/*
 * Implements the desktop without a screen, for scenarios and tests. User actions arrive through
 * the User methods and go to the sink, and whatever the sink refuses is traced as dropped. Loops
 * call WaitAndDispatch, which either takes the next scripted action from the input or, during a
 * wait, fires one due timer on the virtual clock. Shown and hidden forms, boxes, popup menus, and
 * tray and taskbar changes become trace lines stamped with virtual time, and are also kept in
 * fields that tests read back.
 */
#include "headless/HeadlessDesktop.h"

#include "base/Exception.h"
#include "base/Utf8.h"
#include "ui/Form.h"
#include "ui/MainMenu.h"
#include "ui/MenuItem.h"
#include "ui/PopupMenu.h"
#include "ui/Timer.h"
#include "ui/TrayIcon.h"

#include <algorithm>
#include <cstdio>

std::string Quoted(const std::string& text) {
  std::string out = "\"";
  for (char c : text) {
    if (c == '"' || c == '\\') out += '\\';
    out += c;
  }
  return out + "\"";
}

HeadlessDesktop::HeadlessDesktop(std::ostream* trace) : FTrace(trace) {}

void HeadlessDesktop::SetScreen(int width, int height) {
  FScreenWidth = width;
  FScreenHeight = height;
}

void HeadlessDesktop::Trace(const std::string& event) {
  if (FTrace) *FTrace << Now() << ' ' << event << std::endl;
}

void HeadlessDesktop::Dropped(const std::string& what) {
  Trace("dropped " + what);
}

// Outside a wait, one call hands control to the input for one scripted action, which may start a
// wait. During a wait each call fires at most one timer: with a 100 ms timer and UserWait(250)
// from time 0, calls fire at 100 and 200, and the third moves the clock to 250 and ends the wait
// without dispatching.
void HeadlessDesktop::WaitAndDispatch() {
  if (!FWaiting) {
    if (!FInput) throw SessionEnd();
    FInput->Next(*this);
    return;
  }
  std::optional<VirtualClock::TimerId> next = FClock.NextDue(FWaitUntil);
  if (!next) {
    FWaiting = false;
    return;
  }
  // StopTimer removes an id from FTimers and from the clock together, so the id returned here is
  // present in FTimers.
  if (FSink) FSink->TimerFired(*FTimers.at(*next));
}

void HeadlessDesktop::UserWait(std::int64_t ms) {
  FWaiting = true;
  FWaitUntil = Now() + ms;
}

void HeadlessDesktop::ControlChanged(TControl& control, Change what) {
  // Every change is counted, whether or not it comes from a form and whether or not it is traced.
  ++FChangeCount;
  auto* form = dynamic_cast<TForm*>(&control);
  if (!form || (what != Change::Visible && what != Change::Created)) return;
  // A form created hidden prints nothing; only a form created visible, or a Visible change, gives
  // a show or hide line.
  if (what == Change::Created && !form->Visible()) return;
  if (form->Visible())
    Trace("show " + form->Name() + (form->Modal() ? " modal" : ""));
  else
    Trace("hide " + form->Name());
}

void HeadlessDesktop::MenuItemChanged(TMenuItem&, Change) {
  ++FChangeCount;
}

FrameExtents HeadlessDesktop::FrameOf(const TForm& form) {
  // The classic metrics: a 3-pixel fixed frame (4 when sizeable), an 18-pixel caption and a
  // 19-pixel menu bar.
  FrameExtents frame;
  int border = 0;
  switch (form.BorderStyle()) {
  case TBorderStyle::bsNone:
    return frame;
  case TBorderStyle::bsSingle:
  case TBorderStyle::bsDialog:
    border = 3;
    break;
  case TBorderStyle::bsSizeable:
    border = 4;
    break;
  }
  frame.left = frame.right = frame.bottom = border;
  frame.top = border + 18;
  // A sizeable form with a non-empty menu gets 4 on the left, right and bottom, and 4 + 18 + 19 =
  // 41 on top; a menu without items adds nothing.
  if (form.Menu() && !form.Menu()->Items().Items().empty()) frame.top += 19;
  return frame;
}

int HeadlessDesktop::TextWidth(const TFont& font, const std::string& text) {
  // A fixed metric: a full-width character is 9/10 of the height, a half-width one half of it.
  int half = 0, full = 0;
  for (char32_t code : DecodeUtf8(text))
    (code < 0x80 || (code >= 0xFF61 && code <= 0xFF9F) ? half : full) += 1;
  // With height 20, "ab" plus one full-width character gives 2 * 20 / 2 + 1 * 20 * 9 / 10 = 38;
  // code points U+FF61 to U+FF9F count as half-width, like ASCII.
  return half * font.Height / 2 + full * font.Height * 9 / 10;
}

int HeadlessDesktop::TextHeight(const TFont& font) {
  return font.Height;
}

void HeadlessDesktop::OpenPopup(TPopupMenu& menu, int, int) {
  FPopup = &menu;
  Trace("menu open " + menu.Name());
}

void HeadlessDesktop::ClosePopup(TPopupMenu& menu) {
  // Any menu other than the open one is ignored, so closing a stale menu leaves the current one
  // open.
  if (FPopup != &menu) return;
  FPopup = nullptr;
  Trace("menu closed");
}

void HeadlessDesktop::DismissPopup() {
  if (!FPopup) return;
  TPopupMenu* menu = FPopup;
  ClosePopup(*menu);
  // The popup is cleared before the sink hears of it.
  if (FSink) FSink->PopupDismissed(*menu);
}

void HeadlessDesktop::StartTimer(TTimer& timer) {
  // The serial numbers the timers in creation order: at a shared moment they fire that way.
  FTimers[timer.Serial()] = &timer;
  FClock.Start(timer.Serial(), timer.Interval());
}

void HeadlessDesktop::StopTimer(TTimer& timer) {
  FTimers.erase(timer.Serial());
  FClock.Stop(timer.Serial());
}

int HeadlessDesktop::OpenBox(const std::string& text, const std::string& caption, unsigned flags) {
  char hex[8];
  std::snprintf(hex, sizeof hex, "0x%04X", flags);
  Trace("box " + Quoted(caption) + " " + Quoted(text) + " " + hex);
  FBoxes.push_back({FNextBox, text, caption, flags});
  // Box ids start at 1 and are never reused.
  return FNextBox++;
}

void HeadlessDesktop::CloseBox(int box) {
  for (auto it = FBoxes.begin(); it != FBoxes.end(); ++it)
    if (it->id == box) {
      FBoxes.erase(it);
      Trace("box closed");
      return;
    }
}

bool HeadlessDesktop::TrayAdd(TTrayIcon& icon) {
  if (FRefuseTray) return false;
  FTray = &icon;
  FTrayTip = icon.Tip();
  Trace("tray add " + Quoted(FTrayTip));
  return true;
}

void HeadlessDesktop::TrayModify(TTrayIcon& icon) {
  ++FTrayModifies;
  FTrayTip = icon.Tip();
  Trace("tray modify " + Quoted(FTrayTip));
}

void HeadlessDesktop::TrayDelete(TTrayIcon& icon) {
  if (FTray != &icon) return;
  FTray = nullptr;
  Trace("tray delete");
}

void HeadlessDesktop::TaskbarEntry(bool shown, const std::string&) {
  if (shown == FTaskbarShown) return;
  FTaskbarShown = shown;
  Trace(shown ? "taskbar show" : "taskbar hide");
}

void HeadlessDesktop::OpenLink(const std::string& target) {
  Trace("open " + Quoted(target));
}

void HeadlessDesktop::UserOk(const std::string& what) {
  // The newest box is the one answered, and the sink learns its id only after it is gone from
  // Boxes.
  if (FBoxes.empty()) return Dropped(what);
  DismissPopup();
  int id = FBoxes.back().id;
  CloseBox(id);
  if (FSink) FSink->BoxClosed(id);
}

// The user's requests go to the sink as they come; the application judges them (a granted one
// closes an open popup menu first, as the click that made it would), and what it drops is
// traced here.
void HeadlessDesktop::Request(bool granted, const std::string& what) {
  if (!granted) Dropped(what);
}

void HeadlessDesktop::UserClick(TControl& control, const std::string& what) {
  if (FSink) Request(FSink->ControlClicked(control), what);
}

void HeadlessDesktop::UserInput(TControl& control, const TUserInput& input,
                                const std::string& what) {
  if (FSink) Request(FSink->ControlInput(control, input), what);
}

void HeadlessDesktop::UserKey(TForm& form, TControl* control, TKey key, const std::string& what) {
  if (!FSink) return;
  // A key aimed at a control the sink will not focus is dropped without reaching KeyPressed.
  if (control && !FSink->ControlFocused(*control)) return Dropped(what);
  Request(FSink->KeyPressed(form, key), what);
}

void HeadlessDesktop::UserMenu(TMenuItem& item, const std::string& what) {
  if (FSink) Request(FSink->MenuItemChosen(item, MenuPlace::Shown), what);
}

void HeadlessDesktop::UserTray(TrayClick click, const std::string&) {
  if (!FTray || !FSink) return;
  DismissPopup();
  using M = DesktopSink::TrayMouse;
  switch (click) {
  // A left click is a down and an up, a right click is a down only, and a double click is
  // LeftDouble only; on the default 1024 by 768 screen all of them come at 1000, 752.
  case TrayClick::Left:
    FSink->TrayMouseEvent(*FTray, M::LeftDown, TrayX(), TrayY());
    FSink->TrayMouseEvent(*FTray, M::LeftUp, TrayX(), TrayY());
    break;
  case TrayClick::Right:
    FSink->TrayMouseEvent(*FTray, M::RightDown, TrayX(), TrayY());
    break;
  case TrayClick::Double:
    FSink->TrayMouseEvent(*FTray, M::LeftDouble, TrayX(), TrayY());
    break;
  }
}

void HeadlessDesktop::UserMinimize(TForm* form, const std::string& what) {
  // A null form is dropped without asking the sink, whereas the taskbar's Minimize passes null on
  // to it.
  if (!form) return Dropped(what);
  if (FSink) Request(FSink->MinimizeRequested(form), what);
}

void HeadlessDesktop::UserClose(TForm& form, const std::string& what) {
  if (FSink) Request(FSink->CloseRequested(form), what);
}

void HeadlessDesktop::UserMove(TForm& form, int left, int top, const std::string& what) {
  if (FSink) Request(FSink->FormMoved(form, left, top), what);
}

void HeadlessDesktop::UserTaskbar(TaskbarCommand command, const std::string& what) {
  if (!FSink) return;
  switch (command) {
  case TaskbarCommand::Close:
    return Request(FSink->TaskbarCloseRequested(), what);
  case TaskbarCommand::Minimize:
    return Request(FSink->MinimizeRequested(nullptr), what);
  case TaskbarCommand::Restore:
    return Request(FSink->RestoreRequested(), what);
  }
}

void HeadlessDesktop::UserEndSession() {
  throw SessionEnd();
}
