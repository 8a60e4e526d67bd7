#!/usr/bin/env bash
# The StatusNotifierItem host restarts (xfce4-panel, whose tray also serves the watcher) while
# the program is in the tray: the item is registered with the new watcher, the new panel shows
# the icon, and the tip, the exported tray menu and Activate work as before.
source "$(dirname "$0")/session.sh"
source "$(dirname "$0")/sni.sh"
e2e_init "$@"
start_x
start_wm
start_session_bus
start_xfce_panel

echo "85 80 90" >"$E2E_DIR/resources"
start_velmora VELMORA_RESOURCES="$E2E_DIR/resources"
win=$(wait_window 10 '^Velmora Ver0\.11$')
wait_item 10
xdotool windowminimize "$win"
hidden() { ! is_viewable "$win"; }
wait_until 3 hidden || fail "the window is still shown after minimising"

stop_process "$PANEL_PID"
host_gone() { ! sni_host_ready; }
wait_until 5 host_gone || fail "the host stayed registered after xfce4-panel ended"
process_alive "$VELMORA_PID" || fail "velmora ended with its tray host"
start_xfce_panel
wait_item 10

panel_shot=$E2E_DIR/panel.png
icon_in_panel() { import -window root -crop "${E2E_SCREEN_W}x40+0+0" +repage "$panel_shot" && icon_at "$panel_shot" >/dev/null; }
wait_until 10 icon_in_panel || fail "the new panel does not show the icon"
cp "$panel_shot" "$ARTIFACTS/sni-restart-panel.png"

readings="Sys:85% GDI:80% USER:90%"
tip_is_readings() { [ "$(sni_tip)" = "$readings" ]; }
wait_until 5 tip_is_readings || fail "the tip is \"$(sni_tip)\", expected \"$readings\""
expected=$(tray_menu_text 85 80 90)
menu_is_tray_menu() { [ "$(sni_menu)" = "$expected" ]; }
wait_until 3 menu_is_tray_menu || fail "after the restart the item exports: $(sni_menu | tr '\n' ';')"

sni_call Activate
shown() { is_viewable "$win"; }
wait_until 3 shown || fail "Activate after the restart did not bring the window back"
log "pass"
