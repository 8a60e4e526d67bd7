#!/usr/bin/env bash
# The main window in a terminal of the size given (columns rows): its frame flush with the
# right edge and with the row above the tray line, the corner of the work area; in a terminal
# too small for it, shown from its top-left corner with the tray line saying how large the
# terminal must be, and in that corner once the terminal grows to 80 x 24; the three readings of the resource file in their captions and on their gauges,
# each gauge in its colour, and following the file as it changes. Arguments after the size are
# the program's command line: without --terminal it finds the terminal by itself, as there is
# no display.
source "$(dirname "$0")/tmux-session.sh"
tty_session "$1" "$2" "$3" "$4"
cols=$3 rows=$4
TTY_ARGS=("${@:5}")
caption=Ver0.11
log "command line: velmora ${TTY_ARGS[*]}"

# grown_to_corner: the pane grown to 80 x 24, the window in the corner the program put it in.
grown_to_corner() {
  tmx resize-window -t e2e -x 80 -y 24
  in_corner() { [ "$(box "$caption" | cut -d' ' -f3,4)" = "79 22" ]; }
  tty_until 10 in_corner || fail "grown to 80x24, the window is at $(box "$caption" || echo nowhere)"
}

start_reading "85 80 90"
if [ "$cols" -lt 24 ]; then
  # Too narrow for the caption itself: the frame's corner at the top-left, and the tray line
  # saying the size in its short form, whole.
  corner() { capture | head -1 | grep -q '^╔'; }
  tty_until 10 corner || fail "the window is not shown from its top-left corner"
  says_size() { tray_line | grep -qE "need [0-9]+x[0-9]+ *$"; }
  tty_until 10 says_size || fail "the tray line does not say how large the terminal must be: $(tray_line)"
  keep_capture "tty-main-window-${cols}x${rows}"
  grown_to_corner
  log "pass"
  exit 0
fi
read -r left top right bottom < <(wait_box 10 "$caption")
log "main window at cells $left,$top to $right,$bottom"
if [ "$cols" -ge 30 ]; then
  [ "$right" -eq $((cols - 1)) ] || fail "the frame's right edge is in column $right, not $((cols - 1))"
  [ "$bottom" -eq $((rows - 2)) ] || fail "the frame's bottom edge is in row $bottom, not $((rows - 2))"
else
  [ "$left" -eq 0 ] && [ "$top" -eq 0 ] || fail "the window is not shown from its top-left corner"
  tray_line | grep -qE "Too small: [0-9]+x[0-9]+ needed" ||
    fail "the tray line does not say how large the terminal must be: $(tray_line)"
  keep_capture "tty-main-window-${cols}x${rows}"
  grown_to_corner
  log "pass"
  exit 0
fi

# Each reading twice: in its caption and centred on its gauge.
shows_twice() {
  local now=$1 p
  shift
  for p in "$@"; do
    [ "$(grep -o "$p%" <<<"$now" | wc -l)" -ge 2 ] || return 1
  done
}
readings_shown() { shows_twice "$(screen_tool inside "$caption")" "$@"; }
tty_until 5 readings_shown 85 80 90 || fail "the readings 85 80 90 are not each shown twice"
keep_capture "tty-main-window-${cols}x${rows}"

# Each gauge filled in its colour of the first scheme, as the background of the cells it fills:
# 24-bit, the nearest of 256 or of 8, whichever the terminal has.
gauge_row() {
  local top i=0 line
  read -r _ top _ _ < <(box "$caption")
  while IFS= read -r line; do
    i=$((i + 1))
    [ "$(sed 's/[ ▏▎▍▌▋▊▉█]//g' <<<"$line")" = "$1%" ] && echo $((top + i)) && return 0
  done < <(screen_tool inside "$caption")
  return 1
}
while read -r percent name codes; do
  row=$(gauge_row "$percent") || fail "no gauge shows $percent % alone"
  capture -e | sed -n "$((row + 1))p" | grep -qE $'\e\\[([0-9;]*;)?('"$codes"')[;m]' ||
    fail "the gauge of $percent % in row $row is not filled in $name: $(capture -e | sed -n "$((row + 1))p" | cat -v)"
done <<'TABLE'
85 blue 48;5;21|48;2;0;0;255|44
80 lime 48;5;46|48;2;0;255;0|42
90 red 48;5;196|48;2;255;0;0|41
TABLE

set_readings "7 64 100"
tty_until 5 readings_shown 7 64 100 || fail "the window did not follow the readings to 7 64 100"
log "pass"
