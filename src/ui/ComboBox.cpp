/*
 * Keeps the combo box's item index within its list and reads its text from the chosen item.
 */
#include "ui/ComboBox.h"

int TComboBox::Limited(int value) const {
  // With 3 items, an index of 3 or -5 becomes -1, which chooses none.
  return value < 0 || value >= ItemCount() ? -1 : value;
}

std::string TComboBox::Text() const {
  return ItemIndex() < 0 ? "" : Items()[static_cast<std::size_t>(ItemIndex())];
}

std::optional<std::string> TComboBox::GetPropertyText(const std::string& name) const {
  if (name == "Text") return Text();
  return TItemList::GetPropertyText(name);
}
