#!/usr/bin/env bash
# The session bus restarts (at the same address) while the program is in the tray, and the
# panel with it: the program registers its item on the new bus, the new panel shows the icon,
# and the tip, the exported tray menu and Activate work as before.
source "$(dirname "$0")/session.sh"
source "$(dirname "$0")/sni.sh"
e2e_session --no-tray "$@"
bus_address=unix:path=$E2E_DIR/session-bus
start_session_bus "$bus_address"
# As a login's bus is named: by its path alone, without the guid of the one daemon that runs now.
export DBUS_SESSION_BUS_ADDRESS=$bus_address
start_xfce_panel

start_in_tray

stop_process "$PANEL_PID"
stop_process "$BUS_PID"
rm -f "$E2E_DIR/session-bus"
process_alive "$VELMORA_PID" || fail "velmora ended with the session bus"
start_session_bus "$bus_address"
export DBUS_SESSION_BUS_ADDRESS=$bus_address
start_xfce_panel
wait_item 15

expect_item_back "$win"
log "pass"
