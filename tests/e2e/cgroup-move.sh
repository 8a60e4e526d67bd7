#!/usr/bin/env bash
# A watch moved to another cgroup (echo PID > cgroup.procs) reads there from its next reading:
# two groups of the pids controller below the test's own, one without a limit and one of 4
# tasks; velmora --print=prometheus --watch --output, started in the first, shows the machine's
# task limit, then the group's 4 once moved (3 of 4 slots free: 0.75), then the machine's again
# once moved back, while both groups stay. The cgroup form passes `promtool check metrics`.
# Skipped (exit 77) where the test may not make and limit a group (as root, or delegated).
source "$(dirname "$0")/session.sh"
source "$(dirname "$0")/cgroup.sh"

skip() {
  echo "SKIP: $*"
  exit 77
}

e2e_init "$@"
command -v promtool >/dev/null || fail "promtool is not installed (tools/setup: prometheus)"
parent=$(controller_group pids) || skip "no pids controller where this test runs"
[ -d "$parent" ] || skip "$parent is not visible"
FREE=$parent/velmora-e2e-$$-free
LIMITED=$parent/velmora-e2e-$$-limited
# Everything in the groups goes back to the parent, then the groups go; then the session stops.
groups_stop() {
  local rc=$? group pid
  set +e
  [ -n "$VELMORA_PID" ] && stop_process "$VELMORA_PID"
  VELMORA_PID=""
  for group in "$FREE" "$LIMITED"; do
    [ -d "$group" ] || continue
    while read -r pid; do echo "$pid" >"$parent/cgroup.procs" 2>/dev/null; done <"$group/cgroup.procs"
    rmdir "$group" 2>/dev/null || log "could not remove $group"
  done
  (exit "$rc")
  e2e_stop
}
trap groups_stop EXIT
mkdir "$FREE" 2>/dev/null || skip "cannot make a group in $parent"
mkdir "$LIMITED"
echo 4 2>/dev/null >"$LIMITED/pids.max" || skip "cannot limit a group in $parent"
log "groups $FREE and $LIMITED (pids.max 4)"

# velmora joins the free group before it starts, by its own pid.
(cd "$RUN_DIR" && exec sh -c 'echo $$ >"$1/cgroup.procs" && exec "$2" --print=prometheus --watch --interval 100 --output watch.prom' \
  sh "$FREE" "$VELMORA") >"$E2E_DIR/velmora.log" 2>&1 &
VELMORA_PID=$!
holds() {
  process_alive "$VELMORA_PID" || fail "velmora ended: $(cat "$E2E_DIR/velmora.log")"
  local line
  for line in "$@"; do grep -qxF "$line" "$RUN_DIR/watch.prom" 2>/dev/null || return 1; done
}
# Not the limited group's: the machine's limit, or a parent group's where that is lower.
not_limited() {
  holds 'velmora_up{source="kernel"} 1' &&
    grep -q '^velmora_task_slots_limit{scope="[a-z]*"} [0-9]*$' "$RUN_DIR/watch.prom" &&
    ! grep -qxF 'velmora_task_slots_limit{scope="cgroup"} 4' "$RUN_DIR/watch.prom"
}
wait_until 10 not_limited || fail "in the free group: $(cat "$RUN_DIR/watch.prom")"
log "the free group: $(grep '^velmora_task_slots_limit' "$RUN_DIR/watch.prom")"

echo "$VELMORA_PID" >"$LIMITED/cgroup.procs"
wait_until 10 holds 'velmora_task_slots_limit{scope="cgroup"} 4' 'velmora_task_slots_free{scope="cgroup"} 3' \
  'velmora_user_free_ratio{source="kernel"} 0.75' ||
  fail "moved to the limited group: $(cat "$RUN_DIR/watch.prom")"
log "moved: the limited group's 4 tasks"
cp "$RUN_DIR/watch.prom" "$E2E_DIR/cgroup.prom"
said=$(promtool check metrics <"$E2E_DIR/cgroup.prom" 2>&1) || fail "promtool check metrics: $said"

echo "$VELMORA_PID" >"$FREE/cgroup.procs"
wait_until 10 not_limited || fail "moved back: $(cat "$RUN_DIR/watch.prom")"
log "moved back: $(grep '^velmora_task_slots_limit' "$RUN_DIR/watch.prom")"
[ ! -s "$E2E_DIR/velmora.log" ] || fail "velmora said: $(cat "$E2E_DIR/velmora.log")"
log "pass"
