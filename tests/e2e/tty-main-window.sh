#!/usr/bin/env bash
# The main window in a terminal of the size given (columns rows): its frame flush with the
# right edge and with the bottom row, whose tray line stands over it as a taskbar does (the
# placement uses the whole screen); the three readings of the resource file in their captions
# and on their gauges, and following the file as it changes. Arguments after the size are the
# program's command line: without --terminal it finds the terminal by itself, as there is no
# display.
source "$(dirname "$0")/tmux-session.sh"
tty_session "$1" "$2" "$3" "$4"
cols=$3 rows=$4
TTY_ARGS=("${@:5}")
log "command line: velmora ${TTY_ARGS[*]}"

start_main "85 80 90"
read -r left top right bottom < <(wait_box 10 "$MAIN_CAPTION")
log "main window at cells $left,$top to $right,$bottom"
[ "$right" -eq $((cols - 1)) ] || fail "the frame's right edge is in column $right, not $((cols - 1))"
[ "$bottom" -eq $((rows - 1)) ] || fail "the frame's bottom edge is in row $bottom, not $((rows - 1))"

# Each reading twice: in its caption and centred on its gauge.
shows_twice() {
  local now=$1 p
  shift
  for p in "$@"; do
    [ "$(grep -o "$p%" <<<"$now" | wc -l)" -ge 2 ] || return 1
  done
}
readings_shown() { shows_twice "$(screen_tool inside "$MAIN_CAPTION")" "$@"; }
wait_until 5 readings_shown 85 80 90 || fail "the readings 85 80 90 are not each shown twice"
keep_capture "tty-main-window-${cols}x${rows}"

set_readings "7 64 100"
wait_until 5 readings_shown 7 64 100 || fail "the window did not follow the readings to 7 64 100"
log "pass"
