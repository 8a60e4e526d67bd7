#!/usr/bin/env bash
# A warning box while the main window is always on top: the box comes up above the main
# window (which it disables), so the user sees what to answer, and the window manager offers
# no minimise that would hide the box and leave the main window disabled.
source "$(dirname "$0")/session.sh"
e2e_session "$@"

printf '[Indication]\nFront=1\n[Condition]\nSerch=1\n' >"$RUN_DIR/gravlin.ini"
start_main "25 80 90"
box=$(wait_window 2 '^Velmora:警告$')

wait_until 10 stacked_over "$box" "$win" ||
  fail "box $box below main window $win; stacking bottom to top: $(stacking | tr '\n' ' ')"
log "stacking bottom to top: $(stacking | tr '\n' ' ')"
xprop -id "$win" _NET_WM_STATE | grep -q _NET_WM_STATE_ABOVE || fail "the main window is not on top"

# The box asks for no minimise or maximise (the Motif functions: move, resize, close only);
# openbox grants maximise by that, but offers minimise on every dialog whatever the hints
# say, so a minimise must come to nothing.
read -r _ _ flags functions _ < <(xprop -id "$box" _MOTIF_WM_HINTS | tr -d ',')
[ $((flags & 1)) -eq 1 ] && [ $((functions & 0x19)) -eq 0 ] ||
  fail "the box's Motif hints allow minimise or maximise: $(xprop -id "$box" _MOTIF_WM_HINTS)"
actions=$(xprop -id "$box" _NET_WM_ALLOWED_ACTIONS)
log "box's allowed actions: ${actions#*=}"
grep -q _NET_WM_ACTION_CLOSE <<<"$actions" || fail "the box cannot be closed: $actions"
grep -q _NET_WM_ACTION_MAXIMIZE <<<"$actions" && fail "the box offers maximise: $actions"
xdotool windowminimize "$box"
minimised() { xprop -id "$box" _NET_WM_STATE | grep -q _NET_WM_STATE_HIDDEN; }
back() { is_viewable "$box" && ! minimised; }
# Give the minimise time to happen before looking for the box's return.
wait_until 1 minimised || true
wait_until 3 back || fail "the box stayed minimised"
wait_until 10 stacked_over "$box" "$win" || fail "the box came back below the main window"

wait_painted 5 "$(root_window)" "$E2E_DIR/screen.ppm"
import -window root "$ARTIFACTS/box-stacking.png"
xdotool windowactivate --sync "$box" key Return
gone() { [ -z "$(velmora_windows '^Velmora:警告$')" ]; }
wait_until 2 gone || fail "OK did not close the warning box"
log "pass"
