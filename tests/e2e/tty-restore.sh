#!/usr/bin/env bash
# The terminal given back as it was: after a normal exit (Alt+F4 on the main window, exit
# status 0) and after the signals that end the program, a crash's included, the pane has left
# the alternate screen, shows its cursor, reports no mouse, has its cursor keys and keypad in
# normal mode, has the line settings it had before (stty), and the shell's prompt takes a
# command and shows both the line typed and its output. Ctrl+S does not stop the program (flow
# control is off while it runs); a hang-up sent twice with a dialog open is one request to end;
# a pane that goes away ends the program as a session end does, even when no SIGHUP comes.
source "$(dirname "$0")/tmux-session.sh"
tty_session "$@" 80 24

STATE='#{alternate_on} #{cursor_flag} #{mouse_any_flag} #{keypad_cursor_flag} #{keypad_flag}'
normal=$(pane "$STATE")
[ "$normal" = "0 1 0 0 0" ] || fail "the pane does not start normal: $normal"
file_written() { [ -s "$1" ]; }
type_line "stty -g >$E2E_DIR/stty.before"
wait_until 10 file_written "$E2E_DIR/stty.before" || fail "stty did not run"

is_state() { [ "$(pane "$STATE")" = "$1" ]; }
rounds=0
terminal_given_back() {
  rounds=$((rounds + 1))
  wait_until 10 is_state "$normal" || fail "after $1 the pane is at '$(pane "$STATE")', not '$normal' (alternate screen, cursor, mouse, cursor keys, keypad)"
  type_line "stty -g >$E2E_DIR/stty.after"
  wait_until 10 file_written "$E2E_DIR/stty.after" || fail "after $1 the shell runs no command"
  cmp -s "$E2E_DIR/stty.before" "$E2E_DIR/stty.after" ||
    fail "after $1 the line settings differ: $(cat "$E2E_DIR/stty.before") / $(cat "$E2E_DIR/stty.after")"
  rm "$E2E_DIR/stty.after"
  type_line "echo MARK-\$((6*$rounds))"
  answered() { capture | grep -qx "MARK-$((6 * rounds))" && capture | grep -qF "echo MARK-\$((6*$rounds))"; }
  wait_until 10 answered || fail "after $1 the prompt does not echo what is typed or its output"
}

# A wait that fails at once when the program is gone.
while_running() {
  process_alive "$VELMORA_PID" || fail "velmora ended while waiting for: $*"
  "$@"
}
# While it runs: the alternate screen, no cursor, mouse reports, the keypad's application
# mode; each must be undone.
running() {
  wait_until 10 while_running is_state "1 0 1 1 1" || fail "while velmora runs the pane is at '$(pane "$STATE")', not '1 0 1 1 1'"
}

# Ctrl+S is a key like any other: the readings go on, and flow control is back at the end
# (the stty check).
start_main "85 80 90"
running
keys C-s
set_readings "7 64 100"
follows() { inside "$MAIN_CAPTION" | grep -q '7%.*64%.*100%'; }
wait_until 10 while_running follows || fail "after Ctrl+S the window does not show the new readings"
keys M-F4
wait_velmora_exit 10
[ "$VELMORA_EXIT" -eq 0 ] || fail "velmora ended with status $VELMORA_EXIT on Alt+F4"
[ -s "$RUN_DIR/gravlin.ini" ] || fail "no gravlin.ini after the close"
terminal_given_back "the close"

# Signals that end it, a crash's among them (sent, as a fault of ours would raise them). Run
# through setsid, whose normal exit keeps bash from putting its own saved modes back, as it does
# when a job of its own dies of a signal: the line settings seen are the ones velmora left.
for signal in TERM INT HUP SEGV ABRT QUIT; do
  TTY_SETSID=1 start_main "85 80 90"
  running
  kill -"$signal" "$VELMORA_PID"
  wait_velmora_exit 10
  log "exit status after SIG$signal: $VELMORA_EXIT"
  terminal_given_back "SIG$signal"
done

# Two hang-ups at once (the shell's and the kernel's when a pane closes) with a dialog's loop
# running: one request to end, status 0.
start_main "85 80 90"
running
open_settings
wait_box 10 SetDialog >/dev/null
# In one builtin, microseconds apart; the second finds no process when the end was quicker.
kill -HUP "$VELMORA_PID" "$VELMORA_PID" 2>/dev/null || log "the second SIGHUP came after the end"
wait_velmora_exit 10
[ "$VELMORA_EXIT" -eq 0 ] || fail "velmora ended with status $VELMORA_EXIT on SIGHUP twice"
terminal_given_back "SIGHUP twice"

# The pane closed under a program in a session of its own: no SIGHUP, only a terminal that is
# gone. A second window keeps the tmux server.
# It ends as at any session end: status 0, and gravlin.ini (written by the close above) left
# as it was, since a session end does not take the close path.
tmx new-window -d -t e2e
cp "$RUN_DIR/gravlin.ini" "$E2E_DIR/gravlin.before"
TTY_SETSID=1 start_main "85 80 90"
running
tmx kill-pane -t e2e
wait_velmora_exit 10
[ "$VELMORA_EXIT" -eq 0 ] || fail "velmora ended with status $VELMORA_EXIT when its pane closed"
cmp -s "$E2E_DIR/gravlin.before" "$RUN_DIR/gravlin.ini" || fail "gravlin.ini changed when the pane closed"
log "pass"
