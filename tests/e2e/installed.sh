#!/usr/bin/env bash
# The installed package on a desktop: the menu entry's Exec line, run as the desktop runs it
# with the installed /usr/bin on the PATH, starts velmora with its window and its tray icon.
root=${1:?usage: installed.sh INSTALLED_ROOT ARTIFACTS_DIR}
source "$(dirname "$0")/session.sh"
e2e_session "$root/usr/bin/velmora" "$2"

echo "85 80 90" >"$E2E_DIR/resources"
start_velmora_line "$(exec_line "$root/usr/share/applications/velmora.desktop")" \
  VELMORA_RESOURCES="$E2E_DIR/resources"
win=$(wait_window 10 '^Velmora Ver0\.11$')
wait_until 5 tray_icon_docked || fail "no tray icon of the installed velmora"
wait_bars 5 "$win" "blue lime red" "85 80 90"
log "pass"
