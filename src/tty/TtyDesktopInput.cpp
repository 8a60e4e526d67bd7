#include "tty/TtyDesktop.h"

#include "tty/CellText.h"
#include "tty/TtyFormPeer.h"
#include "ui/Label.h"
#include "ui/MainMenu.h"
#include "ui/MenuItem.h"
#include "ui/RoomShare.h"
#include "ui/WindowRules.h"

#include <algorithm>

// The user's keys and mouse presses, routed as the layer expects them: to an open menu or box
// first, then to the window on top.

void TtyDesktop::Handle(const TtyInput& input) {
  FDirty = true;
  if (input.key.kind == TtyKey::Kind::Resize) {
    FWriter.Invalidate();
    return;
  }
  FTray.SetNote({});
  if (input.key.kind == TtyKey::Kind::Mouse)
    HandleMouse(input.mouse);
  else
    HandleKey(input.key);
}

void TtyDesktop::HandleKey(const TtyKey& key) {
  using K = TtyKey::Kind;
  if (FMenus.Open()) {
    if (key.kind == K::Key) FMenus.Key(key.key, FEvents);
    // Underlined letters are ASCII; any other character chooses nothing.
    if ((key.kind == K::Alt || key.kind == K::Char) && key.code < 0x80)
      FMenus.Letter(static_cast<char>(key.code | 0x20), FEvents);
    if (key.kind == K::Menu) FMenus.Key(TKey::Escape, FEvents);
    return;
  }
  if (FBoxes.Any()) {
    if (key.kind == K::Key) FBoxes.Key(key.key, FEvents);
    return;
  }
  if (TForm* form = Active()) return WindowKey(*form, key);
  if (!FTray.InTray()) return;
  if (key.kind == K::Key && key.key == TKey::Enter)
    FTray.Click(false, FTerminal->Rows() - 1, FEvents);
  if (key.kind == K::Menu) FTray.Click(true, FTerminal->Rows() - 1, FEvents);
}

void TtyDesktop::PushKey(TForm& form, TKey key) {
  FEvents.Push(EventQueue::KeyPressed{&form, key});
}

void TtyDesktop::PushTyping(TForm& form, TUserInput input) {
  // To the control focused at delivery, whose model decides what typing does to it.
  FEvents.Push(EventQueue::FocusInput{&form, std::move(input)});
}

void TtyDesktop::WindowKey(TForm& form, const TtyKey& key) {
  using K = TtyKey::Kind;
  TForm* target = &form;
  // The focused control's model decides what a key or typing does to it.
  switch (key.kind) {
  case K::Key:
    return PushKey(form, key.key);
  case K::Char: {
    std::string typed;
    AppendUtf8(typed, key.code);
    return PushTyping(form, TUserInput::Type(typed));
  }
  case K::Backspace:
    return PushTyping(form, TUserInput::Erase());
  case K::Menu:
    if (!BarCells(form).Empty()) FMenus.OpenBar(form, 0);
    return;
  case K::Alt:
    if (form.Menu()) {
      const std::vector<TMenuItem*> items = TtyMenus::Shown(form.Menu()->Items());
      for (std::size_t i = 0; i < items.size(); ++i)
        if (items[i]->Enabled() &&
            AcceleratorOf(items[i]->Caption()) == static_cast<char>(key.code))
          return FMenus.OpenBar(form, static_cast<int>(i));
    }
    return;
  // The application judges both, as every request.
  case K::Minimize:
    return FEvents.Push(EventQueue::MinimizeRequested{target});
  case K::Close:
    return FEvents.Push(EventQueue::CloseRequested{target});
  default:
    return;
  }
}

void TtyDesktop::HandleMouse(const TtyMouse& mouse) {
  if (mouse.button == TtyMouse::Button::LeftRelease) return EndDrag(mouse);
  FDrag.reset();
  if (FMenus.Open() && FMenus.Mouse(mouse, FEvents)) return;
  if (FBoxes.Any()) return FBoxes.Mouse(mouse, FEvents, FGrid.Cols(), FGrid.Rows());
  if (FTray.Icon() && mouse.row == FTerminal->Rows() - 1) {
    if (mouse.button == TtyMouse::Button::Left || mouse.button == TtyMouse::Button::Right)
      FTray.Click(mouse.button == TtyMouse::Button::Right, mouse.row, FEvents);
    return;
  }
  const std::vector<TForm*> shown = Stack();
  for (auto it = shown.rbegin(); it != shown.rend(); ++it)
    if (Outer(**it).Contains(mouse.col, mouse.row)) {
      if ((*it)->Enabled()) WindowMouse(**it, mouse);
      return;
    }
}

void TtyDesktop::WindowMouse(TForm& form, const TtyMouse& mouse) {
  TForm* target = &form;
  const CellRect outer = Outer(form);
  if (mouse.button == TtyMouse::Button::Left) {
    Raise(form);
    if (TtyFormPeer::CloseCells(form, outer).Contains(mouse.col, mouse.row))
      return FEvents.Push(EventQueue::CloseRequested{target});
    if (TtyFormPeer::MinimizeCells(form, outer).Contains(mouse.col, mouse.row))
      return FEvents.Push(EventQueue::MinimizeRequested{target});
    if (mouse.row == outer.row && HasCaption(form.BorderStyle())) {
      FDrag = Drag{&form, mouse.col, mouse.row};
      return;
    }
    if (const CellRect bar = BarCells(form); bar.Contains(mouse.col, mouse.row)) {
      FMenus.PlaceBar(form, bar);
      const std::vector<CellRect> cells = TtyMenus::ItemCells(form, bar);
      for (std::size_t i = 0; i < cells.size(); ++i)
        if (cells[i].Contains(mouse.col, mouse.row)) {
          FMenus.OpenBar(form, static_cast<int>(i));
          FMenus.PlaceBar(form, bar);
          return;
        }
      return;
    }
  }
  // The deepest control under the pointer, the last drawn where they overlap.
  TControl* hit = nullptr;
  CellRect hitBox;
  Walk(form, [&](TControl& control, TtyPeer&, CellRect box, CellRect clip) {
    if (clip.Contains(mouse.col, mouse.row)) {
      hit = &control;
      hitBox = box;
    }
  });
  if (hit && hit->EnabledInTree()) FPeers.at(hit)->Press(mouse, hitBox, FEvents);
}

void TtyDesktop::EndDrag(const TtyMouse& mouse) {
  if (!FDrag) return;
  const Drag drag = *FDrag;
  FDrag.reset();
  // The window may have gone while the button was down; whether it may move now (a box or a
  // modal window may have come) is the application's to judge.
  if (std::ranges::find(FWindows, drag.form) == FWindows.end()) return;
  // A release off the screen counts at its edge, which keeps the sums below small.
  const int releaseCol = std::clamp(mouse.col, 0, std::max(0, FTerminal->Cols() - 1));
  const int releaseRow = std::clamp(mouse.row, 0, std::max(0, FTerminal->Rows() - 1));
  if (releaseCol == drag.col && releaseRow == drag.row) return;
  // The window stays whole on the screen above the tray line where it fits, and else at the
  // top-left, so its caption can always be taken again.
  const CellRect outer = Outer(*drag.form);
  const int roomCols = FTerminal->Cols() - outer.cols, roomRows = WorkRows() - outer.rows;
  const int col = std::clamp(outer.col + releaseCol - drag.col, 0, std::max(0, roomCols));
  const int row = std::clamp(outer.row + releaseRow - drag.row, 0, std::max(0, roomRows));
  const Anchor anchor{ShareOfRoom(col, roomCols), ShareOfRoom(row, roomRows)};
  TForm* target = drag.form;
  // The program hears of the same share of its screen; the window stands where it was let go
  // (Deliver keeps the anchor once the move is heard of).
  FDragged[target] = anchor;
  FEvents.Push(EventQueue::FormMoved{target, AtShare(anchor.x, ScreenWidth() - target->Width()),
                                     AtShare(anchor.y, ScreenHeight() - target->Height())});
}
