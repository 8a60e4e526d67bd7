#!/usr/bin/env bash
# The settings dialog on a real screen: opened from the menu bar by its accelerators, centred,
# both pages shown (screenshots); two clicks on the up arrow, a corner chosen on the second page
# and OK move the main window into that corner at once, and the close writes both settings.
source "$(dirname "$0")/session.sh"
e2e_init "$@"
start_x
start_wm
start_tray

start_velmora
win=$(wait_window 10 '^Velmora Ver0\.11$')
xdotool windowactivate --sync "$win" key alt+e
sleep 0.3 # the menu opens on its own; E then chooses the settings item in it
xdotool key e
dialog=$(wait_window 5 '^SetDialog$')
frame=$(frame_of "$dialog")

# Centred as a whole, frame included (within rounding).
read -r fx fy fw fh < <(geometry "$frame")
off_x=$((2 * fx + fw - E2E_SCREEN_W))
off_y=$((2 * fy + fh - E2E_SCREEN_H))
log "dialog frame ${fw}x${fh}+${fx}+${fy}"
[ "${off_x#-}" -le 2 ] && [ "${off_y#-}" -le 2 ] || fail "the dialog is not centred on the screen"
screenshot "$frame" "$ARTIFACTS/settings-page1.png"

# Points in the dialog's client area. The pages begin below the row of tabs, about 26 pixels
# high with the dialog's 12-pixel font; the buttons sit on the dialog itself.
read -r cx cy _ _ < <(geometry "$dialog")
click_at() { xdotool mousemove --sync $((cx + $1)) $((cy + $2)) click 1; }
TABS=26
# The up arrow of UpDown1 (GroupBox1 at 8, 8; the up-down at 289, 16, 15 by 24).
click_at $((8 + 289 + 7)) $((TABS + 8 + 16 + 6))
click_at $((8 + 289 + 7)) $((TABS + 8 + 16 + 6))
# The second tab, in the right half of the row, once the arrows' repaint has settled.
shot() { screenshot "$frame" "$E2E_DIR/$1.png"; }
settled() {
  shot before && sleep 0.1 && shot again && cmp -s "$E2E_DIR/before.png" "$E2E_DIR/again.png"
}
wait_until 3 settled || fail "the dialog keeps repainting"
click_at 300 10
page2() { shot now && ! cmp -s "$E2E_DIR/now.png" "$E2E_DIR/before.png"; }
wait_until 3 page2 || fail "the second page did not come up"
screenshot "$frame" "$ARTIFACTS/settings-page2.png"
# "左上" (GroupBox4 at 232, 8; RadioButton951 at 8, 16, 49 by 17), then OK (223, 188, 75 by 25).
click_at $((232 + 8 + 24)) $((TABS + 8 + 16 + 8))
click_at $((223 + 37)) $((188 + 12))

dialog_gone() { ! is_viewable "$dialog"; }
wait_until 3 dialog_gone || fail "OK did not close the dialog"
main_frame=$(frame_of "$win")
at_top_left() { read -r x y _ _ < <(geometry "$main_frame") && [ "$x" -eq 0 ] && [ "$y" -eq 0 ]; }
wait_until 3 at_top_left || fail "the main window is at $(geometry "$main_frame"), not at 0 0"

xdotool windowactivate --sync "$win" key alt+F4
wait_velmora_exit 3
log "gravlin.ini:"
sed 's/^/    /' "$RUN_DIR/gravlin.ini"
grep -qx 'Time=300' "$RUN_DIR/gravlin.ini" || fail "the interval written is not 300"
grep -qx 'Align=0' "$RUN_DIR/gravlin.ini" || fail "the corner written is not 0"
log "pass"
