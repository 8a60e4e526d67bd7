#!/usr/bin/env bash
# velmora-script's answers to its command line and to mistakes in a scenario: each mistake is
# named with its line, and the status is 3.
set -u
script=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"
failed=0

# check NAME EXPECTED_STATUS PATTERN -- COMMAND...: runs the command, then checks its status and
# that its combined output matches the pattern.
check() {
  local name=$1 status=$2 pattern=$3
  shift 4
  local out rc
  out=$("$@" 2>&1)
  rc=$?
  if [ "$rc" -ne "$status" ] || ! grep -qE -- "$pattern" <<<"$out"; then
    echo "FAIL $name: status $rc, output:"
    echo "$out"
    failed=1
  fi
}

scenario() { printf '%b' "$2" >"$1"; }

check help 0 '^usage: velmora-script SCENARIO' -- "$script" --help
check no-arguments 3 '^usage:' -- "$script"
check directory 3 'cannot read scenario .*: Is a directory' -- "$script" "$work"
check missing 3 'cannot read scenario .*: No such file or directory' -- "$script" "$work/none.scn"

scenario bom.scn '\xEF\xBB\xBFstart\nexpect Application.Title Velmora\n'
check byte-order-mark 0 '^0 end$' -- env -i "$script" bom.scn

scenario control.scn 'start\n# a comment\nclick MainForm.Nope\n'
check unknown-control 3 '^line 3: no control named MainForm.Nope' -- env -i "$script" control.scn

scenario window.scn 'start\nkey Nowhere Enter\n'
check unknown-window 3 '^line 2: no window named Nowhere' -- env -i "$script" window.scn

scenario path.scn 'start\nexpect MainForm.sys.Colour 0x000000\n'
check unknown-property 3 '^line 2: no property named MainForm.sys.Colour' -- env -i "$script" path.scn

scenario command.scn 'start\nfly away\n'
check unknown-command 3 '^line 2: unknown command: fly' -- env -i "$script" command.scn

scenario kind.scn 'start\nslide MainForm.sys 5\n'
check wrong-kind 3 "^line 2: 'slide' needs a track bar: MainForm.sys" -- env -i "$script" kind.scn

scenario key.scn 'start\nkey MainForm Insert\n'
check unknown-key 3 '^line 2: unknown key: Insert' -- env -i "$script" key.scn

exit $failed
