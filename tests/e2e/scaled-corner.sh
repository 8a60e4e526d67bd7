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
e2e_session "$@"

start_main "85 80 90" QT_SCALE_FACTOR=2
[ "$(geometry "$win" | cut -d' ' -f3)" -ge 400 ] || fail "the client area is narrow: the scale did not apply"
in_bottom_right "$win" 1
log "pass"
