#pragma once

#include "ui/Menu.h"

// The menu bar of a form.
class TMainMenu : public TMenu {
public:
  using TMenu::TMenu;
};
