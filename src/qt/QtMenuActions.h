#pragma once

#include "ui/Desktop.h"

#include <QPointer>
#include <QWidget>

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
// exported to a tray host), and an action forgets its item when its menu goes away. An item
// that goes away takes its actions along, and a menu whose items change is built anew, so an
// action never outlives its item nor misses one added while the program runs.
class QtMenuActions {
public:
  explicit QtMenuActions(EventQueue& events) : FEvents(events) {}

  // Adds the children of root to a menu bar, a top item with children becoming a menu.
  void Fill(QMenuBar& bar, const TMenuItem& root);
  // Adds the children of root to a menu, an item with children becoming a submenu; place says
  // where its choices are made (a tray host shows the tray's menu by itself).
  void Fill(QMenu& menu, const TMenuItem& root, MenuPlace place = MenuPlace::Shown);
  // Shows the item's current caption, marks and state in every action that shows it.
  void Update(const TMenuItem& item);
  // An item gained children while the program runs: every menu showing its tree is built anew.
  void Rebuild(const TMenuItem& item);
  // The item is going away: the actions that show it and its children are deleted.
  void Forget(const TMenuItem& item);

private:
  // Maps the action to the item and queues its choice.
  void Bind(QAction& action, TMenuItem& item, MenuPlace place);
  static void Sync(QAction& action, const TMenuItem& item);
  // Remembers which root a menu bar or menu shows, until it goes away.
  void Remember(QWidget& container, const TMenuItem& root, MenuPlace place);
  static void Clear(QWidget& container);

  EventQueue& FEvents;
  std::unordered_multimap<const TMenuItem*, QAction*> FActions;
  // A menu's owner may disconnect it before deleting it, so a container is watched by a
  // guarded pointer rather than by its destroyed signal.
  struct Container {
    QPointer<QWidget> widget;
    MenuPlace place;
  };
  std::unordered_multimap<const TMenuItem*, Container> FContainers;
};
