#!/usr/bin/env bash
# The include check finds what it is for in a small tree: an include upward, one to a sibling
# reached by "../", and a folder in no layer; and it fails for them.
set -u
check=$1
here=$(cd "$(dirname "$0")" && pwd)
output=$(python3 "$check" "$here/upward")
status=$?
if [ "$status" -ne 1 ]; then
  echo "check-includes exited with $status, not 1"
  exit 1
fi
diff <(echo "$output") "$here/expected.txt" || exit 1
