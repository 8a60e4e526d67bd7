#!/usr/bin/env bash
# The GDI reading inside a cgroup v1 memory group: a group of 2 GiB below the test's own, with
# 1.5 GiB held in it by a helper process; the program started in the group shows a GDI reading
# of at most 30 % in its main window, where the machine as a whole has far more free. Skipped
# (exit 77) on a host without the v1 memory controller or where the test may not make a group.
source "$(dirname "$0")/tmux-session.sh"
source "$(dirname "$0")/cgroup.sh"

skip() {
  echo "SKIP: $*"
  exit 77
}

parent=$(controller_group memory v1) || skip "no cgroup v1 memory controller on this host"
available=$(awk '/^MemAvailable:/ { print int($2 / 1024) }' /proc/meminfo)
[ "${available:-0}" -ge 3072 ] || skip "${available:-no} MiB available, too little to hold 1.5 GiB"
GROUP=$parent/velmora-e2e-$$
# A trial group first: a test that may not make one is skipped before it starts anything.
mkdir "$GROUP" 2>/dev/null || skip "cannot make a memory group in $parent"
limited=yes
echo $((2 << 30)) 2>/dev/null >"$GROUP/memory.limit_in_bytes" || limited=""
rmdir "$GROUP"
[ -n "$limited" ] || skip "cannot limit a memory group in $parent"

HOLDER_PID=""
# Everything in the group goes back to the parent, then the group goes; then the session stops.
cgroup_stop() {
  local rc=$? pid
  set +e
  [ -n "$HOLDER_PID" ] && kill -KILL "$HOLDER_PID" 2>/dev/null && wait "$HOLDER_PID" 2>/dev/null
  if [ -d "$GROUP" ]; then
    while read -r pid; do
      echo "$pid" >"$parent/cgroup.procs" 2>/dev/null
    done <"$GROUP/cgroup.procs"
    rmdir "$GROUP" 2>/dev/null || printf '[%s] could not remove %s\n' "$E2E_NAME" "$GROUP" >&2
  fi
  (exit "$rc")
  tty_stop
}

tty_session "$@" 80 24
trap cgroup_stop EXIT
mkdir "$GROUP" && echo $((2 << 30)) >"$GROUP/memory.limit_in_bytes" || fail "cannot make $GROUP"
log "memory group $GROUP, limit 2 GiB"

# The helper joins the group before it touches its memory, so the group is charged for it.
cat >"$E2E_DIR/hold.py" <<'PYTHON'
import sys, time
held = b"\1" * (3 << 29)
open(sys.argv[1], "w").close()
time.sleep(1000)
PYTHON
sh -c 'echo $$ >"$1" && exec python3 "$2" "$3"' sh "$GROUP/cgroup.procs" "$E2E_DIR/hold.py" \
  "$E2E_DIR/held" &
HOLDER_PID=$!
held() {
  process_alive "$HOLDER_PID" || fail "the helper holding 1.5 GiB ended"
  [ -e "$E2E_DIR/held" ]
}
wait_until 20 held || fail "the helper did not come to hold 1.5 GiB"
log "1.5 GiB held; the group uses $(($(cat "$GROUP/memory.usage_in_bytes") >> 20)) MiB"

# The pane's shell joins the group, and with it the program it starts.
tmx display -p -t e2e '#{pane_pid}' >"$GROUP/cgroup.procs"
start_velmora
wait_box 10 "$MAIN_CAPTION" >/dev/null

# The GDI row of the main window: its label and its percentage.
gdi() {
  screen_tool inside "$MAIN_CAPTION" | grep -F 'GDIリソース残り' | grep -oE '[0-9]+%' | head -n1 | tr -d %
}
GDI=""
group_reading() {
  GDI=$(gdi)
  [ -n "$GDI" ] && [ "$GDI" -le 30 ]
}
wait_until 10 group_reading || fail "GDI shows ${GDI:-nothing}%, not the group's at most 30 %"
keep_capture tty-cgroup-v1
machine=$(awk '/^MemAvailable:/ { a = $2 } /^MemTotal:/ { t = $2 } END { printf "%d", a * 100 / t }' /proc/meminfo)
log "GDI $GDI % (the machine: $machine %)"
log "pass"
