/*
 * Column count and index clamping for a radio group.
 */
#include "ui/RadioGroup.h"

void TRadioGroup::SetColumns(int value) {
  if (value == FColumns) return;
  FColumns = value;
  Changed(Change::Options);
}

// With 3 items, -5 gives -1 and 7 gives 2; with no items every value gives -1.
int TRadioGroup::Limited(int value) const {
  if (value < -1) return -1;
  if (value >= ItemCount()) return ItemCount() - 1;
  return value;
}

std::optional<std::string> TRadioGroup::GetPropertyText(const std::string& name) const {
  if (name == "Columns") return std::to_string(FColumns);
  return TItemList::GetPropertyText(name);
}
