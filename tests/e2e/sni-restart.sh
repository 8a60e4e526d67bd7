#!/usr/bin/env bash
# The StatusNotifierItem host restarts (xfce4-panel, whose tray also serves the watcher) while
# the program is in the tray: the item is registered with the new watcher, the new panel shows
# the icon, and the tip, the exported tray menu and Activate work as before.
source "$(dirname "$0")/session.sh"
source "$(dirname "$0")/sni.sh"
e2e_session --no-tray "$@"
start_session_bus
start_xfce_panel

start_in_tray

stop_process "$PANEL_PID"
host_gone() { ! sni_host_ready; }
wait_until 5 host_gone || fail "the host stayed registered after xfce4-panel ended"
process_alive "$VELMORA_PID" || fail "velmora ended with its tray host"
start_xfce_panel
wait_item 10

expect_item_back "$win"
log "pass"
