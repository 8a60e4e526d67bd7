#!/usr/bin/env bash
# velmora --print --output through symbolic links. The user's own link is followed and its
# target replaced, the link kept; in a sticky directory that anyone may write to, another
# user's link is not followed (status 1, nothing written or created); a FIFO, a terminal or
# /dev/null behind a link, as /dev/stdout is, is written in place, never replaced by a file.
# The cases with another user's links need root (the user nobody owns them) and are skipped
# without it.
# shellcheck source=tests/app/scratch.sh
source "$(dirname "${BASH_SOURCE[0]}")/scratch.sh"
echo "85 80 90" >resources
export VELMORA_RESOURCES=$dir/resources
reading='Sys:85% GDI:80% USER:90%'
victim='root:x:0:0:root:/root:/bin/sh'
asRoot=no
[ "$(id -u)" = 0 ] && getent passwd nobody >/dev/null && asRoot=yes

mkdir victim home shared theirs
chmod 1777 shared theirs
mkfifo home/fifo

# One row: the link's path, who owns it (me or nobody), what it points at, the status expected,
# and what the file at the end of the link then holds: the reading, the old text, or nothing.
row() {
  local link=$1 owner=$2 points=$3 status=$4 holds=$5 end code=0
  end=$points
  [ "${points:0:1}" = / ] || end=$(dirname "$link")/$points
  rm -f "$link"
  ln -s "$points" "$link"
  [ "$owner" = me ] || chown -h "$owner" "$link"
  "$velmora" --print --output "$link" >out 2>err || code=$?
  [ "$code" = "$status" ] || fail "$link -> $points: status $code, said $(cat err)"
  [ "$(readlink "$link")" = "$points" ] || fail "$link -> $points: the link became $(ls -l "$link")"
  case $holds in
  reading) [ "$(cat "$end")" = "$reading" ] || fail "$link -> $points: the target holds $(cat "$end")" ;;
  old) [ "$(cat "$end")" = "$victim" ] || fail "$link -> $points: the target was written: $(cat "$end")" ;;
  nothing) [ ! -e "$end" ] && [ ! -L "$end" ] || fail "$link -> $points: the target was made" ;;
  esac
  [ ! -s out ] || fail "$link -> $points: printed $(cat out)"
  if [ "$status" != 0 ]; then [ -s err ] || fail "$link -> $points: failed without a word"; fi
  return 0
}
fresh() {
  rm -f "$1"
  echo "$victim" >"$1"
}

fresh home/real.prom
row home/v.prom me real.prom 0 reading
row home/v.prom me new.prom 0 reading
row home/v.prom me /dev/null 0 ""
[ -c /dev/null ] || fail "/dev/null is no longer a device"

if [ "$asRoot" = yes ]; then
  fresh victim/passwd-like
  row shared/v.prom nobody ../victim/passwd-like 1 old
  grep -q 'not followed' err || fail "another user's link: said $(cat err)"
  row shared/v.prom nobody ../victim/created 1 nothing
  ln -s ../victim/passwd-like shared/planted
  chown -h nobody shared/planted
  row home/v.prom me ../shared/planted 1 old
  row shared/v.prom me ../victim/mine.prom 0 reading
  chown nobody theirs
  row theirs/v.prom nobody ../victim/theirs.prom 0 reading
else
  echo "not root: another user's links not tried"
fi

# A link to standard output, as /dev/stdout is: into a file, and into a pipe.
ln -s /proc/self/fd/1 home/stdout
"$velmora" --print --output home/stdout >got 2>err || fail "--output to standard output: $(cat err)"
[ "$(cat got)" = "$reading" ] || fail "--output to standard output in a file wrote $(cat got)"
piped=$("$velmora" --print --output home/stdout 2>err | cat) || fail "--output into a pipe: $(cat err)"
[ "$piped" = "$reading" ] || fail "--output into a pipe wrote $piped"
[ -L home/stdout ] || fail "the link to standard output was replaced"

# A FIFO behind a link: written in place while someone reads (fd 3 holds it open), reading after
# reading; without a reader, left as it is with status 1 and never waited for.
ln -s fifo home/fifo-link
code=0
timeout 20 "$velmora" --print --output home/fifo-link 2>err || code=$?
[ "$code" = 1 ] && [ -p home/fifo ] && grep -q 'nobody reads' err ||
  fail "a FIFO without a reader: status $code, said $(cat err)"
exec 3<>home/fifo
"$velmora" --print --watch --interval 10 --output home/fifo-link 2>err &
pid=$!
lines=$(timeout 20 head -n 3 <&3) || fail "the FIFO got: $lines"
kill -TERM "$pid"
code=0
wait "$pid" || code=$?
exec 3<&-
[ "$code" = 0 ] || fail "the watch into a FIFO ended with $code, said $(cat err)"
[ "$lines" = "$reading"$'\n'"$reading"$'\n'"$reading" ] || fail "the FIFO got: $lines"
[ -p home/fifo ] && [ -L home/fifo-link ] || fail "the FIFO or its link was replaced"

# A reader that stops reading: once the FIFO is full, SIGTERM still ends the watch, status 0.
stuck=$(python3 - "$velmora" home/fifo-link <<'PY'
import fcntl, os, signal, subprocess, sys, termios, time
fifo = os.open(sys.argv[2], os.O_RDWR)
fcntl.fcntl(fifo, 1031, 4096)  # F_SETPIPE_SZ: full after a few readings
watch = subprocess.Popen([sys.argv[1], "--print", "--watch", "--interval", "1", "--output", sys.argv[2]])
deadline = time.monotonic() + 20
while time.monotonic() < deadline and watch.poll() is None:
    pending = fcntl.ioctl(fifo, termios.FIONREAD, b"\0\0\0\0")
    if int.from_bytes(pending, sys.byteorder) >= 4096 - 64:
        break
    time.sleep(0.01)
watch.send_signal(signal.SIGTERM)
try:
    print(watch.wait(timeout=20))
except subprocess.TimeoutExpired:
    watch.kill()
    print("stuck")
PY
)
[ "$stuck" = 0 ] || fail "SIGTERM to a watch blocked on a full FIFO: $stuck"
# A write beside many files does not list them: a watch's many writes look through the
# directory no more than a single write does (once, for temporaries a killed run left).
if command -v strace >/dev/null; then
  # The leak checker of an instrumented build cannot run under a tracer.
  export ASAN_OPTIONS=${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0
  mkdir many
  (cd many && seq 3000 | xargs touch)
  strace -f -qq -e trace=getdents64 -o once.trace "$velmora" --print --output many/v.prom
  strace -f -qq -e trace=getdents64 -o watch.trace \
    "$velmora" --print --watch --interval 20 --output many/v.prom &
  tracer=$!
  # Until six readings have replaced the file, each a new file with a new change time.
  times=""
  for _ in $(seq 400); do
    t=$(stat -c %z many/v.prom 2>/dev/null || true)
    case "$times" in *"|$t|"*) ;; *) times="$times|$t|" ;; esac
    [ "$(grep -o '|[^|]*|' <<<"$times" | wc -l)" -ge 7 ] && break
    sleep 0.05
  done
  watcher=$(pgrep -P "$tracer")
  kill -TERM "$watcher"
  wait "$tracer" || fail "the traced watch ended with $?"
  once=$(grep -c getdents64 once.trace || true)
  watched=$(grep -c getdents64 watch.trace || true)
  [ "$watched" -le "$once" ] || fail "six writes listed the directory $watched times, one write $once"
else
  echo "no strace: the directory listings not counted"
fi
echo pass
