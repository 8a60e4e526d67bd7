# Shared by the terminal end-to-end tests (sourced, not run): a tmux server of their own on a
# private socket, one pane with a plain shell in it, the program started from that shell in a
# fresh directory (with --terminal unless a test leaves it out), and helpers that read the pane
# as a user would. Everything started here is stopped on exit, pass or fail.
#
# A test script does:  source tmux-session.sh; tty_session "$@" 80 24; start_main "85 80 90"; ...
# Its arguments are the velmora executable and the artifacts directory.

# The generic helpers (log, fail, wait_until, process_alive, velmora_ended) are the X tests'.
source "$(dirname "${BASH_SOURCE[0]}")/session.sh"

TTY_HERE=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
MAIN_CAPTION="Velmora Ver0.11"

# tmx ARGS...: tmux on this test's own server.
tmx() { tmux -u -S "$TTY_SOCKET" "$@"; }

# tty_session VELMORA ARTIFACTS WIDTH HEIGHT: a fresh directory and a tmux server with one
# WIDTH x HEIGHT pane running a shell with the prompt "$ ", without a status line.
tty_session() {
  e2e_dirs "${1-}" "${2-}" tty
  # No display of any kind may be reached, nor the tmux of whoever runs the tests.
  unset DISPLAY WAYLAND_DISPLAY SWAYSOCK QT_QPA_PLATFORM TMUX TMUX_PANE DBUS_SESSION_BUS_ADDRESS
  export HOME=$E2E_DIR/home LANG=C.UTF-8 LC_ALL=C.UTF-8
  TTY_SOCKET=$E2E_DIR/tmux.sock
  TTY_ARGS=(--terminal)
  trap tty_stop EXIT
  trap 'fail "stopped by a signal or by the watchdog"' INT TERM HUP
  e2e_watchdog

  # The whole pane is the program's terminal: no status line. -f keeps any user's file out.
  printf 'set -g status off\n' >"$E2E_DIR/tmux.conf"
  tmx -f "$E2E_DIR/tmux.conf" new-session -d -s e2e -x "$3" -y "$4" \
    "cd $(printf %q "$RUN_DIR") && exec env PS1='$ ' bash --norc --noprofile -i"
  log "tmux ${3}x${4} on $TTY_SOCKET"
  prompt_ready() { capture | grep -qx '\$ *'; }
  wait_until 10 prompt_ready || fail "the shell in the pane shows no prompt"
}

tty_stop() {
  local rc=$?
  trap - EXIT INT TERM HUP
  set +e
  if [ "$rc" -ne 0 ] && [ -S "$TTY_SOCKET" ]; then
    printf '[%s] the pane at failure:\n' "$E2E_NAME" >&2
    capture | sed 's/^/  |/' >&2
  fi
  if [ -n "$VELMORA_PID" ] && process_alive "$VELMORA_PID"; then
    kill -TERM "$VELMORA_PID" 2>/dev/null
    wait_until 2 velmora_ended || kill -KILL "$VELMORA_PID" 2>/dev/null
  fi
  if [ "$rc" -ne 0 ] && [ -s "$E2E_DIR/velmora.err" ]; then
    printf '[%s] velmora error output:\n' "$E2E_NAME" >&2
    sed 's/^/  /' "$E2E_DIR/velmora.err" >&2
  fi
  [ -S "$TTY_SOCKET" ] && tmx kill-server 2>/dev/null
  [ -n "$E2E_WATCHDOG" ] && kill "$E2E_WATCHDOG" 2>/dev/null && wait "$E2E_WATCHDOG" 2>/dev/null
  rm -rf "$E2E_DIR"
  exit "$rc"
}

# The pane as text, one line a row; -e keeps the colours and attributes as escape sequences.
capture() { tmx capture-pane -p -t e2e "$@"; }

# keys KEY...: tmux key names into the pane (Enter, Escape, F10, M-e, Down, ...).
keys() { tmx send-keys -t e2e "$@"; }
# type_line TEXT: TEXT typed literally, then Enter.
type_line() {
  tmx send-keys -t e2e -l "$1"
  tmx send-keys -t e2e Enter
}

# click COLUMN ROW [right]: a mouse press and release on that cell (from 0), as the terminal
# reports them in the encoding tmux's terminfo entry names (X10: a byte each, 32 + the value;
# cells beyond 222 cannot be told).
click() {
  local button=0
  [ "${3:-}" = right ] && button=2
  byte() { printf "\\$(printf %03o "$1")"; }
  local at
  at=$(byte $((33 + $1)))$(byte $((33 + $2)))
  tmx send-keys -t e2e -l "$(printf '\e[M')$(byte $((32 + button)))$at"
  tmx send-keys -t e2e -l "$(printf '\e[M#')$at"
}

# pane FORMAT: a tmux format of the pane, e.g. '#{alternate_on}'.
pane() { tmx display -p -t e2e "$1"; }

# start_velmora [NAME=VALUE...] [-- ARG...]: typed at the shell's prompt: the program in RUN_DIR
# with TTY_ARGS (--terminal unless a test says otherwise), extra environment and arguments. Its
# error output goes to a file (it would garble the screen); its exit status lands in
# $E2E_DIR/rc when it ends (see TTY_SETSID below).
start_velmora() {
  local env=() script=$E2E_DIR/run.sh
  while [ $# -gt 0 ] && [ "$1" != -- ]; do
    env+=("$1")
    shift
  done
  [ $# -gt 0 ] && shift
  rm -f "$E2E_DIR/pid" "$E2E_DIR/rc"
  {
    echo "echo \$\$ >$(printf %q "$E2E_DIR/pid")"
    printf 'exec env'
    printf ' %q' "${env[@]}" "$VELMORA" "${TTY_ARGS[@]}" "$@"
    printf ' 2>%q\n' "$E2E_DIR/velmora.err"
  } >"$script"
  local line="sh $script; echo \$? >$E2E_DIR/rc"
  # TTY_SETSID=1: in a session of its own, which a pane that goes away does not signal; its
  # status is written all the same.
  [ -n "${TTY_SETSID:-}" ] && line="setsid -w sh -c $(printf %q "$line")"
  type_line "$line"
  started() { [ -s "$E2E_DIR/pid" ]; }
  wait_until 10 started || fail "the shell did not start velmora"
  VELMORA_PID=$(cat "$E2E_DIR/pid")
  log "velmora started (pid $VELMORA_PID)"
}

# start_main READINGS [NAME=VALUE...] [-- ARG...]: the program reading READINGS ("SYSTEM GDI
# USER" percentages, written to the resource file it is pointed at), with start_velmora's
# environment and command line; waits for its main window.
start_main() {
  start_reading "$@"
  wait_box 10 "$MAIN_CAPTION" >/dev/null
}

# start_reading READINGS [NAME=VALUE...] [-- ARG...]: the same without waiting for the main
# window (a box may come over it first).
start_reading() {
  echo "$1" >"$E2E_DIR/resources"
  shift
  start_velmora VELMORA_RESOURCES="$E2E_DIR/resources" "$@"
}

# set_readings READINGS: the resource file's next contents, replaced in one step.
set_readings() {
  echo "$1" >"$E2E_DIR/resources.new"
  mv "$E2E_DIR/resources.new" "$E2E_DIR/resources"
}

# wait_velmora_exit SECONDS: until the program and the shell's line that ran it are done;
# VELMORA_EXIT is its exit status, or "SIGINT" when the program died of that signal: an
# interactive shell then drops the rest of the line, as after Ctrl+C, so no status is written.
wait_velmora_exit() {
  status_written() { [ -s "$E2E_DIR/rc" ]; }
  status_or_gone() { status_written || ! process_alive "$VELMORA_PID"; }
  wait_until "$1" status_or_gone || fail "velmora still running after $1 s"
  if wait_until 10 status_written; then
    VELMORA_EXIT=$(cat "$E2E_DIR/rc")
  else
    VELMORA_EXIT=SIGINT
  fi
  VELMORA_PID=""
}

# tty_until SECONDS PREDICATE...: wait_until for something on the screen, with a deadline of
# 30 s at least (a loaded machine may take that long to draw a window), failing at once when
# the program has ended meanwhile: a crash shows as one, not as a missed deadline.
tty_until() {
  local seconds
  seconds=$(awk -v s="$1" -v k="${E2E_SLACK:-3}" 'BEGIN { t = s * k; if (t < 30) t = 30; printf "%.3f", t / k }')
  shift
  TTY_DIED=""
  running_or() {
    "$@" && return 0
    [ -n "$VELMORA_PID" ] && ! process_alive "$VELMORA_PID" && TTY_DIED=1 && return 0
    return 1
  }
  wait_until "$seconds" running_or "$@" || return 1
  [ -z "$TTY_DIED" ] || fail "velmora ended while the test waited for: $*"
}

# screen_tool ARGS...: tty-screen.py on the pane as it is now.
screen_tool() { capture | python3 "$TTY_HERE/tty-screen.py" "$@"; }

# box CAPTION: "LEFT TOP RIGHT BOTTOM" of the frame captioned CAPTION, in cells; fails quietly
# when no such frame is on the screen.
box() { screen_tool box "$1"; }
has_box() { box "$1" >/dev/null; }

# wait_box SECONDS CAPTION: until the frame is shown and stands still (the same place twice in
# a row); prints its place.
wait_box() {
  local last="" now
  placed() {
    now=$(box "$1") || return 1
    [ "$now" = "$last" ] && return 0
    last=$now
    return 1
  }
  tty_until "$1" placed "$2" || fail "no window captioned \"$2\" on the screen within $1 s"
  echo "$now"
}

# wait_gone SECONDS CAPTION: until no frame with that caption is on the screen.
wait_gone() {
  gone() { ! has_box "$1"; }
  tty_until "$1" gone "$2" || fail "the window captioned \"$2\" is still on the screen after $1 s"
}

# inside CAPTION: the frame's inside as text, with its blanks squeezed out: what it says.
inside() { screen_tool inside "$1" | tr -d ' \n'; }

# wait_inside SECONDS CAPTION TEXT...: until the frame's inside says every TEXT (blanks
# ignored: a long text may wrap or be spaced out).
wait_inside() {
  local seconds=$1 caption=$2
  shift 2
  says_all() {
    local now t
    now=$(inside "$caption") || return 1
    for t in "$@"; do
      [[ "$now" == *"${t// /}"* ]] || return 1
    done
  }
  tty_until "$seconds" says_all "$@" || fail "\"$caption\" does not say: $*; it says: $(inside "$caption" || true)"
}

# The terminal's bottom row, the tray line.
tray_line() { screen_tool row "$(($(pane '#{pane_height}') - 1))"; }

# keep_capture NAME: the pane as text (and with its colours as escape sequences) in the
# artifacts, for the docs and for looking at.
keep_capture() {
  capture >"$ARTIFACTS/$1.txt"
  capture -e -N >"$ARTIFACTS/$1.ansi"
}

# wait_text SECONDS TEXT: until TEXT is somewhere on the screen.
wait_text() {
  shows() { capture | grep -qF "$1"; }
  tty_until "$1" shows "$2" || fail "\"$2\" not on the screen within $1 s"
}

# wait_no_text SECONDS TEXT: until TEXT is nowhere on the screen.
wait_no_text() {
  gone_from_screen() { ! capture | grep -qF "$1"; }
  tty_until "$1" gone_from_screen "$2" || fail "\"$2\" still on the screen after $1 s"
}

# open_settings [f10]: the settings dialog from the main window's menu bar, by keys: Alt+E
# opens the menu "設定 (&E)" (with f10: F10 opens the first menu, "ファイル (&F)", and Right
# the next), whose second item is "環境設定 (&E)...".
open_settings() {
  if [ "${1:-}" = f10 ]; then
    keys F10
    wait_text 5 "終了 (E)"
    keys Right
  else
    keys M-e
  fi
  wait_text 5 "環境設定"
  keys Down Enter
}

# is_centred LEFT TOP RIGHT BOTTOM: the frame is centred in the pane, within a cell's rounding
# across and two rows down (an odd height in pixels, a row of the bottom line).
is_centred() {
  local cols rows off_x off_y
  read -r cols rows < <(pane '#{pane_width} #{pane_height}')
  off_x=$(($1 + $3 - cols + 1))
  off_y=$(($2 + $4 - rows + 1))
  [ "${off_x#-}" -le 1 ] && [ "${off_y#-}" -le 2 ]
}
