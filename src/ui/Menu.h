#pragma once

#include "ui/Component.h"
#include "ui/MenuItem.h"

// A menu: a root item whose children are the top-level items.
class TMenu : public TComponent {
public:
  explicit TMenu(TComponent* owner);
  ~TMenu() override;
  TMenuItem& Items() { return *FItems; }
  const TMenuItem& Items() const { return *FItems; }

private:
  TMenuItem* FItems;
};
