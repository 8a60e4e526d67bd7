#!/usr/bin/env python3
"""Talks to StatusNotifierItems on the session bus the way a tray host does.

Usage: sni.py COMMAND [ARG...]
  host                   exit 0 when a StatusNotifierItem host is registered with the watcher
  items PID              the items that process PID registered, one "SERVICE PATH" a line
  tip SERVICE PATH       the title of the item's tooltip
  menu SERVICE PATH      the labels of the visible top-level items of the menu the item exports,
                         one a line ("-" for a separator); nothing when it exports none
  call SERVICE PATH M    calls Activate, SecondaryActivate or ContextMenu at (0, 0)
"""

import sys

import dbus

WATCHER = ("org.kde.StatusNotifierWatcher", "/StatusNotifierWatcher")
ITEM = "org.kde.StatusNotifierItem"
PROPS = "org.freedesktop.DBus.Properties"


def watcher(bus):
    return bus.get_object(*WATCHER, introspect=False)


def host(bus):
    registered = watcher(bus).Get(WATCHER[0], "IsStatusNotifierHostRegistered",
                                  dbus_interface=PROPS)
    return 0 if registered else 1


def items(bus, pid):
    listed = watcher(bus).Get(WATCHER[0], "RegisteredStatusNotifierItems", dbus_interface=PROPS)
    daemon = bus.get_object("org.freedesktop.DBus", "/org/freedesktop/DBus", introspect=False)
    for entry in listed:
        # "SERVICE/PATH" or a bare service name on the default path.
        service, slash, path = str(entry).partition("/")
        path = "/" + path if slash else "/StatusNotifierItem"
        try:
            owner = daemon.GetConnectionUnixProcessID(service,
                                                      dbus_interface="org.freedesktop.DBus")
        except dbus.DBusException:
            continue
        if int(owner) == pid:
            print(service, path)
    return 0


def item_property(bus, service, path, name):
    return bus.get_object(service, path, introspect=False).Get(ITEM, name, dbus_interface=PROPS)


def tip(bus, service, path):
    print(str(item_property(bus, service, path, "ToolTip")[2]))
    return 0


def menu(bus, service, path):
    menu_path = str(item_property(bus, service, path, "Menu"))
    if menu_path in ("", "/", "/NO_DBUSMENU"):
        return 0
    exported = bus.get_object(service, menu_path, introspect=False)
    _, layout = exported.GetLayout(0, 1, ["label", "type", "visible"],
                                   dbus_interface="com.canonical.dbusmenu")
    for child in layout[2]:
        props = child[1]
        if not props.get("visible", True):
            continue
        print("-" if props.get("type") == "separator" else str(props.get("label", "")))
    return 0


def call(bus, service, path, method):
    if method not in ("Activate", "SecondaryActivate", "ContextMenu"):
        sys.exit(__doc__)
    obj = bus.get_object(service, path, introspect=False)
    obj.get_dbus_method(method, ITEM)(dbus.Int32(0), dbus.Int32(0))
    return 0


def main():
    args = sys.argv[1:]
    bus = dbus.SessionBus()
    commands = {"host": (host, 0), "items": (items, 1), "tip": (tip, 2), "menu": (menu, 2),
                "call": (call, 3)}
    if not args or args[0] not in commands or len(args) - 1 != commands[args[0]][1]:
        sys.exit(__doc__)
    function, _ = commands[args[0]]
    rest = [int(args[1])] if args[0] == "items" else args[1:]
    try:
        return function(bus, *rest)
    except dbus.DBusException as error:
        print(error.get_dbus_message(), file=sys.stderr)
        return 2


if __name__ == "__main__":
    sys.exit(main())
