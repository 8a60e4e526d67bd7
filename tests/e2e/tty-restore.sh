#!/usr/bin/env bash
# The terminal given back as it was: after a normal exit (Alt+F4 on the main window, exit
# status 0) and after the signals that end the program, a crash's included, the pane has left
# the alternate screen, shows its cursor, reports no mouse, has the line settings it had before
# (stty), and the shell's prompt takes a command and shows both the line typed and its output.
source "$(dirname "$0")/tmux-session.sh"
tty_session "$@" 80 24

STATE='#{alternate_on} #{cursor_flag} #{mouse_any_flag}'
normal=$(pane "$STATE")
[ "$normal" = "0 1 0" ] || fail "the pane does not start normal: $normal"
file_written() { [ -s "$1" ]; }
type_line "stty -g >$E2E_DIR/stty.before"
wait_until 5 file_written "$E2E_DIR/stty.before" || fail "stty did not run"

is_state() { [ "$(pane "$STATE")" = "$1" ]; }
rounds=0
terminal_given_back() {
  rounds=$((rounds + 1))
  wait_until 5 is_state "$normal" || fail "after $1 the pane is at '$(pane "$STATE")', not '$normal' (alternate screen, cursor, mouse)"
  type_line "stty -g >$E2E_DIR/stty.after"
  wait_until 5 file_written "$E2E_DIR/stty.after" || fail "after $1 the shell runs no command"
  cmp -s "$E2E_DIR/stty.before" "$E2E_DIR/stty.after" ||
    fail "after $1 the line settings differ: $(cat "$E2E_DIR/stty.before") / $(cat "$E2E_DIR/stty.after")"
  rm "$E2E_DIR/stty.after"
  type_line "echo MARK-\$((6*$rounds))"
  answered() { capture | grep -qx "MARK-$((6 * rounds))" && capture | grep -qF "echo MARK-\$((6*$rounds))"; }
  wait_until 5 answered || fail "after $1 the prompt does not echo what is typed or its output"
}

# While it runs: the alternate screen, no cursor, mouse reports; each must be undone.
running() {
  wait_until 5 is_state "1 0 1" || fail "while velmora runs the pane is at '$(pane "$STATE")', not '1 0 1'"
}

start_main "85 80 90"
running
keys M-F4
wait_velmora_exit 10
[ "$VELMORA_EXIT" -eq 0 ] || fail "velmora ended with status $VELMORA_EXIT on Alt+F4"
[ -s "$RUN_DIR/gravlin.ini" ] || fail "no gravlin.ini after the close"
terminal_given_back "the close"

# Signals that end it, a crash's among them (sent, as a fault of ours would raise them).
for signal in TERM INT HUP SEGV ABRT; do
  start_main "85 80 90"
  running
  kill -"$signal" "$VELMORA_PID"
  wait_velmora_exit 10
  log "exit status after SIG$signal: $VELMORA_EXIT"
  terminal_given_back "SIG$signal"
done
log "pass"
