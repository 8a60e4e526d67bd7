#!/usr/bin/env bash
# A login whose panel comes up after the autostart programs: the autostart example starts
# velmora (in the tray, "/m") before there is a notification area; it waits for one, and once
# trayer is up its icon docks, the window goes to the tray, and a click brings it back.
source "$(dirname "$0")/session.sh"
e2e_session --no-tray "$@"

echo "85 80 90" >"$E2E_DIR/resources"
start_velmora_line "$(exec_line "$E2E_HERE/../../data/velmora-autostart.desktop")" \
  VELMORA_RESOURCES="$E2E_DIR/resources"
waiting() { grep -q 'waiting up to 30 s' "$E2E_DIR/velmora.log"; }
wait_until 10 waiting || fail "velmora does not say that it waits for a notification area"
process_alive "$VELMORA_PID" || fail "velmora ended without a notification area"
[ -z "$(velmora_windows .)" ] || fail "velmora shows a window before it has a tray icon"

start_tray
wait_until 10 tray_icon_docked || fail "no tray icon of velmora docked after trayer came up"
log "$(grep 'came after' "$E2E_DIR/velmora.log")"
# Shown first, then sent to the tray by "/m".
main_window() { xdotool search --all --pid "$VELMORA_PID" --name '^Velmora Ver0\.11$' 2>/dev/null | head -n1; }
in_tray() {
  local w
  w=$(main_window)
  [ -n "$w" ] && ! is_viewable "$w"
}
wait_until 10 in_tray || fail "the main window did not go to the tray after the start with /m"
win=$(main_window)

click_centre "$(tray_icon)"
shown() { is_viewable "$win"; }
wait_until 5 shown || fail "a click on the tray icon did not bring the window back"
log "pass"
