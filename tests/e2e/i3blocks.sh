#!/usr/bin/env bash
# i3blocks running velmora's plain form as its blocks: one command run at every interval
# (`velmora --print`) and one persistent watch (`velmora --print --watch`). i3blocks writes the
# i3bar protocol itself; its own output, read back, shows the readings as each block's
# full_text and follows a change of the readings. No display.
source "$(dirname "$0")/session.sh"
e2e_init "$@"
command -v i3blocks >/dev/null || fail "i3blocks is not installed (tools/setup)"
resources=$E2E_DIR/resources
echo "85 80 90" >"$resources"
cat >"$E2E_DIR/i3blocks.conf" <<CONF
[once]
command=VELMORA_RESOURCES=$resources $VELMORA --print
interval=1

[watch]
command=VELMORA_RESOURCES=$resources $VELMORA --print --watch --interval 200
interval=persist
CONF
i3blocks -c "$E2E_DIR/i3blocks.conf" >"$E2E_DIR/out" 2>"$E2E_DIR/err" </dev/null &
E2E_HELPER_PIDS+=($!)

# shows NAME TEXT: i3blocks's last line of blocks has block NAME with TEXT as its full_text.
shows() {
  grep -a '^,\?\[{' "$E2E_DIR/out" | tail -n 1 | python3 -c '
import json, sys
line = sys.stdin.read().strip().lstrip(",")
blocks = {b.get("name"): b.get("full_text") for b in json.loads(line)} if line else {}
sys.exit(0 if blocks.get(sys.argv[1]) == sys.argv[2] else 1)' "$1" "$2"
}
report() { tail -n 3 "$E2E_DIR/out" >&2; cat "$E2E_DIR/err" >&2; }

wait_until 10 grep -q '"version":1' "$E2E_DIR/out" || { report; fail "i3blocks wrote no header"; }
for block in once watch; do
  wait_until 10 shows "$block" "Sys:85% GDI:80% USER:90%" || { report; fail "block $block shows no reading"; }
done
log "both blocks show Sys:85% GDI:80% USER:90%"

echo "25 80 90" >"$resources.new" && mv "$resources.new" "$resources"
for block in once watch; do
  wait_until 10 shows "$block" "Sys:25% GDI:80% USER:90%" || { report; fail "block $block did not follow the change"; }
done
log "both blocks follow the change to 25 %"
log "pass"
