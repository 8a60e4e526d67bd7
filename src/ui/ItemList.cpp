/*
 * Keeps a list's items and its chosen index, which each setter passes through the kind's Limited.
 * User input moves the choice through UserPicks and then runs UserChose.
 */
#include "ui/ItemList.h"

void TItemList::SetItems(std::vector<std::string> items) {
  if (items == FItems) return;
  FItems = std::move(items);
  Changed(Change::Items);
  // Re-applying the old index through Limited fits it to the new list.
  SetItemIndex(FItemIndex);
}

void TItemList::SetItemIndex(int value) {
  value = Limited(value);
  if (value == FItemIndex) return;
  FItemIndex = value;
  Changed(Change::Value);
}

void TItemList::UserPicks(int index) {
  // An index outside the list is ignored, so Up at the first item or Down at the last changes
  // nothing and runs no event.
  if (index < 0 || index >= ItemCount()) return;
  SetItemIndex(index);
  UserChose();
}

bool TItemList::UserInput(const TUserInput& input) {
  switch (input.kind) {
  case TUserInput::Kind::Select:
    UserPicks(input.value);
    return true;
  case TUserInput::Kind::Click:
    // A click is consumed but changes nothing.
    return true;
  case TUserInput::Kind::Key:
    switch (input.key) {
    case TKey::Up:
    case TKey::Left:
      // With nothing chosen, Up or Left picks the first item.
      UserPicks(FItemIndex < 0 ? 0 : FItemIndex - 1);
      return true;
    case TKey::Down:
    case TKey::Right:
      UserPicks(FItemIndex + 1);
      return true;
    default:
      return false;
    }
  default:
    return false;
  }
}

std::optional<std::string> TItemList::GetPropertyText(const std::string& name) const {
  if (name == "ItemIndex") return std::to_string(FItemIndex);
  if (name == "Items.Count") return std::to_string(ItemCount());
  if (auto index = IndexOf(name, "Items")) {
    // An index outside the list gives no value.
    if (*index < 0 || *index >= ItemCount()) return std::nullopt;
    return FItems[static_cast<std::size_t>(*index)];
  }
  return TControl::GetPropertyText(name);
}
