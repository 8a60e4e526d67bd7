#!/usr/bin/env bash
# Start-up in a session without a notification area: after waiting the time VELMORA_TRAY_WAIT
# gives for one, the run-time error box comes up instead of the main window, and answering it
# ends the program with exit code 1.
source "$(dirname "$0")/session.sh"
e2e_session --no-tray "$@"

echo "85 80 90" >"$E2E_DIR/resources"
started=$(date +%s%N)
start_velmora VELMORA_RESOURCES="$E2E_DIR/resources" VELMORA_TRAY_WAIT=2
box=$(wait_window 15 '^ｱﾌﾟﾘｹｰｼｮﾝ ｴﾗｰ$')
# Only after waiting the time it was given for a notification area to come.
waited_ms=$((($(date +%s%N) - started) / 1000000))
log "error box after $waited_ms ms"
[ "$waited_ms" -ge 2000 ] || fail "the error box came after $waited_ms ms, before the wait of 2 s"
grep -q 'no notification area came within 2 s' "$E2E_DIR/velmora.log" ||
  fail "velmora does not say how long it waited: $(cat "$E2E_DIR/velmora.log")"
# Its text ("Cannot create shell notification icon.") is painted, not held in any X property:
# it is seen in the screenshot, once painted.
box_frame=$(frame_of "$box")
wait_painted 5 "$box_frame" "$E2E_DIR/box.ppm"
screenshot "$box_frame" "$ARTIFACTS/startup-error.png"
[ -z "$(velmora_windows '^Velmora Ver0\.11$')" ] || fail "the main window is shown beside the error box"

xdotool windowactivate --sync "$box" key Return
wait_velmora_exit 3
log "exit code $VELMORA_EXIT"
[ "$VELMORA_EXIT" -eq 1 ] || fail "velmora exited with $VELMORA_EXIT, expected 1"
log "pass"
