#!/usr/bin/env bash
# The XEmbed tray host restarts while the program is in the tray: the icon docks in the new
# tray, shows its tip under the pointer, a right click on it opens the tray menu and a left click
# brings the window back.
source "$(dirname "$0")/session.sh"
e2e_session "$@"

start_main "85 80 90"
wait_until 3 tray_icon_docked || fail "no tray icon of velmora docked in trayer's panel"
xdotool windowminimize "$win"
hidden() { ! is_viewable "$win"; }
wait_until 3 hidden || fail "the window is still shown after minimising"

stop_process "$TRAYER_PID"
no_tray() { [ "$(xdotool search --all --onlyvisible --classname '^panel$' 2>/dev/null | wc -l)" -eq 0 ]; }
wait_until 5 no_tray || fail "trayer's panel stayed after trayer ended"
process_alive "$VELMORA_PID" || fail "velmora ended with its tray"
start_tray
wait_until 10 tray_icon_docked || fail "the icon did not dock again in the new tray"
icon=$(tray_icon)
log "docked again as $icon in panel $TRAY_PANEL"

# The program's own popup at the pointer: a viewable override-redirect window of the program
# other than the icon itself.
velmora_popup() {
  local w
  for w in $(xdotool search --onlyvisible --pid "$VELMORA_PID" 2>/dev/null); do
    [ "$((w))" -eq "$((icon))" ] && continue
    xwininfo -id "$w" | grep -q 'Override Redirect State: yes' && echo "$w" && return 0
  done
  return 1
}
popup_open() { velmora_popup >/dev/null; }
popup_closed() { ! popup_open; }
read -r x y w h < <(geometry "$icon")
xdotool mousemove --sync $((x + w / 2)) $((y + h / 2)) click 3
wait_until 3 popup_open || fail "a right click on the icon did not open the tray menu"
xdotool key Escape
wait_until 3 popup_closed || fail "Escape did not close the tray menu"

# The tip: Qt's tooltip window for the icon under a resting pointer.
tip_shown() {
  local w
  for w in $(xdotool search --onlyvisible --pid "$VELMORA_PID" 2>/dev/null); do
    xprop -id "$w" _NET_WM_WINDOW_TYPE 2>/dev/null | grep -q _NET_WM_WINDOW_TYPE_TOOLTIP && return 0
  done
  return 1
}
xdotool mousemove --sync $((x + w / 2 + 1)) $((y + h / 2))
wait_until 5 tip_shown || fail "no tip over the icon in the new tray"

click_centre "$icon"
shown() { is_viewable "$win"; }
wait_until 3 shown || fail "a click on the icon in the new tray did not bring the window back"
log "pass"
