#!/usr/bin/env bash
# The help window from the menu bar (alt+H, I): a dialog frame round a 489 x 331 text, centred
# on the screen, whose hints offer a close box but no minimise or maximise box; chosen again it
# stays one window; openbox's minimise button is refused; closed and opened again it shows the
# text scrolled as it was left.
source "$(dirname "$0")/session.sh"
e2e_session "$@"

start_main ""
choose_help() {
  open_menu "$win" h
  xdotool key i
}
choose_help
help=$(wait_window 5 '^ヘルプ$')
frame=$(frame_of "$help")
placed() {
  read -r x y w h < <(geometry "$help") && read -r fx fy fw fh < <(geometry "$frame") &&
    [ "$w $h" = "489 331" ] &&
    [ "$fx $fy" = "$(((E2E_SCREEN_W - fw) / 2)) $(((E2E_SCREEN_H - fh) / 2))" ]
}
wait_until 10 placed || fail "the help text's area is ${w}x${h}, not 489x331, or its frame" \
  "${fw}x${fh}+${fx}+${fy} is not in the middle of the screen"
log "help window ${w}x${h}+${x}+${y} in a frame ${fw}x${fh}+${fx}+${fy}"
wait_painted 10 "$frame" "$E2E_DIR/help.ppm"
screenshot "$frame" "$ARTIFACTS/help.png"
# A title bar with its system menu and close box: the hints offer moving and closing only.
read -r functions decorations < <(motif_hints "$help")
log "help hints: functions $functions, decorations $decorations; allowed:" $(allowed_actions "$help")
[ "$functions" -eq $((4 | 32)) ] || fail "the help window's hints offer functions $functions"
[ $((decorations & (8 | 16))) -eq $((8 | 16)) ] && [ $((decorations & (32 | 64))) -eq 0 ] ||
  fail "the help window's hints ask for decorations $decorations"

# Chosen again, it comes to the front (the program has handled the choice), still alone.
choose_help
help_active() { [ "$(xdotool getactivewindow 2>/dev/null)" = "$((help))" ]; }
wait_until 10 help_active || fail "the help window did not come to the front when chosen again"
[ "$(velmora_windows '^ヘルプ$' | wc -l)" -eq 1 ] || fail "a second help window opened"

# openbox keeps a minimise button all the same; the window refuses it.
press_minimise_button "$help" "$frame"

# Two pages down and the wheel turned twice, each seen to move the text, then closed and opened
# again: the same part of the text.
moved() { wait_painted 10 "$help" "$E2E_DIR/$2.ppm" && ! cmp -s "$E2E_DIR/$1.ppm" "$E2E_DIR/$2.ppm"; }
wait_painted 10 "$help" "$E2E_DIR/top.ppm"
xdotool windowactivate --sync "$help" key Next key Next
wait_until 10 moved top paged || fail "Page Down did not scroll the help text"
click_centre "$help"
xdotool click 5 click 5
wait_until 10 moved paged scrolled || fail "the wheel did not scroll the help text"
xdotool windowactivate --sync "$help" key alt+F4
hidden() { [ -z "$(velmora_windows '^ヘルプ$')" ]; }
wait_until 5 hidden || fail "the help window is still shown after its close"
choose_help
help=$(wait_window 5 '^ヘルプ$')
differ=unknown
as_left() {
  grab "$help" "$E2E_DIR/reopened.ppm" &&
    differ=$(compare -metric AE "$E2E_DIR/scrolled.ppm" "$E2E_DIR/reopened.ppm" null: 2>&1 || true) &&
    [ "$differ" = 0 ]
}
wait_until 10 as_left || fail "the reopened help window differs from the one closed in $differ pixels"
screenshot "$(frame_of "$help")" "$ARTIFACTS/help-scrolled.png"
log "pass"
