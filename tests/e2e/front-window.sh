#!/usr/bin/env bash
# Always on top is switched on the main window itself: through "常に手前に表示" on, off and on
# again, a minimise to the tray and a restore from it, the window keeps its X window (no
# flicker, no taskbar entry going away and back) and its above state follows; the window
# manager keeps it over another program's window activated after it only while it is on top.
source "$(dirname "$0")/session.sh"
e2e_session "$@"

start_main "85 80 90"
wait_until 3 tray_icon_docked || fail "no tray icon"

# Of the main window shown now, whichever X window it is.
main_state() { xprop -id "$(velmora_windows '^Velmora Ver0\.11$' | head -n1)" _NET_WM_STATE 2>/dev/null; }
above() { main_state | grep -q _NET_WM_STATE_ABOVE; }
below() { ! above; }
# same_window STEP: the program's main window is still the one it started with.
same_window() {
  local now
  now=$(velmora_windows '^Velmora Ver0\.11$')
  [ "$now" = "$win" ] || fail "after $1 the main window is ${now:-gone}, not the X window $win"
  log "after $1: still window $win"
}
toggle_front() {
  open_menu "$win" e
  xdotool key t
}

# Another program's window; the window manager, not only the property, must know of the state.
xmessage -title "Other program" "another program" >/dev/null 2>&1 &
E2E_HELPER_PIDS+=($!)
other_shown() { other=$(xdotool search --onlyvisible --name '^Other program$' | head -n1) && [ -n "$other" ]; }
wait_until 10 other_shown || fail "no window of another program"
# activate_other OVER UNDER: the other program's window activated, OVER is stacked above UNDER.
activate_other() {
  xdotool windowactivate --sync "$other"
  wm_settled
  wait_until 10 stacked_over "$1" "$2" ||
    fail "$3; stacking bottom to top: $(stacking | tr '\n' ' ')"
}

toggle_front
wait_until 5 above || fail "always on top did not put the window above: $(main_state)"
same_window "always on top on"
activate_other "$win" "$other" "the window on top went under another program's window"
toggle_front
wait_until 5 below || fail "always on top stayed: $(main_state)"
same_window "always on top off"
activate_other "$other" "$win" "off top, the window still lies over another program's window"
toggle_front
wait_until 5 above || fail "always on top did not come back"
same_window "always on top on again"

xdotool windowminimize "$win"
hidden() { ! is_viewable "$win"; }
wait_until 5 hidden || fail "the window did not go to the tray"
icon=$(tray_icon) || fail "no tray icon after the minimise"
log "tray icon $icon"
click_centre "$icon"
shown() { [ -n "$(velmora_windows '^Velmora Ver0\.11$')" ]; }
wait_until 5 shown || fail "the window did not come back from the tray"
wait_until 5 above || fail "restored, the window is no longer on top: $(main_state)"
same_window "minimise and restore"
log "pass"
