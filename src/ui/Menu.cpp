/*
 * Creates the root item with no owner, points its FMenu back here, and deletes it with the menu.
 */
#include "ui/Menu.h"

TMenu::TMenu(TComponent* owner) : TComponent(owner), FItems(new TMenuItem(nullptr)) {
  FItems->FMenu = this;
}

TMenu::~TMenu() {
  delete FItems;
}
