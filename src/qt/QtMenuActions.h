#pragma once

#include <unordered_map>

class QAction;
class QMenu;
class QMenuBar;
class QWidget;
class EventQueue;
class TMenuItem;

// The Qt actions that show our menu items, in a menu bar, an open popup menu or the menu the
// tray exports. It builds them from the items, keeps each in step with its item and queues a
// choice; an item may be shown by several actions at once (the tray menu open on the screen and
// exported to a tray host), and an action forgets its item when its menu goes away.
class QtMenuActions {
public:
  explicit QtMenuActions(EventQueue& events) : FEvents(events) {}

  // Adds the children of root to a menu bar, a top item with children becoming a menu.
  void Fill(QMenuBar& bar, const TMenuItem& root);
  // Adds the children of root to a menu, an item with children becoming a submenu.
  void Fill(QMenu& menu, const TMenuItem& root);
  // Shows the item's current caption, marks and state in every action that shows it.
  void Update(const TMenuItem& item);

private:
  // Maps the action to the item and queues its choice.
  void Bind(QAction& action, TMenuItem& item);
  static void Sync(QAction& action, const TMenuItem& item);

  EventQueue& FEvents;
  std::unordered_multimap<const TMenuItem*, QAction*> FActions;
};
