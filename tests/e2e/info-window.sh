#!/usr/bin/env bash
# The information window on a real screen: the hardware view from the menu bar opens one
# window captioned "Information", centred on the screen, with the designed client size; the
# Windows view rewrites it in place; closed and reopened, it comes back where it was, also
# when the tray icon's menu shows it while the main window stays hidden.
source "$(dirname "$0")/session.sh"
e2e_session "$@"

start_main "85 80 90"
main=$win

# "ほかの情報 (&O)" then "ハード情報 (&S)...", as a user reaches them from the keyboard.
open_menu "$main" o
xdotool key s
info=$(wait_window 5 '^Information$')
frame=$(frame_of "$info")
wait_placed 2 "$frame"
read -r fx fy fw fh < <(geometry "$frame")
read -r cx cy cw ch < <(geometry "$info")
log "frame ${fw}x${fh}+${fx}+${fy}, client ${cw}x${ch}+${cx}+${cy}"
[ "$cw" -eq 409 ] && [ "$ch" -eq 121 ] || fail "client area ${cw}x${ch}, designed 409x121"
# Centred by its outer size: the same margin left and right, top and bottom (one pixel for the
# odd remainder).
dx=$((fx - (E2E_SCREEN_W - fx - fw)))
dy=$((fy - (E2E_SCREEN_H - fy - fh)))
[ "${dx#-}" -le 1 ] && [ "${dy#-}" -le 1 ] || fail "not centred: frame ${fw}x${fh}+${fx}+${fy}"
screenshot "$frame" "$ARTIFACTS/info-window-hardware.png"

# The Windows view while it is open: once its text shows, still one window, at the same place.
wait_painted 10 "$info" "$E2E_DIR/hardware.ppm"
open_menu "$main" o
xdotool key w
windows_view() {
  wait_painted 10 "$info" "$E2E_DIR/windows.ppm" && ! cmp -s "$E2E_DIR/windows.ppm" "$E2E_DIR/hardware.ppm"
}
wait_until 10 windows_view || fail "the information window still shows the hardware view"
[ "$(velmora_windows '^Information$' | wc -l)" -eq 1 ] || fail "more than one information window"
[ "$(geometry "$frame")" = "$fx $fy $fw $fh" ] || fail "the window moved to $(geometry "$frame")"
screenshot "$frame" "$ARTIFACTS/info-window-windows.png"

# Closed with Alt+F4 and opened again: where it was.
xdotool windowactivate --sync "$info" key --clearmodifiers alt+F4
closed() { [ -z "$(velmora_windows '^Information$')" ]; }
wait_until 2 closed || fail "Alt+F4 did not close the information window"
process_alive "$VELMORA_PID" || fail "velmora ended when the information window closed"
open_menu "$main" o
xdotool key s
info=$(wait_window 5 '^Information$')
frame=$(frame_of "$info")
wait_placed 2 "$frame"
[ "$(geometry "$frame")" = "$fx $fy $fw $fh" ] || fail "reopened at $(geometry "$frame")"

# From the tray: the main window minimised to the tray, the information window closed, then
# "ハード情報 (&H)" from the icon's menu shows it alone, where it was.
xdotool windowactivate --sync "$info" key --clearmodifiers alt+F4
wait_until 2 closed || fail "Alt+F4 did not close the information window"
main_frame=$(frame_of "$main")
minimise=$(title_buttons "$main_frame" "$main" | tail -n3 | head -n1 | cut -d' ' -f1)
click_centre "$minimise"
main_hidden() { ! is_viewable "$main"; }
wait_until 2 main_hidden || fail "the main window is still shown after its minimise box"
wait_until 3 tray_icon_docked || fail "no tray icon"
read -r ix iy iw ih < <(geometry "$(tray_icon)")
opens_menu xdotool mousemove --sync $((ix + iw / 2)) $((iy + ih / 2)) click 3
xdotool key h
info=$(wait_window 5 '^Information$')
frame=$(frame_of "$info")
wait_placed 2 "$frame"
[ "$(geometry "$frame")" = "$fx $fy $fw $fh" ] || fail "shown from the tray at $(geometry "$frame")"
main_hidden || fail "the main window came back with the information window"
screenshot "$frame" "$ARTIFACTS/info-window-from-tray.png"
log "pass"
