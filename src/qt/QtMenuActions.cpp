#include "qt/QtMenuActions.h"

#include "qt/QtConvert.h"
#include "ui/EventQueue.h"
#include "ui/MenuItem.h"

#include <QActionGroup>
#include <QMenu>
#include <QMenuBar>

#include <vector>

namespace {
// Erases one pair of a multimap, if it is there.
template <typename Map, typename Value>
void ErasePair(Map& map, const TMenuItem* key, const Value* value) {
  auto [first, last] = map.equal_range(key);
  for (auto it = first; it != last; ++it)
    if (it->second == value) {
      map.erase(it);
      return;
    }
}
} // namespace

void QtMenuActions::Remember(QWidget& container, const TMenuItem& root, MenuPlace place) {
  std::erase_if(FContainers, [](const auto& entry) { return entry.second.widget.isNull(); });
  auto [first, last] = FContainers.equal_range(&root);
  for (auto it = first; it != last; ++it)
    if (it->second.widget == &container) return;
  FContainers.emplace(&root, Container{&container, place});
}

void QtMenuActions::Fill(QMenuBar& bar, const TMenuItem& root) {
  Remember(bar, root, MenuPlace::Shown);
  for (TMenuItem* item : root.Items()) {
    if (item->Items().empty()) {
      Bind(*bar.addAction(QString()), *item, MenuPlace::Shown);
      continue;
    }
    QMenu* menu = bar.addMenu(QString());
    Bind(*menu->menuAction(), *item, MenuPlace::Shown);
    Fill(*menu, *item);
  }
}

void QtMenuActions::Fill(QMenu& menu, const TMenuItem& root, MenuPlace place) {
  Remember(menu, root, place);
  for (TMenuItem* item : root.Items()) {
    if (item->Items().empty()) {
      Bind(*menu.addAction(QString()), *item, place);
      continue;
    }
    QMenu* submenu = menu.addMenu(QString());
    Bind(*submenu->menuAction(), *item, place);
    Fill(*submenu, *item, place);
  }
}

void QtMenuActions::Bind(QAction& action, TMenuItem& item, MenuPlace place) {
  FActions.emplace(&item, &action);
  QObject::connect(&action, &QObject::destroyed,
                   [this, key = &item, gone = &action] { ErasePair(FActions, key, gone); });
  if (item.Items().empty())
    QObject::connect(&action, &QAction::triggered, [this, &item, &action, place] {
      FEvents.Push(EventQueue::MenuItemChosen{&item, place});
      // Qt toggles a checkable action by itself; the mark is the model's to set.
      action.setChecked(item.Checked());
    });
  Sync(action, item);
}

void QtMenuActions::Update(const TMenuItem& item) {
  auto [first, last] = FActions.equal_range(&item);
  for (auto it = first; it != last; ++it)
    Sync(*it->second, item);
}

void QtMenuActions::Clear(QWidget& container) {
  // A submenu belongs to the menu it hangs from, not to its action: clear() alone would leave
  // it (and the actions of its items) behind.
  for (QAction* action : container.actions())
    if (QMenu* submenu = action->menu(); submenu && submenu->parent() == &container) delete submenu;
  if (auto* bar = qobject_cast<QMenuBar*>(&container)) bar->clear();
  if (auto* menu = qobject_cast<QMenu*>(&container)) menu->clear();
}

void QtMenuActions::Rebuild(const TMenuItem& item) {
  const TMenuItem* root = &item;
  while (root->Parent())
    root = root->Parent();
  std::vector<Container> containers;
  auto [first, last] = FContainers.equal_range(root);
  for (auto it = first; it != last; ++it)
    containers.push_back(it->second);
  for (const Container& container : containers) {
    if (container.widget.isNull()) continue;
    Clear(*container.widget);
    if (auto* bar = qobject_cast<QMenuBar*>(container.widget)) Fill(*bar, *root);
    if (auto* menu = qobject_cast<QMenu*>(container.widget)) Fill(*menu, *root, container.place);
  }
}

void QtMenuActions::Forget(const TMenuItem& item) {
  for (const TMenuItem* child : item.Items())
    Forget(*child);
  std::vector<QAction*> actions;
  auto [first, last] = FActions.equal_range(&item);
  for (auto it = first; it != last; ++it)
    actions.push_back(it->second);
  FActions.erase(&item);
  for (QAction* action : actions) {
    action->disconnect();
    // A submenu's action belongs to the submenu, which goes with it.
    if (QMenu* submenu = action->menu(); submenu && submenu->menuAction() == action)
      delete submenu;
    else
      delete action;
  }
  std::vector<QPointer<QWidget>> containers;
  auto [from, to] = FContainers.equal_range(&item);
  for (auto it = from; it != to; ++it)
    containers.push_back(it->second.widget);
  FContainers.erase(&item);
  for (const QPointer<QWidget>& container : containers)
    if (!container.isNull()) Clear(*container);
}

void QtMenuActions::Sync(QAction& action, const TMenuItem& item) {
  action.setSeparator(item.IsSeparator());
  // A separator with a text would be drawn as a section heading showing "-".
  action.setText(item.IsSeparator() ? QString() : ToQString(item.Caption()));
  action.setEnabled(item.Enabled());
  action.setVisible(item.Visible());
  // Only a checked item is checkable: an unchecked one shows no empty box or circle.
  action.setCheckable(item.Checked());
  action.setChecked(item.Checked());
  // Qt draws a radio bullet for an action of an exclusive group; each radio item gets a group
  // of its own, since which item is checked is the model's business.
  if (item.RadioItem() && !action.actionGroup()) {
    auto* group = new QActionGroup(&action);
    group->setExclusionPolicy(QActionGroup::ExclusionPolicy::ExclusiveOptional);
    group->addAction(&action);
  } else if (!item.RadioItem() && action.actionGroup()) {
    action.actionGroup()->removeAction(&action);
  }
}
