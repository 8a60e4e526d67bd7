#pragma once

#include "ui/ItemList.h"

#include <optional>
#include <string>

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
