#!/usr/bin/env bash
# velmora --help and --version answer on standard output and exit 0, with no display and no
# settings file touched; an unwritable output is a failure.
# shellcheck source=tests/app/scratch.sh
source "$(dirname "${BASH_SOURCE[0]}")/scratch.sh"

out=$(env -i "$velmora" --version) || fail "--version exited with $?"
[ "$out" = "velmora 0.11" ] || fail "--version printed: $out"

out=$(env -i "$velmora" --help) || fail "--help exited with $?"
grep -q '^Usage: velmora \[--terminal\] \[/m\]$' <<<"$out" || fail "--help printed: $out"

if env -i "$velmora" --help >/dev/full 2>/dev/null; then fail "--help into a full disk exited 0"; fi
[ -z "$(ls -A)" ] || fail "left files behind: $(ls -A)"
echo pass
