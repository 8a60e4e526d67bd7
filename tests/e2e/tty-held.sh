#!/usr/bin/env bash
# The program's output held by the terminal (flow control on, Ctrl+S) while it draws: Ctrl+C
# in the modified form (which the terminal line does not turn into a signal, so the program
# must read it), SIGTERM, and SIGTERM then SIGINT each still end it, and the shell gets the
# terminal back: its prompt shows a typed command's output.
source "$(dirname "$0")/tmux-session.sh"
tty_session "$@" 80 24
tty=$(pane '#{pane_tty}')

for end in ctrl-c term term-int; do
  log "case $end"
  start_main "85 80 90"
  # Flow control back on the line (the program turned it off), then Ctrl+S as a plain byte:
  # the terminal holds the program's output; a new reading makes it draw into that.
  stty -F "$tty" ixon
  keys -H 13
  set_readings "75 80 90"
  case $end in
  ctrl-c) tmx send-keys -t e2e -l "$(printf '\e[27;5;99~')" ;;
  term) kill -TERM "$VELMORA_PID" ;;
  term-int)
    kill -TERM "$VELMORA_PID"
    # Unless the end was quicker.
    kill -INT "$VELMORA_PID" 2>/dev/null || true
    ;;
  esac
  wait_velmora_exit 10
  log "ended with status $VELMORA_EXIT"
  main_screen() { [ "$(pane '#{alternate_on}')" = 0 ]; }
  wait_until 10 main_screen || fail "after $end the alternate screen is still on"
  type_line "echo ended-by-$end"
  wait_text 10 "ended-by-$end"
  wait_text 10 "$ "
  type_line clear
  wait_no_text 10 "ended-by-$end"
done
log "pass"
