#pragma once

#include "tty/CellGrid.h"
#include "tty/TtyTerminal.h"

#include <string>

class TTrayIcon;
class EventQueue;

// The tray: the terminal's bottom line, drawn over the windows as a taskbar lies over them.
// It shows the icon's glyph and, while the program is in the tray, the tip with the readings
// and the keys that restore it (Enter) and open its menu (F10). What a click does is the
// icon's to decide, as on the other desktops.
class TtyTray {
public:
  void Add(TTrayIcon& icon) { FIcon = &icon; }
  void Remove(const TTrayIcon& icon) {
    if (FIcon == &icon) FIcon = nullptr;
  }
  TTrayIcon* Icon() const { return FIcon; }
  void SetInTray(bool inTray) { FInTray = inTray; }
  // In the tray: the icon is there and the program has left the taskbar.
  bool InTray() const { return FIcon && FInTray; }
  // A line of news in place of the tip, until the next key (a link to open, say).
  void SetNote(const std::string& note, const std::string& link = {}) {
    FNote = note;
    FNoteLink = link;
  }

  // A left click (Enter) or a right click (F10) on the icon, at its place on the screen.
  void Click(bool right, int screenRow, EventQueue& events) const;
  void Draw(CellGrid& grid, bool hyperlinks) const;

private:
  TTrayIcon* FIcon = nullptr;
  bool FInTray = false;
  std::string FNote, FNoteLink;
};
