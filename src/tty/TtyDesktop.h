#pragma once

#include "tty/CellGrid.h"
#include "tty/CellLayout.h"
#include "tty/ScreenWriter.h"
#include "tty/TtyBoxes.h"
#include "tty/TtyMenus.h"
#include "tty/TtyPeerFactory.h"
#include "tty/TtyStderr.h"
#include "tty/TtyTerminal.h"
#include "tty/TtyTimers.h"
#include "tty/TtyTray.h"
#include "ui/Desktop.h"
#include "ui/EventQueue.h"

#include <functional>
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

// The desktop in a character terminal: every window a framed box of cells (a cell is 8 x 16
// pixels of the designs), stacked in order, with the tray on the bottom line. Input and timers
// wait in one poll on the terminal, so a program that waits costs nothing; each call of
// WaitAndDispatch hands one event to the sink, as on the other desktops. The terminal is
// given back when the desktop ends (and on a signal, see TtyRestore).
class TtyDesktop : public Desktop {
public:
  // Takes the terminal; throws std::runtime_error when there is none to take.
  TtyDesktop();
  ~TtyDesktop() override;

  void SetSink(DesktopSink* sink) override { FSink = sink; }
  void WaitAndDispatch() override;
  void ControlChanged(TControl& control, Change what) override;
  void MenuItemChanged(TMenuItem& item, Change what) override;
  FrameExtents FrameOf(const TForm& form) override;
  int TextWidth(const TFont& font, const std::string& text) override;
  int TextHeight(const TFont& font) override;
  void OpenPopup(TPopupMenu& menu, int x, int y) override;
  void ClosePopup(TPopupMenu& menu) override;
  void StartTimer(TTimer& timer) override;
  void StopTimer(TTimer& timer) override;
  int OpenBox(const std::string& text, const std::string& caption, unsigned flags) override;
  void CloseBox(int box) override;
  bool TrayAdd(TTrayIcon& icon) override;
  void TrayModify(TTrayIcon& icon) override;
  void TrayDelete(TTrayIcon& icon) override;
  void TaskbarEntry(bool shown, const std::string& title) override;
  int ScreenWidth() override;
  int ScreenHeight() override;
  void OpenLink(const std::string& target) override;

private:
  // A window's design laid out in cells: its controls in drawing order (parents first), each
  // one's parent in that list, and their cells from the client area's first cell.
  struct WindowCells {
    std::vector<TControl*> controls;
    std::vector<int> parents;
    CellLayout layout;
    int barRows = 0;
  };
  const WindowCells& Cells(const TForm& form);
  void Collect(TControl& control, int parent, PixelBox place, WindowCells& cells,
               std::vector<LayoutItem>& items);
  // Where a window stands on the screen, as a share of the room left beside and above it
  // (0 flush with the left or top edge, 1 flush with the right or bottom one), so that it
  // keeps its edge or corner when the terminal's size changes.
  struct Anchor {
    double x = 0, y = 0;
  };
  Anchor AnchorOf(const TForm& form);
  // The rows windows stand on: all but the tray line.
  int WorkRows() const;
  // A shown control with its cells, as placed for drawing or for finding what the mouse is on.
  using Visit = std::function<void(TControl&, TtyPeer&, CellRect box, CellRect clip)>;
  void Walk(const TForm& form, const Visit& visit);
  // A window's outer cells, its client area's cells, and its menu bar's cells.
  CellRect Outer(const TForm& form);
  CellRect Inside(const TForm& form);
  CellRect BarCells(const TForm& form);

  void CreatePeer(TControl& control);
  void DestroyPeer(TControl& control);
  void Raise(TForm& form);
  // The shown windows from bottom to top (windows on top of others last).
  std::vector<TForm*> Stack() const;
  // The window that takes the keys: the topmost shown one that is enabled.
  TForm* Active() const;

  void Render();
  // The note on the tray line for a terminal smaller than a window: the size it must have.
  void TooSmall(int cols, int rows);
  void Handle(const TtyInput& input);
  void HandleKey(const TtyKey& key);
  void HandleMouse(const TtyMouse& mouse);
  void WindowKey(TForm& form, const TtyKey& key);
  void WindowMouse(TForm& form, const TtyMouse& mouse);
  // A window dragged by its caption line moves where the button is let go.
  void EndDrag(const TtyMouse& mouse);
  void PushKey(TForm& form, TKey key);
  void Deliver(const EventQueue::Event& event);
  // Typing, for the window's focused control.
  void PushTyping(TForm& form, TUserInput input);

  DesktopSink* FSink = nullptr;
  // Before the terminal, so that what standard error kept is written after it is given back.
  TtyStderr FStderr;
  std::unique_ptr<TtyTerminal> FTerminal;
  ScreenWriter FWriter;
  CellGrid FGrid;
  std::unordered_map<const TControl*, std::unique_ptr<TtyPeer>> FPeers;
  // The windows with a peer, bottom first.
  std::vector<TForm*> FWindows;
  // Laid out when first drawn after a change of their design, texts or the terminal's size.
  std::unordered_map<const TForm*, WindowCells> FLayouts;
  std::unordered_map<const TForm*, Anchor> FAnchors;
  // Windows dragged whose move the program has not heard of yet, and where they were let go.
  std::unordered_map<const TForm*, Anchor> FDragged;
  EventQueue FEvents;
  TtyTimers FTimers;
  TtyMenus FMenus;
  TtyBoxes FBoxes;
  TtyTray FTray;
  struct Drag {
    TForm* form;
    int col, row;
  };
  std::optional<Drag> FDrag;
  bool FHyperlinks = false;
  bool FDirty = true;
  bool FHungUp = false;
};
