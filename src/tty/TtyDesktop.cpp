#include "tty/TtyDesktop.h"

#include "base/Exception.h"
#include "tty/CellText.h"
#include "tty/TtyContinue.h"
#include "tty/TtyFormPeer.h"
#include "tty/TtyHangUp.h"
#include "tty/TtyLinks.h"
#include "tty/TtyRestore.h"
#include "tty/TtyStacking.h"
#include "ui/MainMenu.h"
#include "ui/MenuItem.h"
#include "ui/OpenerFailure.h"
#include "ui/PopupMenu.h"
#include "ui/RoomShare.h"
#include "ui/Timer.h"
#include "ui/TrayIcon.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <poll.h>
#include <unistd.h>

namespace {

const CellStyle kBackground{clGray, clBlack};

} // namespace

TtyDesktop::TtyDesktop()
    : FTerminal(std::make_unique<TtyTerminal>()), FWriter(FTerminal->Depth()),
      FHyperlinks(!HaveDisplay()) {
  // Said once, until the first key: what is drawn may differ from what the terminal is.
  if (const std::string& fallback = FTerminal->Fallback(); !fallback.empty())
    FTray.SetNote("TERM " + std::string(std::getenv("TERM")) + " unknown here: drawn as " +
                  fallback);
}

TtyDesktop::~TtyDesktop() = default;

// --- the loop ---

void TtyDesktop::WaitAndDispatch() {
  for (;;) {
    if (TtyRestore::EndRequested() || FHungUp) throw SessionEnd();
    if (!FEvents.Empty()) return Deliver(FEvents.Pop());
    // A frame waits for the one before it to be written: a held output (Ctrl+S) keeps one
    // frame waiting at most, and the keys are read meanwhile.
    if (FDirty && !FTerminal->Pending()) Render();
    // A descriptor of -1 is passed over by poll.
    pollfd fds[4] = {{STDIN_FILENO, POLLIN, 0},
                     {TtyRestore::WakeFd(), POLLIN, 0},
                     {FStderr.Fd(), POLLIN, 0},
                     {FTerminal->Pending() ? FTerminal->OutFd() : -1, POLLOUT, 0}};
    // Input is looked at in every round, also when a timer is due already (timeout 0): timers
    // that are always due (a tick slower than its interval) never starve the keys.
    const int ready = ::poll(fds, 4, FTimers.Timeout(TtyTimers::Now()));
    if (ready < 0 && errno != EINTR) FHungUp = true;
    if (fds[1].revents & POLLIN) TtyRestore::Drain();
    if (fds[3].revents) FTerminal->Flush();
    // The pipe is drained whole when it has something, so an idle tick reads nothing there.
    if (std::optional<std::string> line; (fds[2].revents & POLLIN) && (line = FStderr.Read())) {
      FTray.SetNote(*line);
      FDirty = true;
    }
    const bool continued = RedrawAfterContinue(FWriter);
    // A stop may hide a resize as well.
    if (TtyRestore::TakeResized() || continued) {
      FTerminal->Resize();
      FWriter.Invalidate();
      FDirty = true;
    }
    if (ready > 0 && TerminalGone(STDIN_FILENO, fds[0].revents)) FHungUp = true;
    if (!FHungUp)
      while (std::optional<TtyInput> input = FTerminal->Read())
        Handle(*input);
    for (TTimer* timer : FTimers.Due(TtyTimers::Now()))
      FEvents.Push(EventQueue::TimerFired{timer});
  }
}

void TtyDesktop::Deliver(const EventQueue::Event& event) {
  if (!FSink) return;
  const bool granted = EventQueue::Deliver(event, *FSink);
  // The move set the window's bounds, which forgot its anchor; a dragged window keeps the
  // share it was let go at rather than one rounded from pixels. A refused move leaves the
  // window where it stood.
  if (auto* moved = std::get_if<EventQueue::FormMoved>(&event))
    if (auto dragged = FDragged.extract(moved->form); dragged && granted)
      FAnchors[moved->form] = dragged.mapped();
}

// --- controls ---

void TtyDesktop::ControlChanged(TControl& control, Change what) {
  FDirty = true;
  // What a layout rests on: the design, the texts, what is shown.
  if (what != Change::Value && what != Change::Focus && what != Change::Color &&
      what != Change::Enabled && what != Change::Cursor)
    FLayouts.clear();
  auto* form = dynamic_cast<TForm*>(&control);
  switch (what) {
  case Change::Created:
    if (FPeers.count(&control)) DestroyPeer(control);
    CreatePeer(control);
    if (form && form->Visible()) Raise(*form);
    break;
  case Change::Destroyed:
    DestroyPeer(control);
    if (form) {
      FAnchors.erase(form);
      FDragged.erase(form);
    }
    break;
  case Change::Bounds:
    // The program placed the window anew.
    if (form) FAnchors.erase(form);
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
  FPeers[&control] = MakeTtyPeer(control);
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
  // The focus is the window raised last that takes keys. It lies in front of the windows that
  // stay on top while it has the focus: in a terminal those are the program's own, whose
  // cells are too coarse to show both, and staying on top is for other programs' windows.
  const auto enabled = std::ranges::find_if(shown.rbegin(), shown.rend(),
                                            [](const TForm* form) { return form->Enabled(); });
  const TForm* focused = enabled == shown.rend() ? nullptr : *enabled;
  std::ranges::stable_sort(shown, [focused](const TForm* a, const TForm* b) {
    auto layer = [focused](const TForm* f) {
      return StackLayer(f->Modal(), f->Topmost() || f == focused);
    };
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
  // The menu bar's lines follow its items.
  if (what != Change::Checked && what != Change::Enabled) FLayouts.clear();
  if (what == Change::Destroyed) FEvents.PurgeMenuItem(item);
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

int TtyDesktop::WorkRows() const {
  return std::max(0, FTerminal->Rows() - 1);
}

void TtyDesktop::Collect(TControl& control, int parent, PixelBox place, WindowCells& cells,
                         std::vector<LayoutItem>& items) {
  auto it = FPeers.find(&control);
  if (it == FPeers.end()) return;
  // Hidden controls take no room; pages do, so that turning them keeps the window's size.
  const bool page = parent >= 0 && items[static_cast<std::size_t>(parent)].alternatives;
  if (!control.Visible() && !page) return;
  LayoutItem item;
  item.parent = parent;
  item.x = place.x;
  item.y = place.y;
  item.width = place.width;
  item.height = place.height;
  it->second->Needs(item);
  const int index = static_cast<int>(items.size());
  items.push_back(item);
  cells.controls.push_back(&control);
  cells.parents.push_back(parent);
  for (TControl* child : control.Controls()) {
    const PixelBox placed{place.x + child->Left(), place.y + child->Top(), child->Width(),
                          child->Height()};
    Collect(*child, index, it->second->ChildPlace(*child, placed, place), cells, items);
  }
}

const TtyDesktop::WindowCells& TtyDesktop::Cells(const TForm& form) {
  if (auto it = FLayouts.find(&form); it != FLayouts.end()) return it->second;
  WindowCells cells;
  std::vector<LayoutItem> items;
  for (TControl* child : form.Controls())
    Collect(*child, -1, {child->Left(), child->Top(), child->Width(), child->Height()}, cells,
            items);
  const bool framed = form.BorderStyle() != TBorderStyle::bsNone;
  const int frame = framed ? 2 : 0;
  // The menu bar's lines as the design's width would wrap it, for the room left below it.
  const int designBar =
      framed ? TtyMenus::BarRows(form, FloorDiv(form.ClientWidth(), kCellWidth)) : 0;
  cells.layout = Compact(items, form.ClientWidth(), form.ClientHeight(), FTerminal->Cols() - frame,
                         WorkRows() - frame - designBar);
  cells.barRows = framed ? TtyMenus::BarRows(form, cells.layout.cols) : 0;
  return FLayouts.emplace(&form, std::move(cells)).first->second;
}

TtyDesktop::Anchor TtyDesktop::AnchorOf(const TForm& form) {
  if (auto it = FAnchors.find(&form); it != FAnchors.end()) return it->second;
  // From where the program put the window on the screen it was told of. On one too small for
  // it, the far edge is as far before the near one as the window is too large: a window put
  // in a corner then keeps it for when the terminal grows.
  auto share = [](int at, int room) {
    return room < 0 ? std::clamp(static_cast<double>(at) / room, 0.0, 1.0) : ShareOfRoom(at, room);
  };
  const Anchor anchor{share(form.Left(), ScreenWidth() - form.Width()),
                      share(form.Top(), ScreenHeight() - form.Height())};
  FAnchors[&form] = anchor;
  return anchor;
}

CellRect TtyDesktop::Outer(const TForm& form) {
  const WindowCells& cells = Cells(form);
  const int frame = form.BorderStyle() != TBorderStyle::bsNone ? 2 : 0;
  const int cols = cells.layout.cols + frame, rows = cells.layout.rows + frame + cells.barRows;
  // A window larger than the screen shows its top-left corner, caption first.
  const Anchor anchor = AnchorOf(form);
  const int col = AtShare(anchor.x, FTerminal->Cols() - cols);
  const int row = AtShare(anchor.y, WorkRows() - rows);
  return {col, row, cols, rows};
}

CellRect TtyDesktop::Inside(const TForm& form) {
  const CellRect outer = Outer(form);
  if (form.BorderStyle() == TBorderStyle::bsNone) return outer;
  return outer.Inset(1, 1 + Cells(form).barRows, 1, 1);
}

CellRect TtyDesktop::BarCells(const TForm& form) {
  const int rows = Cells(form).barRows;
  if (rows == 0) return {};
  const CellRect outer = Outer(form);
  return {outer.col + 1, outer.row + 1, outer.cols - 2, rows};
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

void TtyDesktop::Walk(const TForm& form, const Visit& visit) {
  const WindowCells& cells = Cells(form);
  const CellRect inside = Inside(form);
  std::vector<std::optional<CellRect>> clips(cells.controls.size());
  for (std::size_t i = 0; i < cells.controls.size(); ++i) {
    TControl& control = *cells.controls[i];
    const int parent = cells.parents[i];
    // Under a hidden parent (a page not shown) nothing is drawn.
    if (!control.Visible() || (parent >= 0 && !clips[static_cast<std::size_t>(parent)])) continue;
    CellRect box = cells.layout.cells[i];
    box.col += inside.col;
    box.row += inside.row;
    const CellRect clip =
        (parent >= 0 ? *clips[static_cast<std::size_t>(parent)] : inside).Intersect(box);
    clips[i] = clip;
    visit(control, *FPeers.at(&control), box, clip);
  }
}

// --- drawing ---

void TtyDesktop::Render() {
  FDirty = false;
  if (FGrid.Cols() != FTerminal->Cols() || FGrid.Rows() != FTerminal->Rows()) {
    FGrid.Resize(FTerminal->Cols(), FTerminal->Rows());
    FWriter.Invalidate();
    FLayouts.clear();
  }
  FGrid.Clear(kBackground);
  FMenus.SetScreen(FGrid.Cols(), FGrid.Rows());
  TForm* active = FBoxes.Any() || FMenus.Popup() ? nullptr : Active();
  std::optional<CellRect> caret;
  int needCols = 0, needRows = 0;
  const bool fewColors = FTerminal->Depth() <= ColorDepth::Eight;
  for (TForm* form : Stack()) {
    const CellRect outer = Outer(*form);
    needCols = std::max(needCols, outer.cols);
    needRows = std::max(needRows, outer.rows + 1);
    TtyPeer& peer = *FPeers.at(form);
    peer.Draw(TtyCanvas{FGrid, outer, outer, form == active, FHyperlinks, peer.Colors()});
    if (const CellRect bar = BarCells(*form); !bar.Empty()) {
      FMenus.PlaceBar(*form, bar);
      FMenus.DrawBar(FGrid, *form, bar, form == active);
    }
    const bool keys = form == active;
    Walk(*form, [&](TControl& control, TtyPeer& drawn, CellRect box, CellRect clip) {
      const bool focused = keys && form->ActiveControl() == &control;
      if (focused && !clip.Empty()) caret = clip;
      drawn.Draw(TtyCanvas{FGrid, box, clip, focused, FHyperlinks, drawn.Colors(), fewColors});
    });
  }
  FBoxes.Draw(FGrid);
  FMenus.DrawList(FGrid);
  // Above the windows, the cursor stands where the keys go: the highlighted menu item, or OK.
  if (const CellRect item = FMenus.Focus(); FMenus.Open() && !item.Empty())
    caret = item;
  else if (FBoxes.Any())
    caret = FBoxes.Focus(FGrid.Cols(), FGrid.Rows());
  FTray.Draw(FGrid, FHyperlinks);
  if (needCols > FGrid.Cols() || needRows > FGrid.Rows()) TooSmall(needCols, needRows);
  // The cursor stays hidden, but stands on the focused control, where tools that follow it
  // (a braille display, a screen magnifier) look.
  std::string frame = FWriter.Frame(FGrid);
  if (caret)
    frame += "\x1b[" + std::to_string(caret->row + 1) + ";" + std::to_string(caret->col + 1) + "H";
  FTerminal->Write(frame);
}

void TtyDesktop::TooSmall(int cols, int rows) {
  // At the tray line's end, over the tip: the windows are cut, and this says why; in a short
  // form where the whole one does not fit beside the icon.
  const std::string size = std::to_string(std::max(cols, FGrid.Cols())) + "x" +
                           std::to_string(std::max(rows, FGrid.Rows()));
  std::string note = "Too small: " + size + " needed";
  if (TextCells(note) > FGrid.Cols() - 1) note = "need " + size;
  const CellRect line{0, FGrid.Rows() - 1, FGrid.Cols(), 1};
  const CellStyle style{clWhite, clMaroon, true};
  FGrid.Text(std::max(1, FGrid.Cols() - TextCells(note)), line.row, note, style, line);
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
  if (!FHyperlinks) {
    if (!OpenWithDesktop(target)) SayOpenerFailed(target);
    return;
  }
  // No display to open it on: the terminal can, through the hyperlink on the bottom line.
  FTray.SetNote("Link: " + target, target);
}
