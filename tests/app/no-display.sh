#!/usr/bin/env bash
# Without a usable display the program says so, naming the variables it looked at and the ways
# without a display (--terminal, --print), and exits with code 1 (no abort, no advice to
# reinstall), whatever the variables hold.
set -u
velmora=$1
status=0
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

check() { # NAME VAR=VALUE...
  local name=$1 code
  shift
  (cd "$scratch" && env -i "$@" timeout 20 "$velmora" >"$scratch/out" 2>"$scratch/err")
  code=$?
  if [ "$code" -ne 1 ]; then
    echo "$name: exit code $code, expected 1"
    status=1
  fi
  if ! grep -q '^velmora: no display found (DISPLAY.*WAYLAND_DISPLAY.*QT_QPA_PLATFORM' "$scratch/err"; then
    echo "$name: no plain message on standard error:"
    cat "$scratch/err"
    status=1
  fi
  if ! grep -q -- '--terminal.*--print' "$scratch/err"; then
    echo "$name: the message names neither --terminal nor --print"
    status=1
  fi
  if grep -qi 'reinstall' "$scratch/err"; then
    echo "$name: Qt's advice to reinstall came through"
    status=1
  fi
  [ ! -e "$scratch/gravlin.ini" ] || { echo "$name: a settings file was written"; status=1; }
}

check "nothing set"
check "empty variables" DISPLAY= WAYLAND_DISPLAY=
# A display number no X server serves, and a Wayland socket that does not exist.
check "dead X display" DISPLAY=:187
check "dead Wayland socket" WAYLAND_DISPLAY=wayland-187 XDG_RUNTIME_DIR="$scratch"
check "X chosen without a server" QT_QPA_PLATFORM=xcb DISPLAY=:187
exit $status
