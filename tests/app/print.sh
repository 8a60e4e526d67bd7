#!/usr/bin/env bash
# velmora --print as scripts and status bars run it: a reader that stops after one line ends a
# watch with status 0 and nothing on standard error, even in the middle of a long interval;
# SIGTERM ends it the same way; a failed source prints its failure in place of the readings,
# says its cause and the error box's text, and exits 1 (a watch goes on); the
# settings file is read, never written; a wrong request exits 2.
# shellcheck source=tests/app/scratch.sh
source "$(dirname "${BASH_SOURCE[0]}")/scratch.sh"
here=$(dirname "$(readlink -f "${BASH_SOURCE[0]}")")
echo "85 80 90" >resources
export VELMORA_RESOURCES=$dir/resources

# A closed pipe, at the default interval and with a reader gone long before the next reading.
for interval in "" "--interval 60000"; do
  # shellcheck disable=SC2086
  line=$(timeout 20 "$velmora" --print --watch $interval 2>err | head -n 1; echo "status=${PIPESTATUS[0]}")
  [ "$line" = $'Sys:85% GDI:80% USER:90%\nstatus=0' ] || fail "closed pipe ($interval): $line"
  [ ! -s err ] || fail "closed pipe ($interval) said: $(cat err)"
done

# A reader gone before the first reading: the write fails quietly instead of a SIGPIPE death.
# (Python ignores SIGPIPE itself; its child gets the default action back.)
answer=$(python3 -c '
import os, subprocess, sys
r, w = os.pipe()
os.close(r)
run = subprocess.run([sys.argv[1], "--print", "--watch"], stdout=w, stderr=subprocess.PIPE, timeout=20)
print(str(run.returncode) + run.stderr.decode(), end="")' "$velmora")
[ "$answer" = 0 ] || fail "a pipe closed before the first reading: $answer"

# Readers that stop reading or go away, against the stop signals.
python3 "$here/print-stops.py" "$velmora" || fail "stops (above)"

# SIGTERM in the middle of an interval: status 0, the reading printed whole.
"$velmora" --print=json --watch --interval 60000 >out 2>err &
pid=$!
for _ in $(seq 200); do [ -s out ] && break; sleep 0.05; done
kill -TERM "$pid"
code=0
wait "$pid" || code=$?
[ "$code" -eq 0 ] || fail "SIGTERM ended the watch with $code"
[ "$(wc -l <out)" -eq 1 ] && grep -q '"sys":85,' out || fail "SIGTERM: printed $(cat out)"
[ ! -s err ] || fail "SIGTERM: said $(cat err)"

# The settings' interval, read and left as it was: Time=0 gives none.
printf '[Condition]\nTime=0\n' >gravlin.ini
cp -p gravlin.ini gravlin.before
code=0
"$velmora" --print --watch >out 2>err || code=$?
[ "$code" -eq 1 ] && grep -q 'Time=0 gives no interval' err || fail "Time=0: status $code, said $(cat err)"
cmp -s gravlin.ini gravlin.before && [ ! gravlin.ini -nt gravlin.before ] || fail "gravlin.ini was written"

# A failed source: the cause, then the box's text; on standard output the failure in place of
# the readings, never a reading.
missing="VELMORA_RESOURCES: $dir/missing: No such file or directory"
code=0
VELMORA_RESOURCES=$dir/missing "$velmora" --print=prometheus >out 2>err || code=$?
[ "$code" -eq 1 ] || fail "a missing file exited with $code"
grep -qx 'velmora_up{source="file"} 0' out && ! grep -q '_ratio{' out ||
  fail "a missing file printed: $(cat out)"
[ "$(cat err)" = "velmora: $missing"$'\n'"velmora: Cannot load USER.EXE." ] ||
  fail "a missing file said: $(cat err)"

# A watch on a failed source goes on: each form shows the failure and its cause at every
# interval; standard error says it once.
for form in "" =json; do
  lines=$(VELMORA_RESOURCES=$dir/missing timeout 20 "$velmora" --print$form --watch --interval 10 2>err | head -n 3)
  [ "$(grep -c "$missing" <<<"$lines")" -eq 3 ] || fail "a watch on a failed source printed: $lines"
  [ "$(grep -c 'Cannot load USER.EXE' err)" -eq 1 ] || fail "a watch on a failed source said: $(cat err)"
done
grep -q '"class":"error"' <<<"$lines" || fail "a watch on a failed source printed: $lines"

# A source that fails after good readings, then reads again: the failure in between, at once,
# never the last good reading.
echo "85 80 90" >flaky
VELMORA_RESOURCES=$dir/flaky "$velmora" --print --watch --interval 50 >out 2>err &
pid=$!
for _ in $(seq 200); do grep -q 'Sys:85%' out && break; sleep 0.05; done
mv flaky flaky.away
for _ in $(seq 200); do grep -q 'flaky: No such file' out && break; sleep 0.05; done
echo "60 70 80" >flaky.away && mv flaky.away flaky
for _ in $(seq 200); do grep -q 'Sys:60%' out && break; sleep 0.05; done
kill -TERM "$pid"
wait "$pid" || fail "the flaky watch ended with $?"
# The readings, the failure, the new readings: in that order, nothing else.
[ "$(uniq out | sed 's/^VELMORA_RESOURCES: .*flaky: No such file or directory$/failed/')" = \
  $'Sys:85% GDI:80% USER:90%\nfailed\nSys:60% GDI:70% USER:80%' ] ||
  fail "a source that failed and came back printed: $(uniq out)"

# --output: the file replaced whole and readable by a collector of another user; a FIFO that
# nobody reads, a directory, and files that are not our temporaries, left alone.
mkdir out.d
touch out.d/.v.prom.velmora-write-mine out.d/v.prom.new
(umask 022 && "$velmora" --print=prometheus --output out.d/v.prom) || fail "--output exited with $?"
grep -qx 'velmora_gdi_free_ratio{source="file"} 0.8' out.d/v.prom || fail "--output wrote: $(cat out.d/v.prom)"
[ "$(stat -c %a out.d/v.prom)" = 644 ] || fail "--output made a file of mode $(stat -c %a out.d/v.prom)"
[ "$(ls -A out.d | tr '\n' ' ')" = ".v.prom.velmora-write-mine v.prom v.prom.new " ] ||
  fail "--output left: $(ls -A out.d | tr '\n' ' ')"
mkfifo out.d/fifo
code=0
timeout 20 "$velmora" --print --output out.d/fifo 2>err || code=$?
[ "$code" -eq 1 ] && [ -p out.d/fifo ] && grep -q 'nobody reads from it' err ||
  fail "--output to a FIFO: status $code, said $(cat err)"
mkdir out.d/folder
code=0
"$velmora" --print --output out.d/folder 2>err || code=$?
[ "$code" -eq 1 ] && [ -d out.d/folder ] && grep -q 'not a regular file' err ||
  fail "--output to a directory: status $code, said $(cat err)"

# A file that exists in a directory where no file can be made: the message says which step failed.
code=0
"$velmora" --print --output /proc/version 2>err || code=$?
[ "$code" -eq 1 ] && grep -q '^velmora: /proc/version: no new file can be made in /proc' err ||
  fail "--output /proc/version: status $code, said $(cat err)"

code=0
"$velmora" --print=yaml >out 2>err || code=$?
[ "$code" -eq 2 ] && grep -q 'unknown format' err || fail "--print=yaml: status $code, said $(cat err)"
echo pass
