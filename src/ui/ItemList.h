#pragma once

#include "ui/Control.h"

#include <string>
#include <vector>

// A control that shows a list of items of which at most one is chosen (ItemIndex, -1 for
// none). The user's choice (Select, or the arrow keys) runs the kind's user event; an index
// the program sets runs none.
class TItemList : public TControl {
public:
  explicit TItemList(TComponent* owner) : TControl(owner) {}

  const std::vector<std::string>& Items() const { return FItems; }
  void SetItems(std::vector<std::string> items);
  int ItemCount() const { return static_cast<int>(FItems.size()); }
  int ItemIndex() const { return FItemIndex; }
  void SetItemIndex(int value);

  bool TabStop() const override { return true; }
  bool UserInput(const TUserInput& input) override;
  std::optional<std::string> GetPropertyText(const std::string& name) const override;

protected:
  // The index a value stands for in this kind of list.
  virtual int Limited(int value) const = 0;
  // The kind's event for a choice of the user's.
  virtual void UserChose() = 0;

private:
  void UserPicks(int index);

  std::vector<std::string> FItems;
  int FItemIndex = -1;
};
