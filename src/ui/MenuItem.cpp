/*
 * Menu items form a tree through FItems and FParent, and Menu() climbs to the root, whose FMenu
 * the owning TMenu sets. Every setter returns early on no change, then calls Changed. Changed
 * notifies the application's desktop only when an Application exists and the item reaches a menu,
 * so items built before they are attached report nothing.
 */
#include "ui/MenuItem.h"
#include "ui/Application.h"
#include "ui/Menu.h"

#include <algorithm>

TMenuItem::TMenuItem(TComponent* owner) : TComponent(owner) {}

TMenuItem::~TMenuItem() {
  // Told while the item still hangs in its menu, so the desktop can find what shows it.
  Changed(Change::Destroyed);
  // Children are unlinked, not deleted: they stay alive with no parent, and so without a menu.
  for (TMenuItem* child : FItems)
    child->FParent = nullptr;
  if (FParent) {
    // The item takes itself out of its parent's list so the parent holds no pointer to it after
    // destruction.
    auto& siblings = FParent->FItems;
    siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
  }
}

void TMenuItem::Changed(Change what) {
  if (Application && Menu()) Application->TheDesktop().MenuItemChanged(*this, what);
}

void TMenuItem::SetCaption(const std::string& value) {
  if (value == FCaption) return;
  FCaption = value;
  Changed(Change::Caption);
}

void TMenuItem::SetChecked(bool value) {
  if (value == FChecked) return;
  FChecked = value;
  Changed(Change::Checked);
}

void TMenuItem::SetRadioItem(bool value) {
  if (value == FRadioItem) return;
  FRadioItem = value;
  // RadioItem is reported as a Checked change, the same kind that SetChecked reports.
  Changed(Change::Checked);
}

void TMenuItem::SetEnabled(bool value) {
  if (value == FEnabled) return;
  FEnabled = value;
  Changed(Change::Enabled);
}

void TMenuItem::SetVisible(bool value) {
  if (value == FVisible) return;
  FVisible = value;
  Changed(Change::Visible);
}

void TMenuItem::Add(TMenuItem* item) {
  item->FParent = this;
  FItems.push_back(item);
  // An item added while the program runs shows on every desktop as one from the design does.
  Changed(Change::Items);
}

TMenu* TMenuItem::Menu() const {
  const TMenuItem* item = this;
  // Only a root made by TMenu has FMenu set, so an item in a tree that no menu holds gets null.
  while (item->FParent)
    item = item->FParent;
  return item->FMenu;
}

void TMenuItem::Click() {
  if (OnClick) OnClick(this);
}

std::optional<std::string> TMenuItem::GetPropertyText(const std::string& name) const {
  if (name == "Caption") return FCaption;
  if (name == "Checked") return BoolText(FChecked);
  if (name == "RadioItem") return BoolText(FRadioItem);
  if (name == "Enabled") return BoolText(FEnabled);
  if (name == "Visible") return BoolText(FVisible);
  if (name == "Count") return std::to_string(FItems.size());
  return TComponent::GetPropertyText(name);
}
