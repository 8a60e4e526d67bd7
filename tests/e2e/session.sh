# Shared by the end-to-end tests (sourced, not run): a private X session on its own display
# (Xvfb, openbox, trayer), the program started in a fresh directory, and helpers that look at
# the screen the way a user would. Everything started here is stopped on exit, pass or fail.
#
# A test script does:  source session.sh; e2e_session "$@"; start_main "85 80 90"; ...
# Its arguments are the velmora executable and the artifacts directory.

set -euo pipefail

E2E_SCREEN_W=${E2E_SCREEN_W:-1024}
E2E_SCREEN_H=${E2E_SCREEN_H:-768}
E2E_HERE=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)

# E2E_SLACK stretches every deadline for a loaded machine, which costs nothing when the event
# comes. Unless given, it follows the load as the test starts: 3 while the runnable tasks have
# a core each, more as they queue (the last minute's load per core), at most E2E_SLACK_MAX.
if [ -z "${E2E_SLACK:-}" ]; then
  E2E_SLACK=$(awk -v cores="$(nproc)" -v most="${E2E_SLACK_MAX:-12}" \
    '{ k = 3 * $1 / cores; if (k < 3) k = 3; if (k > most) k = most; printf "%.1f", k }' /proc/loadavg)
fi
export E2E_SLACK

E2E_HELPER_PIDS=() # Xvfb, openbox, trayer: stopped in reverse order
VELMORA_PID=""
VELMORA_EXIT=""
E2E_WATCHDOG=""

log() { printf '[%s] %s\n' "$E2E_NAME" "$*"; }
fail() {
  printf '[%s] FAIL: %s\n' "$E2E_NAME" "$*" >&2
  exit 1
}

# e2e_dirs VELMORA ARTIFACTS KIND: the test's name, the executable checked, the artifacts
# directory, and a fresh E2E_DIR (velmora-KIND.XXXXXX) with the program's RUN_DIR and a home.
e2e_dirs() {
  VELMORA=${1:?usage: TEST VELMORA_EXECUTABLE ARTIFACTS_DIR}
  ARTIFACTS=${2:?usage: TEST VELMORA_EXECUTABLE ARTIFACTS_DIR}
  E2E_NAME=$(basename "$0" .sh)
  [ -x "$VELMORA" ] || fail "not an executable: $VELMORA"
  VELMORA=$(readlink -f "$VELMORA")
  mkdir -p "$ARTIFACTS"
  ARTIFACTS=$(cd "$ARTIFACTS" && pwd)
  E2E_DIR=$(mktemp -d "${TMPDIR:-/tmp}/velmora-$3.XXXXXX")
  # The program's current directory: it keeps gravlin.ini there.
  RUN_DIR=$E2E_DIR/run
  mkdir -p "$RUN_DIR" "$E2E_DIR/home"
}

e2e_init() {
  # Nothing here may reach a display other than the one it starts.
  unset DISPLAY WAYLAND_DISPLAY SWAYSOCK
  e2e_dirs "${1-}" "${2-}" e2e
  mkdir -p "$E2E_DIR/xdg"
  chmod 700 "$E2E_DIR/xdg"
  # A private home so openbox runs with the distribution's default configuration (title
  # buttons, alt+F4), not the config of whoever runs the tests.
  export HOME=$E2E_DIR/home XDG_CONFIG_HOME=$E2E_DIR/home/.config XDG_RUNTIME_DIR=$E2E_DIR/xdg
  # Without a session bus Qt docks its tray icon through XEmbed, which is what trayer hosts.
  unset DBUS_SESSION_BUS_ADDRESS SESSION_MANAGER
  export QT_QPA_PLATFORM=xcb
  trap e2e_stop EXIT
  trap 'fail "stopped by a signal or by the watchdog"' INT TERM HUP
  e2e_watchdog
}

# ctest's timeout kills with no chance to clean up; this deadline comes first and does: the
# whole test's E2E_DEADLINE seconds of an idle machine (34 unless set), stretched by the slack
# like every step, though never past E2E_SLACK_MAX, from which ctest's timeout is set.
e2e_watchdog() {
  local seconds
  seconds=$(awk -v s="${E2E_DEADLINE:-34}" -v k="$E2E_SLACK" -v most="${E2E_SLACK_MAX:-12}" \
    'BEGIN { if (k > most) k = most; printf "%.0f", s * k }')
  log "E2E_SLACK $E2E_SLACK: the whole test may take $seconds s"
  (
    trap 'kill "$nap" 2>/dev/null; exit 0' TERM
    sleep "$seconds" &
    nap=$!
    wait "$nap" && kill -TERM $$
  ) 2>/dev/null &
  E2E_WATCHDOG=$!
}

e2e_stop() {
  local rc=$?
  trap - EXIT INT TERM HUP
  set +e
  if [ "$rc" -ne 0 ] && [ -n "${WAYLAND_DISPLAY:-}" ]; then
    grim "$ARTIFACTS/$E2E_NAME-failure.png" 2>/dev/null &&
      printf '[%s] screen at failure: %s\n' "$E2E_NAME" "$ARTIFACTS/$E2E_NAME-failure.png" >&2
  elif [ "$rc" -ne 0 ] && [ -n "${DISPLAY:-}" ]; then
    import -window root "$ARTIFACTS/$E2E_NAME-failure.png" 2>/dev/null &&
      printf '[%s] screen at failure: %s\n' "$E2E_NAME" "$ARTIFACTS/$E2E_NAME-failure.png" >&2
  fi
  if [ -n "$VELMORA_PID" ] && process_alive "$VELMORA_PID"; then
    stop_process "$VELMORA_PID"
  fi
  if [ "$rc" -ne 0 ] && [ -s "$E2E_DIR/velmora.log" ]; then
    printf '[%s] velmora output:\n' "$E2E_NAME" >&2
    sed 's/^/  /' "$E2E_DIR/velmora.log" >&2
  fi
  local i
  for ((i = ${#E2E_HELPER_PIDS[@]} - 1; i >= 0; i--)); do
    stop_process "${E2E_HELPER_PIDS[i]}"
  done
  [ -n "$E2E_WATCHDOG" ] && kill "$E2E_WATCHDOG" 2>/dev/null && wait "$E2E_WATCHDOG" 2>/dev/null
  rm -rf "$E2E_DIR"
  exit "$rc"
}

# True while PID runs; a child that ended but was not yet reaped counts as ended.
process_alive() {
  local state
  state=$(awk '{print $3}' "/proc/$1/stat" 2>/dev/null) || return 1
  [ -n "$state" ] && [ "$state" != Z ]
}

# TERM, a short grace, then KILL; reaps our own children.
stop_process() {
  local pid=$1 i
  kill -TERM "$pid" 2>/dev/null || return 0
  for i in $(seq 40); do
    process_alive "$pid" || break
    sleep 0.05
  done
  process_alive "$pid" && kill -KILL "$pid" 2>/dev/null
  wait "$pid" 2>/dev/null || true # its status is that of the signal
  return 0
}

# wait_until SECONDS COMMAND...: polls COMMAND every 50 ms; fails when time runs out. SECONDS is
# what the step takes on an idle machine, stretched by E2E_SLACK (above).
wait_until() {
  local end_ns
  end_ns=$(($(date +%s%N) + $(awk -v s="$1" -v k="${E2E_SLACK:-3}" 'BEGIN {printf "%.0f", s * k * 1e9}')))
  shift
  while :; do
    "$@" && return 0
    [ "$(date +%s%N)" -lt "$end_ns" ] || return 1
    sleep 0.05
  done
}

start_x() {
  local fd_file=$E2E_DIR/display
  : >"$fd_file"
  # -displayfd: the server picks a free display number and writes it once it accepts clients.
  Xvfb -displayfd 3 -screen 0 "${E2E_SCREEN_W}x${E2E_SCREEN_H}x24" -nolisten tcp -noreset \
    3>"$fd_file" >"$E2E_DIR/xvfb.log" 2>&1 &
  E2E_HELPER_PIDS+=($!)
  wait_until 10 grep -q '[0-9]' "$fd_file" || { cat "$E2E_DIR/xvfb.log" >&2; fail "Xvfb did not start"; }
  DISPLAY=:$(tr -dc 0-9 <"$fd_file")
  export DISPLAY
  log "Xvfb on $DISPLAY"
}

wm_running() { xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; }

# openbox claims the screen (_NET_SUPPORTING_WM_CHECK) before it has finished starting; a
# window mapped in between is sometimes never managed, and trayer's panel then never shows.
# Its --startup command runs once it is ready.
wm_ready() { wm_running && [ -e "$E2E_DIR/wm-ready" ]; }

start_wm() {
  openbox --sm-disable --startup "touch $E2E_DIR/wm-ready" >"$E2E_DIR/openbox.log" 2>&1 &
  E2E_HELPER_PIDS+=($!)
  wait_until 10 wm_ready || { cat "$E2E_DIR/openbox.log" >&2; fail "openbox did not start"; }
}

tray_panel() { xdotool search --all --onlyvisible --pid "$TRAYER_PID" --classname '^panel$' 2>/dev/null | head -n1; }
# The panel found is kept: trayer maps it anew as icons dock, so a second search may miss it.
tray_ready() {
  TRAY_PANEL=$(tray_panel || true)
  [ -n "$TRAY_PANEL" ]
}

# start_tray [TRAYER_ARG...]: trayer's panel at the bottom right, reserving no strip of the
# screen unless the arguments (which come last and win) say otherwise.
start_tray() {
  trayer --edge bottom --align right --widthtype request --height 24 --SetDockType true \
    --SetPartialStrut false --transparent false "$@" >"$E2E_DIR/trayer.log" 2>&1 &
  TRAYER_PID=$!
  E2E_HELPER_PIDS+=("$TRAYER_PID")
  # trayer owns the tray selection before it maps its panel.
  wait_until 10 tray_ready || { cat "$E2E_DIR/trayer.log" >&2; fail "trayer did not start"; }
}

# e2e_session [--no-tray] ARGS...: the desktop a test meets: e2e_init with the script's
# arguments, Xvfb, openbox and trayer. --no-tray leaves the tray host out: the script starts
# one later, of another kind, or tests without one.
e2e_session() {
  local tray=1
  [ "${1:-}" = --no-tray ] && tray="" && shift
  e2e_init "$@"
  start_x
  start_wm
  [ -z "$tray" ] || start_tray
}

# start_main READINGS [NAME=VALUE...] [-- ARG...]: the program reading READINGS ("SYSTEM GDI
# USER" percentages, written to the resource file it is pointed at; "" for the machine's own),
# with start_velmora's environment and command line; waits for its main window and leaves the
# window's id in win.
start_main() {
  local readings=$1
  shift
  if [ -n "$readings" ]; then
    echo "$readings" >"$E2E_DIR/resources"
    set -- VELMORA_RESOURCES="$E2E_DIR/resources" "$@"
  fi
  start_velmora "$@"
  win=$(wait_window 10 '^Velmora Ver0\.11$')
}

# start_velmora [NAME=VALUE...] [-- ARG...]: the program in RUN_DIR with extra environment and
# its command line.
start_velmora() {
  local env=()
  while [ $# -gt 0 ] && [ "$1" != -- ]; do
    env+=("$1")
    shift
  done
  [ $# -gt 0 ] && shift
  (cd "$RUN_DIR" && exec env "${env[@]}" "$VELMORA" "$@") >"$E2E_DIR/velmora.log" 2>&1 &
  VELMORA_PID=$!
  log "velmora started (pid $VELMORA_PID)"
}

# wait_velmora_exit SECONDS: sets VELMORA_EXIT to the exit code; fails if it keeps running.
velmora_ended() { ! process_alive "$VELMORA_PID"; }
wait_velmora_exit() {
  wait_until "$1" velmora_ended || fail "velmora still running after $1 s"
  local code=0
  wait "$VELMORA_PID" || code=$?
  VELMORA_EXIT=$code
  VELMORA_PID=""
}

# The program's top-level windows whose caption matches the regex, viewable only.
velmora_windows() {
  xdotool search --all --onlyvisible --pid "$VELMORA_PID" --name "$1" 2>/dev/null || true
}

# wait_window SECONDS REGEX: prints the id of the program's viewable window with that caption.
wait_window() {
  local seconds=$1 regex=$2 id=""
  window_shown() { [ -n "$(velmora_windows "$regex")" ]; }
  if wait_until "$seconds" window_shown; then
    id=$(velmora_windows "$regex" | head -n1)
  fi
  [ -n "$id" ] || fail "no viewable window captioned /$regex/ within $seconds s"
  echo "$id"
}

is_viewable() { xwininfo -id "$1" 2>/dev/null | grep -q 'Map State: IsViewable'; }

# The program's viewable windows, any caption (its menus among them).
shown_windows() { xdotool search --all --onlyvisible --pid "$VELMORA_PID" 2>/dev/null | sort || true; }

# opens_menu COMMAND...: runs the input COMMAND and waits until the menu it opens is up (a new
# viewable window of the program), so that the next key reaches the menu.
opens_menu() {
  local before
  before=$(shown_windows)
  menu_up() { [ -n "$(comm -13 <(echo "$before") <(shown_windows))" ]; }
  "$@"
  wait_until 10 menu_up || fail "no menu opened on: $*"
}

# open_menu WINDOW KEY: Alt with the menu's accelerator on the window, until the menu is up.
open_menu() { opens_menu xdotool windowactivate --sync "$1" key --clearmodifiers "alt+$2"; }

# _NET_CLIENT_LIST_STACKING lists the managed windows bottom to top, one a line.
stacking() { xprop -root _NET_CLIENT_LIST_STACKING | cut -d'#' -f2 | tr -d ' ' | tr ',' '\n'; }
# stacked_over WINDOW OTHER: the window manager stacks WINDOW above OTHER.
stacked_over() {
  local n=0 w over="" under=""
  while read -r w; do
    n=$((n + 1))
    [ "$((w))" -eq "$(($1))" ] && over=$n
    [ "$((w))" -eq "$(($2))" ] && under=$n
  done < <(stacking)
  [ -n "$over" ] && [ -n "$under" ] && [ "$over" -gt "$under" ]
}

# wm_settled: returns once openbox has handled every input and request sent before it. It
# handles them in order, so a change it makes on a request of ours comes after them all; one
# desktop more, then one less again, disturbs no window.
wm_settled() {
  local n
  n=$(xdotool get_num_desktops)
  desktops_are() { [ "$(xdotool get_num_desktops)" = "$1" ]; }
  xdotool set_num_desktops $((n + 1))
  wait_until 10 desktops_are $((n + 1)) || fail "openbox did not add a desktop"
  xdotool set_num_desktops "$n"
  wait_until 10 desktops_are "$n" || fail "openbox did not remove the desktop again"
}

# wait_placed SECONDS WINDOW: until the window stands still (the same geometry twice in a row);
# the window manager may move a frame once more after mapping. Goes on if it never settles.
wait_placed() {
  local last="" now
  same_place() {
    now=$(geometry "$1")
    [ "$now" = "$last" ] && return 0
    last=$now
    return 1
  }
  wait_until "$1" same_place "$2" || true
}

# in_bottom_right WINDOW SLACK: once the window's frame stands still, it ends within SLACK
# pixels of the screen's right and bottom edges; fails otherwise.
in_bottom_right() {
  local frame fx fy fw fh cx cy cw ch
  frame=$(frame_of "$1")
  [ "$frame" != "$1" ] || fail "window $1 has no window-manager frame"
  # The window manager may move the frame once more after mapping; judge it when it is still.
  wait_placed 2 "$frame"
  read -r fx fy fw fh < <(geometry "$frame")
  read -r cx cy cw ch < <(geometry "$1")
  log "frame ${fw}x${fh}+${fx}+${fy}, client ${cw}x${ch}+${cx}+${cy}," \
    "_NET_FRAME_EXTENTS $(xprop -id "$1" _NET_FRAME_EXTENTS | cut -d= -f2)"
  near() { [ $(($1 - $2)) -le "$3" ] && [ $(($2 - $1)) -le "$3" ]; }
  near $((fx + fw)) "$E2E_SCREEN_W" "$2" || fail "frame's right edge at $((fx + fw)), screen's at $E2E_SCREEN_W"
  near $((fy + fh)) "$E2E_SCREEN_H" "$2" || fail "frame's bottom edge at $((fy + fh)), screen's at $E2E_SCREEN_H"
}

# Absolute "X Y W H" of a window, without its border.
geometry() {
  xwininfo -id "$1" | awk '
    /Absolute upper-left X:/ {x=$NF} /Absolute upper-left Y:/ {y=$NF}
    /^  Width:/ {w=$NF} /^  Height:/ {h=$NF}
    END {print x, y, w, h}'
}

parent_of() { xwininfo -children -id "$1" | awk '/Parent window id:/ {print $4}'; }
root_window() { xwininfo -root | awk '/Window id:/ {print $4; exit}'; }

# The window manager's frame around a client: its ancestor that is a child of the root.
frame_of() {
  local w=$1 root p
  root=$(root_window)
  while p=$(parent_of "$w") && [ "$((p))" -ne "$((root))" ]; do
    w=$p
  done
  echo "$w"
}

# Screenshot of a window's area as the user sees it on the screen (anything stacked above
# it included), cropped from the whole screen.
screenshot() {
  local x y w h
  read -r x y w h < <(geometry "$1")
  import -window root -crop "${w}x${h}+${x}+${y}" +repage "$2"
}

# grab WINDOW FILE: the window's area of the screen as a bare picture (PPM: no time stamps,
# so two grabs of the same pixels are the same file).
grab() { screenshot "$1" "ppm:$2"; }

# wait_still SECONDS FILE GRAB...: runs GRAB with a file name added until two pictures in a row
# are the same, that is the screen has finished painting; that picture is left in FILE.
wait_still() {
  local seconds=$1 file=$2
  shift 2
  repeated() {
    "$@" "$file.next" || return 1
    [ -e "$file" ] && cmp -s "$file.next" "$file" && return 0
    mv "$file.next" "$file"
    return 1
  }
  rm -f "$file"
  wait_until "$seconds" repeated "$@" || fail "the picture kept changing for $seconds s: $*"
}

# wait_painted SECONDS WINDOW FILE: until the window has finished painting (PPM in FILE).
wait_painted() { wait_still "$1" "$3" grab "$2"; }

# bars IMAGE: the coloured bars in a screenshot, one "KIND TOP LENGTH" a line (bars.py).
bars() { convert "$1" -depth 8 ppm:- | python3 "$E2E_HERE/bars.py"; }

# bars_match IMAGE "KIND..." "PERCENT...": exactly these bars, top to bottom, each filled in
# proportion to its percentage: the bars share one width, so each length is within two pixels
# (rounding, edges) of its share of the width they imply together. Leaves what it found in
# BARS_FOUND.
bars_match() {
  local found
  found=$(bars "$1")
  BARS_FOUND=$(tr '\n' ';' <<<"$found")
  awk -v kinds="$2" -v percents="$3" '
    { kind[NR] = $1; len[NR] = $3 }
    END {
      n = split(kinds, k, " "); split(percents, p, " ")
      if (NR != n) exit 1
      for (i = 1; i <= n; i++) {
        if (kind[i] != k[i]) exit 1
        total_len += len[i]; total_p += p[i]
      }
      for (i = 1; i <= n; i++) {
        d = len[i] - total_len * p[i] / total_p
        if (d > 2 || d < -2) exit 1
      }
    }' <<<"$found"
}

# wait_bars SECONDS WINDOW "KIND..." "PERCENT...": until the window shows those bars (it may
# still be painting when first mapped).
wait_bars() {
  local shot=$E2E_DIR/bars.png win=$2 kinds=$3 percents=$4
  shows_bars() { screenshot "$win" "$shot" && bars_match "$shot" "$kinds" "$percents"; }
  wait_until "$1" shows_bars ||
    fail "expected bars $kinds filled to $percents %; on the screen (kind top length): $BARS_FOUND"
  log "bars (kind top length): $BARS_FOUND"
}

# True when window $1 lies inside window $2's subtree.
is_descendant() {
  local w=$1 root p
  root=$(root_window)
  while p=$(parent_of "$w"); do
    [ "$((p))" -eq "$(($2))" ] && return 0
    [ "$((p))" -eq "$((root))" ] && return 1
    w=$p
  done
  return 1
}

# The program's tray icon: its window embedded in trayer's panel, if it is there and shown.
tray_icon() {
  local w
  for w in $(xdotool search --pid "$VELMORA_PID" 2>/dev/null); do
    if is_descendant "$w" "$TRAY_PANEL" && is_viewable "$w"; then
      echo "$w"
      return 0
    fi
  done
  return 1
}
tray_icon_docked() { tray_icon >/dev/null; }

# Clicks the centre of a window with the real pointer.
click_centre() {
  local x y w h
  read -r x y w h < <(geometry "$1")
  xdotool mousemove --sync $((x + w / 2)) $((y + h / 2)) click 1
}

# The frame's title-bar buttons, left to right, as "ID X Y W H": openbox draws each as a small
# square child window; only those shown count.
title_buttons() {
  local frame=$1 client_top id w h
  client_top=$(geometry "$2" | awk '{print $2}')
  xwininfo -tree -id "$frame" | awk '$1 ~ /^0x/ && match($0, /[0-9]+x[0-9]+[+-][0-9]+[+-][0-9]+ +[+-][0-9]+[+-][0-9]+$/) {
      split(substr($0, RSTART), f, /[ x+]+/); print $1, f[1], f[2]
    }' | while read -r id w h; do
    if [ "$w" -eq "$h" ] && [ "$w" -ge 8 ] && [ "$w" -le 32 ] && is_viewable "$id"; then
      read -r bx by bw bh < <(geometry "$id")
      [ "$by" -lt "$client_top" ] && echo "$id $bx $by $bw $bh"
    fi
  done | sort -k2,2n
}

# The Motif hints a window asks of the window manager, as "FUNCTIONS DECORATIONS" in decimal
# (functions: 2 resize, 4 move, 8 minimise, 16 maximise, 32 close; decorations: 2 border,
# 4 resize handle, 8 title, 16 system menu, 32 minimise box, 64 maximise box).
motif_hints() {
  local _ functions decorations
  read -r _ functions decorations _ < <(xprop -id "$1" _MOTIF_WM_HINTS | sed -n 's/.*= //p' | tr -d ,)
  echo "$((functions)) $((decorations))"
}

# The actions the window manager allows on a window: _NET_WM_ACTION_ names without the prefix.
allowed_actions() {
  xprop -id "$1" _NET_WM_ALLOWED_ACTIONS | sed -n 's/.*= //p' | tr -d , |
    sed 's/_NET_WM_ACTION_//g'
}

# press_minimise_button WINDOW FRAME: clicks the frame's minimise button (openbox's second
# title-bar button, after the icon) and fails unless the window comes straight back. xprop
# reads the state when it hears of a change, so a quick return reads Normal twice: two changes
# after the first report, the last one Normal.
press_minimise_button() {
  local win=$1 spy=$E2E_DIR/wm-state.$1 bx by bw bh
  xprop -spy -id "$win" WM_STATE >"$spy" 2>&1 &
  E2E_HELPER_PIDS+=($!)
  states() { grep -o 'state: [A-Za-z]*' "$spy" | cut -d' ' -f2; }
  spying() { [ -n "$(states)" ]; }
  wait_until 5 spying || fail "xprop does not report the state of window $win"
  read -r _ bx by bw bh < <(title_buttons "$2" "$win" | sed -n 2p)
  xdotool mousemove --sync $((bx + bw / 2)) $((by + bh / 2)) click 1
  back() { [ "$(states | wc -l)" -ge 3 ] && [ "$(states | tail -n1)" = Normal ] && is_viewable "$win"; }
  wait_until 5 back || fail "window $win did not come back from the minimise button:" $(states)
}

# start_velmora_line EXEC_LINE [NAME=VALUE...]: runs a desktop entry's Exec line (no field
# codes) in RUN_DIR as a desktop would, with the program under test as "velmora" on the PATH.
start_velmora_line() {
  local -a words
  read -ra words <<<"$1"
  shift
  [ "${words[0]}" = velmora ] || fail "the Exec line does not start velmora: ${words[*]}"
  mkdir -p "$E2E_DIR/bin"
  ln -sf "$VELMORA" "$E2E_DIR/bin/velmora"
  (cd "$RUN_DIR" && exec env PATH="$E2E_DIR/bin:$PATH" "$@" "${words[@]}") >"$E2E_DIR/velmora.log" 2>&1 &
  VELMORA_PID=$!
  log "started: ${words[*]} (pid $VELMORA_PID)"
}

# The Exec line of a desktop entry.
exec_line() { sed -n 's/^Exec=//p' "$1"; }
