#include "tty/TtyDesktop.h"

#include "base/Exception.h"
#include "tty/CellText.h"
#include "tty/TtyButton.h"
#include "tty/TtyCheckBox.h"
#include "tty/TtyComboBox.h"
#include "tty/TtyContinue.h"
#include "tty/TtyEdit.h"
#include "tty/TtyFormPeer.h"
#include "tty/TtyGauge.h"
#include "tty/TtyGroupBox.h"
#include "tty/TtyLabel.h"
#include "tty/TtyLinks.h"
#include "tty/TtyMemo.h"
#include "tty/TtyPageControl.h"
#include "tty/TtyPanel.h"
#include "tty/TtyProgressBar.h"
#include "tty/TtyPushToggle.h"
#include "tty/TtyRadioButton.h"
#include "tty/TtyRadioGroup.h"
#include "tty/TtyRestore.h"
#include "tty/TtyStacking.h"
#include "tty/TtyTabSheet.h"
#include "tty/TtyTrackBar.h"
#include "tty/TtyUpDown.h"
#include "tty/TtyUrlLabel.h"
#include "ui/CheckBox.h"
#include "ui/MainMenu.h"
#include "ui/MenuItem.h"
#include "ui/PopupMenu.h"
#include "ui/RadioButton.h"
#include "ui/Timer.h"
#include "ui/TrayIcon.h"

#include <algorithm>
#include <cerrno>
#include <poll.h>
#include <unistd.h>

namespace {

const CellStyle kBackground{clGray, clBlack};

} // namespace

TtyDesktop::TtyDesktop()
    : FTerminal(std::make_unique<TtyTerminal>()), FWriter(FTerminal->Depth()),
      FHyperlinks(!HaveDisplay()) {
  // One line per control kind; a derived kind before its base.
  FFactory.Register<TForm, TtyFormPeer>();
  FFactory.Register<TUrlLabel, TtyUrlLabel>();
  FFactory.Register<TLabel, TtyLabel>();
  FFactory.Register<TButton, TtyButton>();
  FFactory.Register<TGauge, TtyGauge>();
  FFactory.Register<TProgressBar, TtyProgressBar>();
  FFactory.Register<TPanel, TtyPanel>();
  FFactory.Register<TGroupBox, TtyGroupBox>();
  FFactory.Register<TPageControl, TtyPageControl>();
  FFactory.Register<TTabSheet, TtyTabSheet>();
  FFactory.Register<TTrackBar, TtyTrackBar>();
  FFactory.Register<TUpDown, TtyUpDown>();
  FFactory.Register<TEdit, TtyEdit>();
  FFactory.Register<TCheckBox95, TtyPushToggle>();
  FFactory.Register<TCheckBox, TtyCheckBox>();
  FFactory.Register<TRadioButton95, TtyPushToggle>();
  FFactory.Register<TRadioButton, TtyRadioButton>();
  FFactory.Register<TRadioGroup, TtyRadioGroup>();
  FFactory.Register<TComboBox, TtyComboBox>();
  FFactory.Register<TMemo, TtyMemo>();
}

TtyDesktop::~TtyDesktop() = default;

// --- the loop ---

void TtyDesktop::WaitAndDispatch() {
  for (;;) {
    if (TtyRestore::EndRequested() || FHungUp) throw SessionEnd();
    if (!FEvents.Empty()) return FEvents.DeliverOne(FSink);
    if (FDirty) Render();
    // A descriptor of -1 is passed over by poll.
    pollfd fds[3] = {
        {STDIN_FILENO, POLLIN, 0}, {TtyRestore::WakeFd(), POLLIN, 0}, {FStderr.Fd(), POLLIN, 0}};
    // Input is looked at in every round, also when a timer is due already (timeout 0): timers
    // that are always due (a tick slower than its interval) never starve the keys.
    const int ready = ::poll(fds, 3, FTimers.Timeout(TtyTimers::Now()));
    if (ready < 0 && errno != EINTR) FHungUp = true;
    if (fds[1].revents & POLLIN) TtyRestore::Drain();
    // The pipe is drained whole when it has something, so an idle tick reads nothing there.
    if (std::optional<std::string> line; (fds[2].revents & POLLIN) && (line = FStderr.Read())) {
      FTray.SetNote(*line);
      FDirty = true;
    }
    if (RedrawAfterContinue(FWriter)) FDirty = true;
    // A resize interrupts the poll; ncurses has its key waiting then.
    while (std::optional<TtyInput> input = FTerminal->Read())
      Handle(*input);
    // The terminal is gone once it hangs up with nothing left to read.
    if (ready > 0 && (fds[0].revents & (POLLHUP | POLLERR | POLLNVAL)) &&
        !(fds[0].revents & POLLIN))
      FHungUp = true;
    for (TTimer* timer : FTimers.Due(TtyTimers::Now()))
      FEvents.PushTimer(*timer);
  }
}

// --- controls ---

void TtyDesktop::ControlChanged(TControl& control, Change what) {
  FDirty = true;
  auto* form = dynamic_cast<TForm*>(&control);
  switch (what) {
  case Change::Created:
    if (FPeers.count(&control)) DestroyPeer(control);
    CreatePeer(control);
    if (form && form->Visible()) Raise(*form);
    break;
  case Change::Destroyed:
    DestroyPeer(control);
    break;
  case Change::Visible:
    if (form && form->Visible()) Raise(*form);
    if (form && !form->Visible() && FMenus.BarForm() == form) FMenus.Close();
    break;
  case Change::Activate:
    if (form) Raise(*form);
    break;
  default:
    break;
  }
}

void TtyDesktop::CreatePeer(TControl& control) {
  auto* form = dynamic_cast<TForm*>(&control);
  if (control.Parent() ? !FPeers.count(control.Parent()) : !form) return;
  FPeers[&control] = FFactory.Make(control);
  if (form) FWindows.push_back(form);
  for (TControl* child : control.Controls())
    CreatePeer(*child);
}

void TtyDesktop::DestroyPeer(TControl& control) {
  for (TControl* child : control.Controls())
    DestroyPeer(*child);
  FEvents.Purge(&control);
  FPeers.erase(&control);
  std::erase(FWindows, &control);
  if (FMenus.BarForm() == &control) FMenus.Close();
  if (FDrag && FDrag->form == &control) FDrag.reset();
}

void TtyDesktop::Raise(TForm& form) {
  auto it = std::ranges::find(FWindows, &form);
  if (it == FWindows.end()) return;
  FWindows.erase(it);
  FWindows.push_back(&form);
}

std::vector<TForm*> TtyDesktop::Stack() const {
  std::vector<TForm*> shown;
  for (TForm* form : FWindows)
    if (form->Visible()) shown.push_back(form);
  std::ranges::stable_sort(shown, [](const TForm* a, const TForm* b) {
    auto layer = [](const TForm* f) { return StackLayer(f->Modal(), f->Topmost()); };
    return layer(a) < layer(b);
  });
  return shown;
}

TForm* TtyDesktop::Active() const {
  const std::vector<TForm*> shown = Stack();
  for (auto it = shown.rbegin(); it != shown.rend(); ++it)
    if ((*it)->Enabled()) return *it;
  return nullptr;
}

void TtyDesktop::MenuItemChanged(TMenuItem& item, Change what) {
  FDirty = true;
  if (what == Change::Destroyed) FEvents.Purge(&item);
}

// --- geometry ---

FrameExtents TtyDesktop::FrameOf(const TForm& form) {
  // One cell of frame around the client area; the caption is in the top line, and the menu
  // bar the first line inside.
  FrameExtents frame;
  if (form.BorderStyle() == TBorderStyle::bsNone) return frame;
  frame.left = frame.right = kCellWidth;
  frame.top = frame.bottom = kCellHeight;
  // The menu bar takes as many lines as its items need at the window's width.
  const int cols = FloorDiv(form.ClientWidth() + frame.left + frame.right, kCellWidth) - 2;
  frame.top += TtyMenus::BarRows(form, cols) * kCellHeight;
  return frame;
}

CellRect TtyDesktop::Outer(const TForm& form) {
  return ToCells(form.Left(), form.Top(), form.Width(), form.Height());
}

PixelBox TtyDesktop::Client(const TForm& form) {
  // From the window's first cell, so that every window looks the same wherever it stands.
  const CellRect outer = Outer(form);
  const FrameExtents frame = FrameOf(form);
  return {outer.col * kCellWidth + frame.left, outer.row * kCellHeight + frame.top,
          form.ClientWidth(), form.ClientHeight()};
}

CellRect TtyDesktop::BarCells(const TForm& form) {
  const FrameExtents frame = FrameOf(form);
  if (frame.top <= kCellHeight) return {};
  const CellRect outer = Outer(form);
  return {outer.col + 1, outer.row + 1, outer.cols - 2, frame.top / kCellHeight - 1};
}

int TtyDesktop::TextWidth(const TFont&, const std::string& text) {
  return TextCells(text) * kCellWidth;
}

int TtyDesktop::TextHeight(const TFont&) {
  return kCellHeight;
}

int TtyDesktop::ScreenWidth() {
  return FTerminal->Cols() * kCellWidth;
}

int TtyDesktop::ScreenHeight() {
  return FTerminal->Rows() * kCellHeight;
}

void TtyDesktop::Walk(TControl& control, PixelBox place, CellRect clip, const Visit& visit) {
  if (!control.Visible()) return;
  auto it = FPeers.find(&control);
  if (it == FPeers.end()) return;
  TtyPeer& peer = *it->second;
  const CellRect box = ToCells(place.x, place.y, place.width, place.height);
  const CellRect inside = clip.Intersect(box);
  visit(control, peer, place, box, inside);
  for (TControl* child : control.Controls()) {
    const PixelBox placed{place.x + child->Left(), place.y + child->Top(), child->Width(),
                          child->Height()};
    Walk(*child, peer.ChildPlace(*child, placed, place), inside, visit);
  }
}

// --- drawing ---

void TtyDesktop::Render() {
  FDirty = false;
  if (FGrid.Cols() != FTerminal->Cols() || FGrid.Rows() != FTerminal->Rows()) {
    FGrid.Resize(FTerminal->Cols(), FTerminal->Rows());
    FWriter.Invalidate();
  }
  FGrid.Clear(kBackground);
  FMenus.SetScreen(FGrid.Cols(), FGrid.Rows());
  TForm* active = FBoxes.Any() || FMenus.Popup() ? nullptr : Active();
  std::optional<CellRect> caret;
  for (TForm* form : Stack()) {
    const CellRect outer = Outer(*form);
    TtyPeer& peer = *FPeers.at(form);
    peer.Draw(TtyCanvas{FGrid, outer, outer, form == active, FHyperlinks, peer.Colors()});
    if (const CellRect bar = BarCells(*form); !bar.Empty()) {
      FMenus.PlaceBar(*form, bar);
      FMenus.DrawBar(FGrid, *form, bar, form == active);
    }
    const PixelBox client = Client(*form);
    const FrameExtents frame = FrameOf(*form);
    const CellRect inside = outer.Inset(frame.left / kCellWidth, frame.top / kCellHeight,
                                        frame.right / kCellWidth, frame.bottom / kCellHeight);
    const bool keys = form == active;
    for (TControl* child : form->Controls())
      Walk(*child,
           {client.x + child->Left(), client.y + child->Top(), child->Width(), child->Height()},
           inside, [&](TControl& control, TtyPeer& drawn, PixelBox, CellRect box, CellRect clip) {
             const bool focused = keys && form->ActiveControl() == &control;
             if (focused && !clip.Empty()) caret = clip;
             drawn.Draw(TtyCanvas{FGrid, box, clip, focused, FHyperlinks, drawn.Colors()});
           });
  }
  FBoxes.Draw(FGrid);
  FMenus.DrawList(FGrid);
  FTray.Draw(FGrid, FHyperlinks);
  // The cursor stays hidden, but stands on the focused control, where tools that follow it
  // (a braille display, a screen magnifier) look.
  std::string frame = FWriter.Frame(FGrid);
  if (caret)
    frame += "\x1b[" + std::to_string(caret->row + 1) + ";" + std::to_string(caret->col + 1) + "H";
  FTerminal->Write(frame);
}

// --- popup menus, timers, boxes, tray, links ---

void TtyDesktop::OpenPopup(TPopupMenu& menu, int x, int y) {
  FDirty = true;
  FMenus.OpenPopup(menu, FloorDiv(x, kCellWidth), FloorDiv(y, kCellHeight));
}

void TtyDesktop::ClosePopup(TPopupMenu& menu) {
  FDirty = true;
  if (FMenus.Popup() == &menu) FMenus.Close();
}

void TtyDesktop::StartTimer(TTimer& timer) {
  FTimers.Start(timer, TtyTimers::Now());
}

void TtyDesktop::StopTimer(TTimer& timer) {
  FTimers.Stop(timer);
  FEvents.Purge(&timer);
}

int TtyDesktop::OpenBox(const std::string& text, const std::string& caption, unsigned flags) {
  FDirty = true;
  return FBoxes.Open(text, caption, flags);
}

void TtyDesktop::CloseBox(int box) {
  FDirty = true;
  FBoxes.Close(box);
  FEvents.PurgeBox(box);
}

bool TtyDesktop::TrayAdd(TTrayIcon& icon) {
  FDirty = true;
  FTray.Add(icon);
  return true;
}

void TtyDesktop::TrayModify(TTrayIcon&) {
  FDirty = true;
}

void TtyDesktop::TrayDelete(TTrayIcon& icon) {
  FDirty = true;
  FTray.Remove(icon);
  FEvents.Purge(&icon);
}

void TtyDesktop::TaskbarEntry(bool shown, const std::string&) {
  FDirty = true;
  // Leaving the taskbar is going to the tray, where the tray menu is to be had.
  FTray.SetInTray(!shown);
}

void TtyDesktop::OpenLink(const std::string& target) {
  FDirty = true;
  if (!FHyperlinks) return OpenWithDesktop(target);
  // No display to open it on: the terminal can, through the hyperlink on the bottom line.
  FTray.SetNote("Link: " + target, target);
}
