#!/usr/bin/env bash
# Prometheus's side: Debian's node_exporter on a free port, its textfile collector reading a
# directory that `velmora --print=prometheus --watch --output` keeps replacing. Its /metrics
# shows velmora's three gauges with the resource file's values and follows a change of the
# file within two intervals; when the source fails it shows velmora_up 0 and no readings, and
# the readings again once the source is back; the collector never finds a half-written file or
# our temporaries.
source "$(dirname "$0")/session.sh"
e2e_init "$@"
for tool in prometheus-node-exporter curl; do
  command -v "$tool" >/dev/null || fail "$tool is not installed (tools/setup)"
done
textfiles=$E2E_DIR/textfiles
mkdir "$textfiles"
resources=$E2E_DIR/resources
echo "85 80 90" >"$resources"
interval=1000
start_velmora VELMORA_RESOURCES="$resources" -- --print=prometheus --watch --interval "$interval" \
  --output "$textfiles/velmora.prom"

# A free port: the kernel's pick for a socket that is closed again at once. Taken meanwhile, the
# exporter says so and the start is tried again.
exporter_up() { curl -fsS --max-time 5 -o /dev/null "http://127.0.0.1:$port/metrics"; }
for attempt in 1 2 3; do
  port=$(python3 -c 'import socket; s = socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])')
  prometheus-node-exporter --web.listen-address="127.0.0.1:$port" --collector.disable-defaults \
    --collector.textfile --collector.textfile.directory="$textfiles" >"$E2E_DIR/exporter.log" 2>&1 &
  exporter=$!
  if wait_until 10 exporter_up; then break; fi
  stop_process "$exporter"
  [ "$attempt" -lt 3 ] || { cat "$E2E_DIR/exporter.log" >&2; fail "node_exporter did not start"; }
done
E2E_HELPER_PIDS+=("$exporter")
log "node_exporter on port $port"

metrics() { curl -fsS --max-time 5 "http://127.0.0.1:$port/metrics"; }
# shows SYS GDI USER: the source is up, the three gauges hold these ratios, and the collector
# read the file well.
shows() {
  local m
  process_alive "$VELMORA_PID" || fail "velmora ended: $(cat "$E2E_DIR/velmora.log")"
  m=$(metrics) || return 1
  grep -qxF 'velmora_up{source="file"} 1' <<<"$m" &&
    grep -qxF "velmora_system_free_ratio{source=\"file\"} $1" <<<"$m" &&
    grep -qxF "velmora_gdi_free_ratio{source=\"file\"} $2" <<<"$m" &&
    grep -qxF "velmora_user_free_ratio{source=\"file\"} $3" <<<"$m" &&
    grep -qxF "node_textfile_scrape_error 0" <<<"$m"
}
wait_until 10 shows 0.85 0.8 0.9 ||
  fail "/metrics lacks the readings 85 80 90: $(metrics | grep -E '^(velmora|node_textfile)' | tr '\n' ';')"
metrics | grep -qxF '# TYPE velmora_system_free_ratio gauge' || fail "velmora_system_free_ratio is no gauge"
log "the gauges show 85 80 90"

# The file changes as a user would change it: a new file renamed over the old.
echo "25 80 5" >"$resources.new" && mv "$resources.new" "$resources"
changed=$(date +%s%N)
# Two intervals, stretched by E2E_SLACK for loaded machines.
wait_until "$((2 * interval / 1000))" shows 0.25 0.8 0.05 ||
  fail "/metrics did not follow the change: $(metrics | grep '^velmora' | tr '\n' ';')"
log "followed the change in $((($(date +%s%N) - changed) / 1000000)) ms (interval $interval ms)"

# The source fails: the file goes on being renewed, saying so, with no reading in it.
shows_down() {
  local m
  process_alive "$VELMORA_PID" || fail "velmora ended: $(cat "$E2E_DIR/velmora.log")"
  m=$(metrics) || return 1
  grep -qxF 'velmora_up{source="file"} 0' <<<"$m" &&
    ! grep -q '^velmora_[a-z_]*_ratio' <<<"$m" &&
    grep -qxF "node_textfile_scrape_error 0" <<<"$m"
}
rm "$resources"
failed=$(date +%s%N)
wait_until "$((2 * interval / 1000))" shows_down ||
  fail "/metrics did not show the source down: $(metrics | grep '^velmora' | tr '\n' ';')"
log "showed the source down in $((($(date +%s%N) - failed) / 1000000)) ms"
echo "60 70 80" >"$resources.new" && mv "$resources.new" "$resources"
wait_until "$((2 * interval / 1000))" shows 0.6 0.7 0.8 ||
  fail "/metrics did not show the source back: $(metrics | grep '^velmora' | tr '\n' ';')"
log "showed the readings again"

extra=$(ls -A "$textfiles" | grep -vx velmora.prom || true)
[ -z "$extra" ] || fail "the textfile directory holds more than velmora.prom: $extra"
kill -TERM "$VELMORA_PID"
wait_velmora_exit 5
[ "$VELMORA_EXIT" -eq 0 ] || fail "SIGTERM ended the watch with $VELMORA_EXIT"
# The cause, once.
[ "$(cat "$E2E_DIR/velmora.log")" = "velmora: VELMORA_RESOURCES: $resources: No such file or directory" ] ||
  fail "velmora said: $(cat "$E2E_DIR/velmora.log")"
log "pass"
