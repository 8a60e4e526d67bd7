#!/usr/bin/env bash
# The settings dialog on a real screen: opened from the menu bar by its accelerators, centred,
# both pages shown (screenshots). It has no close or minimise box: its hints offer neither,
# and Alt+F4 and openbox's minimise button leave it open. Up in the edit steps the interval in
# the edit and the track bar; a corner chosen and then Escape applies nothing; reopened, it
# shows what it held, two clicks on the up arrow and Enter move the main window into that
# corner at once, and the close writes both settings.
source "$(dirname "$0")/session.sh"
e2e_session "$@"

start_main ""
open_menu "$win" e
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

# The dialog asks for a title bar and moving only; openbox keeps its own buttons regardless.
read -r functions decorations < <(motif_hints "$dialog")
log "dialog hints: functions $functions, decorations $decorations; allowed:" $(allowed_actions "$dialog")
[ "$functions" -eq 4 ] || fail "the dialog's hints offer functions $functions, not moving alone"
[ $((decorations & 8)) -ne 0 ] && [ $((decorations & (16 | 32 | 64))) -eq 0 ] ||
  fail "the dialog's hints ask for decorations $decorations: a title without menu or boxes"

# Points in the dialog's client area. The pages begin below the row of tabs, about 26 pixels
# high with the dialog's 12-pixel font; the buttons sit on the dialog itself.
read -r cx cy _ _ < <(geometry "$dialog")
click_at() { xdotool mousemove --sync $((cx + $1)) $((cy + $2)) click 1; }
TABS=26
# crop NAME X Y W H: that part of the dialog's client area.
crop() { import -window root -crop "${4}x${5}+$((cx + $2))+$((cy + $3))" +repage "$E2E_DIR/$1.png"; }
same() { cmp -s "$E2E_DIR/$1.png" "$E2E_DIR/$2.png"; }
# The edit (EditRight1 at 232, 16, 57 by 24) and the track bar's slider without its tick
# marks, whose colour follows the focus (TrackBar1 at 1, 16, 224 by 33), both in GroupBox1 at
# 8, 8.
EDIT=(edit $((8 + 232)) $((TABS + 8 + 16)) 57 24)
TRACK=(track $((8 + 1)) $((TABS + 8 + 16)) 224 22)
settled() { wait_painted 10 "$frame" "$E2E_DIR/before.ppm"; }

# Alt+F4, then, once openbox has passed the close request on, Up in the edit: once the step
# shows, the request before it has been handled too, and the dialog is still there.
click_at $((8 + 232 + 28)) $((TABS + 8 + 16 + 12))
settled
crop edit0 "${EDIT[@]:1}"
crop track0 "${TRACK[@]:1}"
xdotool key alt+F4
wm_settled
xdotool key Up
stepped() {
  crop edit1 "${EDIT[@]:1}" && crop track1 "${TRACK[@]:1}" && ! same edit0 edit1 && ! same track0 track1
}
wait_until 5 stepped || fail "Up in the edit moved neither the edit's number nor the track bar"
is_viewable "$dialog" || fail "Alt+F4 closed the dialog, which has no close box"
# Nor has it a minimise box, though openbox draws one.
press_minimise_button "$dialog" "$frame"
screenshot "$frame" "$ARTIFACTS/settings-page1.png"

# The second tab, in the right half of the row; "左上" (GroupBox4 at 232, 8; RadioButton951
# at 8, 16, 49 by 17); then Escape: nothing applied.
settled
click_at 300 10
page2() { grab "$frame" "$E2E_DIR/now.ppm" && ! cmp -s "$E2E_DIR/now.ppm" "$E2E_DIR/before.ppm"; }
wait_until 3 page2 || fail "the second page did not come up"
click_at $((232 + 8 + 24)) $((TABS + 8 + 16 + 8))
screenshot "$frame" "$ARTIFACTS/settings-page2.png"
main_frame=$(frame_of "$win")
read -r mx my _ _ < <(geometry "$main_frame")
xdotool key Escape
dialog_gone() { ! is_viewable "$dialog"; }
wait_until 3 dialog_gone || fail "Escape did not close the dialog"
[ "$(geometry "$main_frame" | cut -d' ' -f1-2)" = "$mx $my" ] ||
  fail "Escape applied the corner: the main window moved to $(geometry "$main_frame")"

# Reopened on the page last shown, the corner still chosen; back on the first page the track
# bar shows the step kept from before Escape (the edit's text cursor may blink).
open_menu "$win" e
xdotool key e
dialog=$(wait_window 5 '^SetDialog$')
frame=$(frame_of "$dialog")
dialog_active() { [ "$(xdotool getactivewindow 2>/dev/null)" = "$((dialog))" ]; }
wait_until 5 dialog_active || fail "the reopened dialog did not become the active window"
settled
click_at 100 10
wait_until 3 page2 || fail "the first page did not come up again"
settled
crop track2 "${TRACK[@]:1}"
same track1 track2 || fail "the reopened dialog does not show the interval it held"
# Two clicks on the up arrow of UpDown1 (289, 16, 15 by 24), then Enter presses OK. The
# pointer stays put for the second (a synced move to where it is waits for a move in vain).
click_at $((8 + 289 + 7)) $((TABS + 8 + 16 + 6))
xdotool click 1
xdotool key Return

wait_until 3 dialog_gone || fail "Enter did not close the dialog"
at_top_left() { read -r x y _ _ < <(geometry "$main_frame") && [ "$x" -eq 0 ] && [ "$y" -eq 0 ]; }
wait_until 3 at_top_left || fail "the main window is at $(geometry "$main_frame"), not at 0 0"

xdotool windowactivate --sync "$win" key alt+F4
wait_velmora_exit 3
log "gravlin.ini:"
sed 's/^/    /' "$RUN_DIR/gravlin.ini"
grep -qx 'Time=400' "$RUN_DIR/gravlin.ini" || fail "the interval written is not 400"
grep -qx 'Align=0' "$RUN_DIR/gravlin.ini" || fail "the corner written is not 0"
log "pass"
