#!/usr/bin/env bash
# Hostile input through the terminal, as the user's terminal or another program on it may send
# it: control sequences longer than any of ours sent while the settings dialog's interval edit
# has the focus type nothing into it; a drag let go at the largest coordinates a mouse report
# can hold ends with the window flush with the bottom-right corner; sizes far beyond any screen
# (set on the pane's terminal, as a program there may) cost little time and leave no memory
# held once the size is back to 80 x 24.
source "$(dirname "$0")/tmux-session.sh"
tty_session "$@" 80 24

start_main "85 80 90"
open_settings
wait_box 10 SetDialog >/dev/null
keys Tab Tab
digits=$(printf '9%.0s' $(seq 40))
for sequence in "\e[${digits}999;5u" "\e[27;${digits}111;9~" "\e[<${digits}0;1;1M" \
  "\e[$(printf '1%.0s' $(seq 1000))~"; do
  tmx send-keys -t e2e -l "$(printf "$sequence")"
done
# Typed after them, so that once it shows everything before it has been read.
tmx send-keys -t e2e -l 7
wait_inside 5 SetDialog 7
typed=$(inside SetDialog)
for rest in "5u" "9~" "1M" "1~"; do
  [[ "$typed" != *"$rest"* ]] || fail "part of a long sequence was typed: the dialog says $typed"
done
keys Escape
wait_gone 5 SetDialog

# sgr COLUMN ROW PRESS|RELEASE: a report of the left button at that cell (from 1).
sgr() {
  local final=M
  [ "$3" = release ] && final=m
  tmx send-keys -t e2e -l "$(printf '\e[<0;%d;%d%s' "$1" "$2" "$final")"
}
read -r left top _ _ < <(box "$MAIN_CAPTION")
sgr $((left + 4)) $((top + 1)) press
sgr $((left + 4)) 1 release
at_top() { read -r _ t _ _ < <(box "$MAIN_CAPTION") && [ "$t" -eq 0 ]; }
tty_until 10 at_top || fail "the caption dragged to the top row is at $(box "$MAIN_CAPTION")"
sgr $((left + 4)) 1 press
sgr 2147483647 2147483647 release
in_corner() { [ "$(box "$MAIN_CAPTION")" = "40 9 79 22" ]; }
tty_until 10 in_corner || fail "let go far off the screen, the window is at $(box "$MAIN_CAPTION" || echo nowhere)"

# The size as the pane's terminal reports it, set there; the program hears of it by SIGWINCH.
tty=$(pane '#{pane_tty}')
rss_mib() { awk '/^VmRSS:/ { print int($2 / 1024) }' "/proc/$VELMORA_PID/status"; }
instrumented=""
grep -qa __asan_init "$VELMORA" && instrumented=1
for size in "10000 1000" "65535 65535"; do
  read -r cols rows <<<"$size"
  stty -F "$tty" cols "$cols" rows "$rows"
  # Drawn at that size, the window is far beyond the pane's 80 x 24 cells.
  drawn_large() { ! in_corner; }
  tty_until 10 drawn_large || fail "the window stays where it was at ${cols}x${rows}"
  stty -F "$tty" cols 80 rows 24
  wait_box 10 "$MAIN_CAPTION" >/dev/null
  tty_until 10 in_corner || fail "back at 80x24 the window is at $(box "$MAIN_CAPTION" || echo nowhere)"
  log "after ${cols}x${rows}: $(rss_mib) MiB"
  # An instrumented build keeps freed memory in its quarantine: there only the log tells.
  if [ -z "$instrumented" ]; then
    [ "$(rss_mib)" -lt 150 ] || fail "after ${cols}x${rows} the program holds $(rss_mib) MiB"
  fi
done
log "pass"
