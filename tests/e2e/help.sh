#!/usr/bin/env bash
# The help window from the menu bar (alt+H, I): a dialog frame round a 489 x 331 text, centred
# on the screen; chosen again it stays one window; closed and opened again it shows the text
# scrolled as it was left.
source "$(dirname "$0")/session.sh"
e2e_init "$@"
start_x
start_wm
start_tray

start_velmora
win=$(wait_window 10 '^Velmora Ver0\.11$')
choose_help() {
  xdotool windowactivate --sync "$win" key alt+h
  sleep 0.3
  xdotool key i
}
choose_help
help=$(wait_window 5 '^ヘルプ$')
sleep 0.5
frame=$(frame_of "$help")
read -r x y w h < <(geometry "$help")
read -r fx fy fw fh < <(geometry "$frame")
log "help window ${w}x${h}+${x}+${y} in a frame ${fw}x${fh}+${fx}+${fy}"
[ "$w $h" = "489 331" ] || fail "the help text's area is ${w}x${h}, not 489x331"
[ "$fx $fy" = "$(((E2E_SCREEN_W - fw) / 2)) $(((E2E_SCREEN_H - fh) / 2))" ] ||
  fail "the help window's frame stands at $fx,$fy, not in the middle of the screen"
screenshot "$frame" "$ARTIFACTS/help.png"

choose_help
sleep 0.5
[ "$(velmora_windows '^ヘルプ$' | wc -l)" -eq 1 ] || fail "a second help window opened"

# Two pages down, then closed and opened again: the same part of the text.
xdotool windowactivate --sync "$help" key Next key Next
sleep 0.3
screenshot "$help" "$E2E_DIR/scrolled.png"
xdotool windowactivate --sync "$help" key alt+F4
hidden() { [ -z "$(velmora_windows '^ヘルプ$')" ]; }
wait_until 5 hidden || fail "the help window is still shown after its close"
choose_help
help=$(wait_window 5 '^ヘルプ$')
sleep 0.5
screenshot "$help" "$E2E_DIR/reopened.png"
screenshot "$(frame_of "$help")" "$ARTIFACTS/help-scrolled.png"
differ=$(compare -metric AE "$E2E_DIR/scrolled.png" "$E2E_DIR/reopened.png" null: 2>&1 || true)
[ "$differ" = 0 ] || fail "the reopened help window differs from the one closed in $differ pixels"
log "pass"
