#pragma once

#include <memory>

class QMenu;
class QSystemTrayIcon;
class QTimer;
class EventQueue;
class QtMenuActions;
class TTrayIcon;

// The program's icon in the notification area, through Qt's system tray icon: a
// StatusNotifierItem where a host is registered on the session bus, XEmbed otherwise. Clicks
// are queued as the layer's mouse events, which decide what they do.
//
// Many StatusNotifierItem hosts never ask the item for its menu (ContextMenu) but show the menu
// it exports over D-Bus. There the tray menu is exported as well: filled while the program is
// in the tray and empty while it is shown, since the menu opens only in the tray. Over XEmbed
// nothing is exported: Qt would pop an exported menu up on every right click by itself.
//
// A restarted tray host gets the icon back by Qt's own doing. A restarted session bus does not:
// Qt's item stays with the bus that went away, so the icon is made anew on the new bus.
class QtTrayIcon {
public:
  // Shows the icon; check Shown() for whether the desktop has a notification area.
  QtTrayIcon(TTrayIcon& icon, EventQueue& events, QtMenuActions& menus);
  ~QtTrayIcon();

  bool Shown() const { return FTray != nullptr; }
  // The tip changed.
  void Update();
  // The program went to the tray (true) or came back (false).
  void InTray(bool inTray);

private:
  // Makes and shows Qt's icon with the tip and, where it exports one, the menu.
  void Create();
  // Makes the icon anew once a new session bus took the place of the one that went away.
  void WatchBus();

  TTrayIcon& FIcon;
  EventQueue& FEvents;
  QtMenuActions& FMenus;
  // Only where the icon is a StatusNotifierItem; it outlives the icon that exports it.
  std::unique_ptr<QMenu> FExported;
  std::unique_ptr<QSystemTrayIcon> FTray;
  std::unique_ptr<QTimer> FBusWatch;
};

// Whether a StatusNotifierItem host is registered on the session bus, the condition on which Qt
// shows its tray icons as StatusNotifierItems.
bool StatusNotifierHostRegistered();
