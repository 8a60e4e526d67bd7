#!/usr/bin/env bash
# The 30 % warning: with warnings switched on (Serch=1) and the system reading at 25 %, the
# warning box comes up within a second of the main window; once it is answered, the 50 %
# notice of the same reading follows.
source "$(dirname "$0")/session.sh"
e2e_session "$@"

printf '[Condition]\nSerch=1\n' >"$RUN_DIR/gravlin.ini"
start_main "25 80 90"
box=$(wait_window 1 '^Velmora:警告$')
box_frame=$(frame_of "$box")
read -r bx by bw bh < <(geometry "$box_frame")
log "warning box $box: frame ${bw}x${bh}+${bx}+${by}"
wait_painted 5 "$box_frame" "$E2E_DIR/box.ppm"
screenshot "$box_frame" "$ARTIFACTS/warning-box.png"
wait_bars 1 "$win" "blue lime red" "25 80 90"

xdotool windowactivate --sync "$box" key Return
gone() { [ -z "$(velmora_windows '^Velmora:警告$')" ]; }
wait_until 2 gone || fail "OK did not close the warning box"
wait_window 2 '^Velmora:情報$' >/dev/null
log "pass"
