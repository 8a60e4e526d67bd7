#!/usr/bin/env bash
# The tray icon as a StatusNotifierItem, hosted by a real panel (xfce4-panel) on the session bus:
# the icon is shown with the readings as its tip; the menu it exports holds the tray menu only
# while the program is in the tray, and so does the menu a host asks for (ContextMenu); a left
# click (the host's Activate) and the menu's restore item bring the window back; the menu's exit
# item takes the close path, which writes gravlin.ini and takes the icon away.
source "$(dirname "$0")/session.sh"
source "$(dirname "$0")/sni.sh"
e2e_session --no-tray "$@"
start_session_bus
start_xfce_panel

start_main "85 80 90"
wait_item 10

# The panel is the strip along the top of the screen; the icon is in it once the host drew it.
panel_shot=$E2E_DIR/panel.png
icon_in_panel() { import -window root -crop "${E2E_SCREEN_W}x40+0+0" +repage "$panel_shot" && icon_at "$panel_shot" >/dev/null; }
wait_until 10 icon_in_panel || fail "the panel does not show the icon"
cp "$panel_shot" "$ARTIFACTS/sni-tray-panel.png"
read -r icon_x icon_y < <(icon_at "$panel_shot")
log "icon at $icon_x,$icon_y"

readings="Sys:85% GDI:80% USER:90%"
tip_is_readings() { [ "$(sni_tip)" = "$readings" ]; }
wait_until 5 tip_is_readings || fail "the tip is \"$(sni_tip)\", expected \"$readings\""

# The program's own popup menu on the screen (for hosts that ask the item for its menu): a
# viewable override-redirect window of the program's class.
velmora_popup() {
  local w
  for w in $(xdotool search --onlyvisible --classname '^velmora$' 2>/dev/null); do
    xwininfo -id "$w" | grep -q 'Override Redirect State: yes' && echo "$w" && return 0
  done
  return 1
}
popup_open() { velmora_popup >/dev/null; }
popup_closed() { ! popup_open; }
shown() { is_viewable "$win"; }
hidden() { ! is_viewable "$win"; }

# While the program is shown: no menu, whichever way a host asks for it.
[ -z "$(sni_menu)" ] || fail "the item exports a menu while the program is shown: $(sni_menu | tr '\n' ';')"
sni_call ContextMenu
if wait_until 1 popup_open; then fail "ContextMenu opened the tray menu while the program is shown"; fi

minimise() {
  xdotool windowminimize "$win"
  wait_until 3 hidden || fail "the window is still shown after minimising"
}
minimise
expected=$(tray_menu_text 85 80 90)
menu_is_tray_menu() { [ "$(sni_menu)" = "$expected" ]; }
wait_until 3 menu_is_tray_menu || fail "in the tray the item exports: $(sni_menu | tr '\n' ';')"
# The readings in the exported menu and the tip follow the measurements.
echo "70 80 90" >"$E2E_DIR/resources"
expected=${expected/85%/70%}
readings=${readings/85%/70%}
wait_until 3 menu_is_tray_menu || fail "after a new reading the item exports: $(sni_menu | tr '\n' ';')"
wait_until 3 tip_is_readings || fail "after a new reading the tip is \"$(sni_tip)\", expected \"$readings\""

sni_call ContextMenu
wait_until 3 popup_open || fail "ContextMenu did not open the tray menu in the tray"
xdotool key Escape
wait_until 3 popup_closed || fail "Escape did not close the tray menu"
hidden || fail "the window came back with the tray menu"

# Real clicks on the icon in the panel: the host calls Activate or shows the exported menu.
click_icon() {
  # The host reacts to clicks once the pointer has entered its button.
  xdotool mousemove --sync 0 $((E2E_SCREEN_H - 1)) mousemove --sync "$icon_x" "$icon_y"
  xdotool click "$1"
}
click_icon 1
wait_until 3 shown || fail "a left click on the icon did not bring the window back"
[ -z "$(sni_menu)" ] || fail "the item still exports the tray menu after the window came back"

# host_menu_open: the panel shows a popup menu (a viewable override-redirect window of its own).
host_menu() {
  local w
  for w in $(xwininfo -root -children | awk '$1 ~ /^0x/ {print $1}'); do
    is_viewable "$w" || continue
    xwininfo -id "$w" | grep -q 'Override Redirect State: yes' || continue
    xprop -id "$w" _NET_WM_PID 2>/dev/null | grep -q " $VELMORA_PID\$" && continue
    read -r _ _ w_ h_ < <(geometry "$w")
    [ "$w_" -gt 60 ] && [ "$h_" -gt 60 ] && echo "$w" && return 0
  done
  return 1
}
host_menu_open() { host_menu >/dev/null; }
host_menu_closed() { ! host_menu_open; }

minimise
wait_until 3 menu_is_tray_menu || fail "back in the tray the item exports: $(sni_menu | tr '\n' ';')"
click_icon 3
wait_until 3 host_menu_open || fail "a right click on the icon showed no menu"
screenshot "$(host_menu)" "$ARTIFACTS/sni-tray-menu.png"
# 元の大きさに戻す (&R), by its accelerator.
xdotool key r
wait_until 3 shown || fail "the menu's restore item did not bring the window back"
wait_until 3 host_menu_closed || fail "the host's menu stayed open"

minimise
wait_until 3 menu_is_tray_menu || fail "back in the tray the item exports: $(sni_menu | tr '\n' ';')"
click_icon 3
wait_until 3 host_menu_open || fail "a right click on the icon showed no menu"
pid=$VELMORA_PID
# 終了 (&E): the close path from the tray.
xdotool key e
wait_velmora_exit 5
[ "$VELMORA_EXIT" -eq 0 ] || fail "velmora exited with $VELMORA_EXIT after the menu's exit item"
grep -q '^Time=100' "$RUN_DIR/gravlin.ini" || fail "the close path did not write gravlin.ini"
VELMORA_PID=$pid
wait_until 5 item_gone || fail "the item is still registered after the program ended"
VELMORA_PID=""
icon_gone() { import -window root -crop "${E2E_SCREEN_W}x40+0+0" +repage "$panel_shot" && ! icon_at "$panel_shot" >/dev/null; }
wait_until 5 icon_gone || fail "the panel still shows the icon after the program ended"
log "pass"
