#!/usr/bin/env bash
# Placement at a screen scale of 2: on a 2048x1536 screen with QT_SCALE_FACTOR=2 the main
# window's frame ends at the screen's right and bottom edges, as unscaled. Qt places in
# device-independent pixels, the window manager's frame extents are device pixels. openbox's
# frame is 1 + 1 pixels wide and 20 + 1 high, half a device-independent pixel more than whole
# ones: Qt's whole coordinates can put such a frame within a device pixel of the edge, no
# nearer.
E2E_SCREEN_W=2048
E2E_SCREEN_H=1536
source "$(dirname "$0")/session.sh"
e2e_init "$@"
start_x
start_wm
start_tray

echo "85 80 90" >"$E2E_DIR/resources"
start_velmora VELMORA_RESOURCES="$E2E_DIR/resources" QT_SCALE_FACTOR=2
win=$(wait_window 10 '^Velmora Ver0\.11$')
frame=$(frame_of "$win")
[ "$frame" != "$win" ] || fail "the main window has no window-manager frame"

wait_placed 2 "$frame"
read -r fx fy fw fh < <(geometry "$frame")
read -r cx cy cw ch < <(geometry "$win")
log "frame ${fw}x${fh}+${fx}+${fy}, client ${cw}x${ch}+${cx}+${cy}," \
  "_NET_FRAME_EXTENTS $(xprop -id "$win" _NET_FRAME_EXTENTS | cut -d= -f2)"
[ "$cw" -ge 400 ] || fail "the client area is ${cw} pixels wide: the scale did not apply"
near() { [ $(($1 - $2)) -le 1 ] && [ $(($2 - $1)) -le 1 ]; }
near $((fx + fw)) "$E2E_SCREEN_W" || fail "frame's right edge at $((fx + fw)), screen's at $E2E_SCREEN_W"
near $((fy + fh)) "$E2E_SCREEN_H" || fail "frame's bottom edge at $((fy + fh)), screen's at $E2E_SCREEN_H"
log "pass"
