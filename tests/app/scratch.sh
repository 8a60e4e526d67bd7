# shellcheck shell=bash
# Sourced by the executable's shell tests with its path as $1: strict mode, an empty scratch
# directory to work in (removed at exit), and fail.
set -euo pipefail
# shellcheck disable=SC2034 # the sourcing test runs it
velmora=$(readlink -f "$1")
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
cd "$dir"
fail() {
  echo "FAIL: $*" >&2
  exit 1
}
