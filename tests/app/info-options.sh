#!/usr/bin/env bash
# velmora --help and --version answer on standard output and exit 0, with no display and no
# settings file touched; an unwritable output is a failure. A table of command lines: what each
# exits with, says on standard error, and whether it leaves a settings file.
# shellcheck source=tests/app/scratch.sh
source "$(dirname "${BASH_SOURCE[0]}")/scratch.sh"

out=$(env -i "$velmora" --version) || fail "--version exited with $?"
[ "$out" = "velmora 0.11" ] || fail "--version printed: $out"

out=$(env -i "$velmora" --help) || fail "--help exited with $?"
grep -q '^Usage: velmora \[--terminal\] \[/m\]$' <<<"$out" || fail "--help printed: $out"

if env -i "$velmora" --help >/dev/full 2>/dev/null; then fail "--help into a full disk exited 0"; fi
[ -z "$(ls -A)" ] || fail "left files behind: $(ls -A)"

resources=$(mktemp)
trap 'rm -rf "$dir" "$resources"' EXIT
echo "85 80 90" >"$resources"
run() { # ARGUMENTS...: runs with no display and no terminal, as out, err and code
  code=0
  env -i VELMORA_RESOURCES="$resources" timeout 20 "$velmora" "$@" >out 2>err </dev/null || code=$?
}
usage='^Usage: velmora \[--terminal\] \[/m\]$'
nodisplay='^velmora: no display found .*--terminal.*--print'
# STATUS | STANDARD ERROR (a pattern, or nothing) | ARGUMENTS. A command line that starts the
# program says here that there is no display and exits with 1.
while IFS='|' read -r want said args; do
  rm -f gravlin.ini res.out
  # shellcheck disable=SC2086
  run $args
  [ "$code" = "$want" ] || fail "velmora $args: status $code, said $(cat err)"
  if [ -n "$said" ]; then
    grep -q -- "$said" err || fail "velmora $args said: $(cat err)"
  else
    [ ! -s err ] || fail "velmora $args said: $(cat err)"
  fi
  if [ "$want" = 2 ]; then
    grep -q "$usage" err && [ ! -s out ] || fail "velmora $args: not the usage alone"
  fi
  [ ! -e gravlin.ini ] && [ ! -e res.out ] || fail "velmora $args wrote $(ls gravlin.ini res.out 2>/dev/null)"
done <<EOF
2|^velmora: unknown option "--verison"$|--verison
2|^velmora: unknown option "--Help"$|--Help
2|^velmora: unknown option "--window"$|/m --window
2|^velmora: unknown option "--outputs"$|--print --outputs res.out
2|^velmora: unknown option "--intervalms"$|--print --watch --intervalms 500
2|--interval takes milliseconds|--print --watch --interval 0
2|--interval takes milliseconds|--print --watch --interval 2147483648
2|--print takes no argument "/m"|--print /m
0||-h
0||--help
1|$nodisplay|
1|$nodisplay|/m
1|$nodisplay|-m words --
1|$nodisplay|-platform xcb /m
EOF

# The largest interval is a watch's, ended by its reader after the first reading.
line=$(env -i VELMORA_RESOURCES="$resources" timeout 20 "$velmora" --print --watch --interval 2147483647 | head -n 1)
[ "$line" = "Sys:85% GDI:80% USER:90%" ] || fail "the largest interval printed: $line"
echo pass
