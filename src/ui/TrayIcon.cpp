/*
 * Registers the tray icon with the desktop once its owner loads, passes hint changes to the
 * desktop only after that, and routes tray mouse events to OnClick, OnDblClick or the popup menu.
 * The destructor removes the icon only if it was added.
 */
#include "ui/TrayIcon.h"
#include "base/Utf8.h"
#include "ui/Application.h"
#include "ui/MenuItem.h"
#include "ui/PopupMenu.h"

TTrayIcon::TTrayIcon(TComponent* owner) : TComponent(owner) {}

TTrayIcon::~TTrayIcon() {
  if (FAdded && Application) Application->TheDesktop().TrayDelete(*this);
}

void TTrayIcon::Loaded() {
  TComponent::Loaded();
  // A second Loaded leaves the icon and the application's handlers as they are.
  if (FAdded) return;
  // A failed add throws before FAdded is set, so the destructor will not try to delete it.
  if (!Application->TheDesktop().TrayAdd(*this))
    throw Exception("Cannot create shell notification icon");
  FAdded = true;
  HideTaskbarEntryWhileMinimized();
}

void TTrayIcon::HideTaskbarEntryWhileMinimized() {
  Application->OnMinimize = [](TObject*) { Application->SetTaskbarVisible(false); };
  Application->OnRestore = [](TObject*) { Application->SetTaskbarVisible(true); };
}

void TTrayIcon::SetHint(const std::string& value) {
  if (value == FHint) return;
  FHint = value;
  if (FAdded) Application->TheDesktop().TrayModify(*this);
}

std::string TTrayIcon::Tip() const {
  return Utf8Prefix(FHint, TipBytes);
}

void TTrayIcon::MouseEvent(DesktopSink::TrayMouse event, int x, int y) {
  using M = DesktopSink::TrayMouse;
  switch (event) {
  case M::LeftUp:
    if (OnClick) OnClick(this);
    break;
  case M::RightDown:
    if (FPopupMenu && !Application->TaskbarVisible()) FPopupMenu->Popup(x, y);
    break;
  case M::LeftDouble:
  case M::RightDouble:
    if (OnDblClick) OnDblClick(this);
    break;
  default:
    break;
  }
}

std::optional<std::string> TTrayIcon::GetPropertyText(const std::string& name) const {
  if (name == "Hint") return FHint;
  if (name == "Tip") return Tip();
  if (name == "Added") return BoolText(FAdded);
  return TComponent::GetPropertyText(name);
}
