#!/usr/bin/env bash
# The manual page renders through man and groff with every warning on, and with none; and it
# documents each environment variable that the program's source reads.
set -euo pipefail
page=$1
src=$2
fail() {
  echo "FAIL: $*" >&2
  exit 1
}

# The page is UTF-8 (it quotes the Japanese captions), read in a UTF-8 locale.
warnings=$(env -i PATH="$PATH" LANG=C.UTF-8 MANWIDTH=80 man --warnings -l "$page" 2>&1 >/dev/null) ||
  fail "man failed: $warnings"
[ -z "$warnings" ] || fail "man warns: $warnings"
warnings=$(groff -man -k -Tutf8 -ww -z "$page" 2>&1) || fail "groff failed: $warnings"
[ -z "$warnings" ] || fail "groff warns: $warnings"

text=$(env -i PATH="$PATH" LANG=C.UTF-8 MANWIDTH=200 man -l "$page" 2>/dev/null | col -b)
for section in NAME SYNOPSIS DESCRIPTION OPTIONS ENVIRONMENT "EXIT STATUS" SIGNALS FILES; do
  grep -q "^$section\$" <<<"$text" || fail "no section $section"
done
variables=$(grep -rhoE 'getenv\("[A-Z_]+"\)' "$src" | sed -E 's/getenv\("(.*)"\)/\1/' | sort -u)
[ -n "$variables" ] || fail "found no getenv in $src"
for v in $variables; do
  grep -q "^ *$v\$" <<<"$text" || fail "the ENVIRONMENT section does not describe $v"
done
echo pass
