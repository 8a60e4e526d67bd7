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

// A radio group: a framed group of radio buttons, one per item, laid out in Columns. An index
// below -1 is taken as -1 and one at or above the item count as the last item.
class TRadioGroup : public TItemList {
public:
  explicit TRadioGroup(TComponent* owner) : TItemList(owner) {}
  int Columns() const { return FColumns; }
  void SetColumns(int value);
  std::optional<std::string> GetPropertyText(const std::string& name) const override;

protected:
  int Limited(int value) const override;
  void UserChose() override { Click(); }

private:
  int FColumns = 1;
};

// A drop-down list of items; an index outside the list chooses none.
class TComboBox : public TItemList {
public:
  explicit TComboBox(TComponent* owner) : TItemList(owner) {}
  TNotifyEvent OnChange;
  // The chosen item's text, or empty.
  std::string Text() const;
  std::optional<std::string> GetPropertyText(const std::string& name) const override;

protected:
  int Limited(int value) const override;
  void UserChose() override {
    if (OnChange) OnChange(this);
  }
};
