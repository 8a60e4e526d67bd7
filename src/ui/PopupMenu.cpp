/*
 * Allows one popup open at a time across the application. Popup first closes any open popup,
 * clearing the application's record of it before asking the desktop to close it. It then records
 * this popup and has the desktop open it.
 */
#include "ui/PopupMenu.h"
#include "ui/Application.h"

void TPopupMenu::Popup(int x, int y) {
  Desktop& desktop = Application->TheDesktop();
  if (TPopupMenu* open = Application->OpenPopupMenu()) {
    Application->PopupOpened(nullptr);
    desktop.ClosePopup(*open);
  }
  Application->PopupOpened(this);
  desktop.OpenPopup(*this, x, y);
}

bool TPopupMenu::IsOpen() const {
  // Without an Application no popup counts as open.
  return Application && Application->OpenPopupMenu() == this;
}
