#pragma once

#include "ui/ItemList.h"

#include <optional>
#include <string>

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
