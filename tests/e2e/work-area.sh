#!/usr/bin/env bash
# Placement in the work area (the screen less what panels reserve), with trayer's panel at the
# top right hosting the tray icon. A main window in the top-left corner moves below the panel
# once the panel reserves the top 24 pixels; started then, the window in the top-right corner
# stands below the panel, its close box clear of the tray, and in the default bottom-right
# corner it still ends at the screen's edges.
source "$(dirname "$0")/session.sh"
e2e_session --no-tray "$@"

# The work area the window manager leaves to windows, as "X Y W H".
work_area() { xprop -root _NET_WORKAREA | sed -n 's/.*= //p' | tr -d , | cut -d' ' -f1-4; }
frame_at() { [ "$(geometry "$(frame_of "$1")" | cut -d' ' -f1-2)" = "$2 $3" ]; }
# wait_frame_at WINDOW X Y CASE: until the window's frame has its top-left corner at X Y.
wait_frame_at() {
  wait_until 10 frame_at "$1" "$2" "$3" ||
    fail "$4: frame at $(geometry "$(frame_of "$1")" | cut -d' ' -f1-2), not at $2 $3"
  log "$4: frame at $2 $3"
}
# The corner setting: 0 top left, 2 top right; none for the default (bottom right).
corner() {
  rm -f "$RUN_DIR/gravlin.ini"
  [ -z "${1-}" ] || printf '[Indication]\nAlign=%s\n' "$1" >"$RUN_DIR/gravlin.ini"
}
stop_velmora() {
  stop_process "$VELMORA_PID"
  VELMORA_PID=""
}

start_tray --edge top
corner 0
start_main "85 80 90"
wait_frame_at "$win" 0 0 "top left, nothing reserved"
# The panel starts reserving its strip, as one does when the user asks it to.
xprop -id "$TRAY_PANEL" -f _NET_WM_STRUT_PARTIAL 32c \
  -set _NET_WM_STRUT_PARTIAL "0, 0, 24, 0, 0, 0, 0, 0, 0, $((E2E_SCREEN_W - 1)), 0, 0"
reserved() { [ "$(work_area)" = "0 24 $E2E_SCREEN_W $((E2E_SCREEN_H - 24))" ]; }
wait_until 10 reserved || fail "the panel reserves no strip at the top; work area $(work_area)"
wait_frame_at "$win" 0 24 "top left, the panel reserves its strip"
stop_velmora

corner 2
start_main "85 80 90"
wait_until 10 tray_icon_docked || fail "no tray icon of velmora docked in trayer's panel"
frame=$(frame_of "$win")
read -r _ _ fw _ < <(geometry "$frame")
wait_frame_at "$win" $((E2E_SCREEN_W - fw)) 24 "top right"
read -r _ bx by bw bh < <(title_buttons "$frame" "$win" | tail -n1) || true
[ -n "${bh-}" ] || fail "no title-bar buttons found on the main window's frame"
read -r px py pw ph < <(geometry "$TRAY_PANEL")
log "close box ${bw}x${bh}+${bx}+${by}, tray panel ${pw}x${ph}+${px}+${py}"
if [ "$bx" -lt $((px + pw)) ] && [ "$px" -lt $((bx + bw)) ] &&
  [ "$by" -lt $((py + ph)) ] && [ "$py" -lt $((by + bh)) ]; then
  fail "the tray panel covers the close box"
fi
screenshot "$frame" "$ARTIFACTS/work-area-top-right.png"
stop_velmora

corner ""
start_main "85 80 90"
in_bottom_right "$win" 0
log "pass"
