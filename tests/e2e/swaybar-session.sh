#!/usr/bin/env bash
# Runs inside sway.sh's session bus, as a user sway accepts: sway headless with two bars whose
# status_command is `velmora --print=i3bar --watch`, one on a readings file and one on a source
# that fails. swaybar's own debug log (-d) tells what it received and whether it could parse it:
# the protocol taken as i3bar's, the three blocks and their change, urgent at a warning level, the
# failed source as its error block, and never a parse error.
source "$(dirname "$0")/session.sh"
bus=${DBUS_SESSION_BUS_ADDRESS:?run by sway.sh, inside a session bus}
e2e_init "$@"
export DBUS_SESSION_BUS_ADDRESS=$bus
unset QT_QPA_PLATFORM

resources=$E2E_DIR/resources
echo "85 80 90" >"$resources"
# sway runs swaybar_command with the bar's id ("-b ID") and no shell: a script logs each bar.
cat >"$E2E_DIR/swaybar" <<SCRIPT
#!/bin/sh
exec swaybar -d "\$@" 2>"$E2E_DIR/swaybar-\$2.log"
SCRIPT
chmod +x "$E2E_DIR/swaybar"
cat >"$E2E_DIR/sway.conf" <<CONF
output HEADLESS-1 resolution ${E2E_SCREEN_W}x${E2E_SCREEN_H} position 0 0
exec sh -c 'printf "%s\n" "\$WAYLAND_DISPLAY" > $E2E_DIR/displays'
bar {
  id readings
  position top
  swaybar_command $E2E_DIR/swaybar
  status_command VELMORA_RESOURCES=$resources $VELMORA --print=i3bar --watch --interval 200
}
bar {
  id failed
  position bottom
  swaybar_command $E2E_DIR/swaybar
  status_command VELMORA_RESOURCES=$E2E_DIR/missing $VELMORA --print=i3bar --watch --interval 200
}
CONF
WLR_BACKENDS=headless WLR_RENDERER=pixman WLR_LIBINPUT_NO_DEVICES=1 \
  sway -c "$E2E_DIR/sway.conf" >"$E2E_DIR/sway.log" 2>&1 &
E2E_HELPER_PIDS+=($!)
wait_until 20 test -s "$E2E_DIR/displays" || { cat "$E2E_DIR/sway.log" >&2; fail "sway did not start"; }
read -r WAYLAND_DISPLAY <"$E2E_DIR/displays"
export WAYLAND_DISPLAY

# received BAR PATTERN: swaybar BAR received an array of blocks that matches PATTERN (grep -E).
received() { grep -a "Received i3bar json: '" "$E2E_DIR/swaybar-$1.log" 2>/dev/null | grep -qE -- "$2"; }
show_log() { grep -a -i "velmora:\|Using\|i3bar" "$E2E_DIR/swaybar-$1.log" 2>/dev/null | head -n 12 >&2 || true; }
block() { # FULL_TEXT COLOR: a block's start as velmora writes it
  printf '\\{"name":"velmora","instance":"[a-z]+","full_text":"%s","short_text":"[0-9]+%%","color":"%s"' "$1" "$2"
}

wait_until 20 received readings "$(block 'Sys:85%' '#547DE9')(,|\})" ||
  { show_log readings; fail "swaybar received no Sys:85% block"; }
grep -aq "Using i3bar protocol" "$E2E_DIR/swaybar-readings.log" || fail "swaybar did not take the i3bar protocol"
received readings "$(block 'GDI:80%' '#80FF80').*$(block 'USER:90%' '#FF80FF')" ||
  { show_log readings; fail "swaybar received no GDI and USER blocks"; }
! received readings '"urgent"' || fail "a reading of 85 % was urgent"
grim -g "0,0 ${E2E_SCREEN_W}x30" "$ARTIFACTS/swaybar-i3bar.png" || true
log "swaybar shows Sys:85% GDI:80% USER:90%"

echo "25 80 90" >"$resources.new" && mv "$resources.new" "$resources"
wait_until 10 received readings "$(block 'Sys:25%' '#547DE9'),\"urgent\":true" ||
  { show_log readings; fail "swaybar received no urgent Sys:25% block"; }
grim -g "0,0 ${E2E_SCREEN_W}x30" "$ARTIFACTS/swaybar-i3bar-urgent.png" || true
log "the system block is urgent at 25 %"

wait_until 10 received failed '"instance":"error","full_text":"VELMORA_RESOURCES: [^"]*: No such file or directory".*"urgent":true' ||
  { show_log failed; fail "swaybar received no error block for the failed source"; }
! received failed '%' || fail "the failed source showed a reading"
log "a failed source is an urgent error block"

# The arrays go on arriving, comma-separated, after the first.
arrays() { [ "$(grep -ac "Received i3bar json: '" "$E2E_DIR/swaybar-readings.log")" -ge "$1" ]; }
wait_until 10 arrays 4 || fail "swaybar stopped receiving arrays"
for bar in readings failed; do
  ! grep -aiE "invalid i3bar json|failed to parse" "$E2E_DIR/swaybar-$bar.log" ||
    fail "swaybar could not parse bar $bar's stream"
done
log "pass"
