/*
 * Declares a menu item: a caption, check, radio, enabled and visible flags whose setters report
 * changes, child items linked back through a parent pointer, and a click event. TMenu is a friend
 * so it can set FMenu on its root item.
 */
#pragma once

#include "ui/Component.h"
#include "ui/Desktop.h"
#include "ui/Types.h"

#include <string>
#include <vector>

class TMenu;

// One item of a menu bar or popup menu; "-" as caption makes a separator.
class TMenuItem : public TComponent {
public:
  explicit TMenuItem(TComponent* owner);
  ~TMenuItem() override;

  const std::string& Caption() const { return FCaption; }
  void SetCaption(const std::string& value);
  bool Checked() const { return FChecked; }
  void SetChecked(bool value);
  bool RadioItem() const { return FRadioItem; }
  void SetRadioItem(bool value);
  bool Enabled() const { return FEnabled; }
  void SetEnabled(bool value);
  bool Visible() const { return FVisible; }
  void SetVisible(bool value);
  bool IsSeparator() const { return FCaption == "-"; }

  void Add(TMenuItem* item);
  const std::vector<TMenuItem*>& Items() const { return FItems; }
  TMenuItem* Parent() const { return FParent; }
  // The menu this item belongs to (through its parents).
  TMenu* Menu() const;

  TNotifyEvent OnClick;
  void Click();

  std::optional<std::string> GetPropertyText(const std::string& name) const override;

private:
  friend class TMenu;
  void Changed(Change what);

  std::string FCaption;
  bool FChecked = false;
  bool FRadioItem = false;
  bool FEnabled = true;
  bool FVisible = true;
  // Children in display order; they are not owned, and the destructor only unlinks them.
  std::vector<TMenuItem*> FItems;
  TMenuItem* FParent = nullptr;
  // Set only on a menu's root item by TMenu; every other item finds its menu through Menu().
  TMenu* FMenu = nullptr;
};
