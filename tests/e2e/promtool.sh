#!/usr/bin/env bash
# Prometheus's own tools on what velmora writes for it: `promtool check metrics` on each form of
# --print=prometheus (a readings file, the kernel's counters, a failed source, and a watch's file
# while its source fails and after it is back), and `promtool test rules` on
# data/velmora-alerts.yml with the series of a low reading, a source that is down and a file that
# is no longer renewed. No display, no server.
source "$(dirname "$0")/session.sh"
e2e_init "$@"
command -v promtool >/dev/null || fail "promtool is not installed (tools/setup: prometheus)"

# check NAME FILE: Prometheus's parser and its naming lint both pass the file.
check() {
  local said
  said=$(promtool check metrics <"$2" 2>&1) || fail "$1: $said"$'\n'"$(cat "$2")"
  log "$1: promtool check metrics passes"
}

cd "$RUN_DIR" || fail "no $RUN_DIR"
echo "85 80 90" >resources
VELMORA_RESOURCES=$RUN_DIR/resources "$VELMORA" --print=prometheus >file.prom ||
  fail "a readings file: exit $?"
grep -qx 'velmora_up{source="file"} 1' file.prom && grep -qx 'velmora_warning_level{source="file"} 0' file.prom ||
  fail "a readings file printed: $(cat file.prom)"
check "a readings file" file.prom

"$VELMORA" --print=prometheus >kernel.prom || fail "the kernel's counters: exit $?"
for name in velmora_memory_available_bytes velmora_memory_limit_bytes velmora_task_slots_free \
  velmora_task_slots_limit; do
  grep -qE "^$name\{scope=\"(host|cgroup)\"\} [0-9]+$" kernel.prom || fail "no $name: $(cat kernel.prom)"
done
check "the kernel's counters" kernel.prom

code=0
VELMORA_RESOURCES=$RUN_DIR/missing "$VELMORA" --print=prometheus >failed.prom 2>/dev/null || code=$?
[ "$code" -eq 1 ] && grep -qx 'velmora_up{source="file"} 0' failed.prom ||
  fail "a failed source: exit $code, printed $(cat failed.prom)"
check "a failed source" failed.prom

# A watch's file while the source fails from the start, then once it reads.
start_velmora VELMORA_RESOURCES="$RUN_DIR/late" -- --print=prometheus --watch --interval 100 \
  --output watch.prom
# holds LINE: the watch's file has the line; fails at once when velmora has ended.
holds() {
  process_alive "$VELMORA_PID" || fail "velmora ended: $(cat "$E2E_DIR/velmora.log")"
  grep -qxF "$1" watch.prom 2>/dev/null
}
wait_until 10 holds 'velmora_up{source="file"} 0' || fail "the watch's file: $(cat watch.prom)"
cp watch.prom down.prom
grep -q '_ratio' down.prom && fail "a failed source's file holds readings: $(cat down.prom)"
check "a watch's file, source down" down.prom
echo "25 80 5" >late
wait_until 10 holds 'velmora_up{source="file"} 1' || fail "the watch's file: $(cat watch.prom)"
cp watch.prom up.prom
grep -qx 'velmora_warning_level{source="file"} 30' up.prom || fail "the watch's file: $(cat up.prom)"
check "a watch's file, source back" up.prom
stop_process "$VELMORA_PID"
VELMORA_PID=""

# The shipped rules, beside their tests as promtool wants them.
rules=$E2E_DIR/rules
mkdir "$rules"
cp "$E2E_HERE/../../data/velmora-alerts.yml" "$E2E_HERE/velmora-alerts-test.yml" "$rules/"
said=$(promtool check rules "$rules/velmora-alerts.yml" 2>&1) || fail "promtool check rules: $said"
said=$(cd "$rules" && promtool test rules velmora-alerts-test.yml 2>&1) || fail "promtool test rules: $said"
log "the alerting rules pass their tests"
log "pass"
