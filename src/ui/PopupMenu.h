#pragma once

#include "ui/Menu.h"

// A menu that opens at a screen position and stays open until an item is chosen or it is
// dismissed; the choice is dispatched as the item's click.
class TPopupMenu : public TMenu {
public:
  using TMenu::TMenu;
  void Popup(int x, int y);
  bool IsOpen() const;
};
