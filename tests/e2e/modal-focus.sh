#!/usr/bin/env bash
# Boxes and modal windows keep the focus: a click on the main window's title bar while the 50 %
# notice or the settings dialog is up leaves the notice or dialog active (the window manager
# knows them as modal), and Escape then closes it.
source "$(dirname "$0")/session.sh"
e2e_session "$@"

printf '[Condition]\nSerch=1\n' >"$RUN_DIR/gravlin.ini"
start_main "45 80 90"
main_frame=$(frame_of "$win")

active() { [ "$(($(xdotool getactivewindow 2>/dev/null || echo 0)))" -eq "$(($1))" ]; }
# click_title: the real pointer on the middle of the main window's title bar, which openbox
# handles itself (the program sees no click), as a user going back to the main window would.
click_title() {
  local fx fy fw cy
  read -r fx fy fw _ < <(geometry "$main_frame")
  read -r _ cy _ _ < <(geometry "$win")
  xdotool mousemove --sync $((fx + fw / 2)) $(((fy + cy) / 2)) click 1
  wm_settled
}
# keeps_focus NAME WINDOW: the click on the main window leaves WINDOW active, and Escape,
# typed to whatever has the focus, closes it.
keeps_focus() {
  local name=$1 modal=$2
  xprop -id "$modal" _NET_WM_STATE | grep -q _NET_WM_STATE_MODAL ||
    fail "the $name is not modal for the window manager: $(xprop -id "$modal" _NET_WM_STATE)"
  wait_until 5 active "$modal" || fail "the $name did not get the focus when it opened"
  click_title
  wait_until 5 active "$modal" ||
    fail "after a click on the main window the active window is $(xdotool getactivewindow), not the $name $modal"
  xdotool key Escape
  closed() { ! is_viewable "$modal"; }
  wait_until 5 closed || fail "Escape did not close the $name"
  log "the $name kept the focus"
}

keeps_focus notice "$(wait_window 5 '^Velmora:情報$')"

open_menu "$win" e
xdotool key e
keeps_focus "settings dialog" "$(wait_window 5 '^SetDialog$')"
log "pass"
