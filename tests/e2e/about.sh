#!/usr/bin/env bash
# The about window from the menu bar (alt+H, A): borderless, exactly 425 x 249 and centred on
# the screen; a click on a link hands its target to xdg-open as one argument; the main window
# takes no input while it is open; "Close" hides it.
source "$(dirname "$0")/session.sh"
e2e_session "$@"

# A stand-in opener that writes down its arguments, one a line, after their count.
mkdir -p "$E2E_DIR/bin"
cat >"$E2E_DIR/bin/xdg-open" <<'OPENER'
#!/bin/sh
{ echo "$#"; printf '%s\n' "$@"; } >>"${0%/bin/xdg-open}/opened"
OPENER
chmod +x "$E2E_DIR/bin/xdg-open"

start_main "" PATH="$E2E_DIR/bin:$PATH"
open_menu "$win" h
xdotool key a
about=$(wait_window 5 '^このプログラムについて$')
placed() {
  read -r x y w h < <(geometry "$about") && [ "$w $h" = "425 249" ] &&
    [ "$x $y" = "$(((E2E_SCREEN_W - 425) / 2)) $(((E2E_SCREEN_H - 249) / 2))" ]
}
wait_until 10 placed || fail "the about window is ${w}x${h}+${x}+${y}, not 425x249 in the middle of the screen"
log "about window ${w}x${h}+${x}+${y}"
wait_painted 10 "$about" "$E2E_DIR/about.ppm"
screenshot "$about" "$ARTIFACTS/about.png"

# "Private MailBox ": the group box at 56,96 in the window, the link at 80,56 in the box.
link=$(printf '1\nmailto:hoshizora@example.org')
opened() { [ "$(cat "$E2E_DIR/opened" 2>/dev/null)" = "$1" ]; }
xdotool mousemove --sync $((x + 56 + 80 + 20)) $((y + 96 + 56 + 10)) click 1
wait_until 10 opened "$link" || fail "xdg-open was given: $(tr '\n' ' ' <"$E2E_DIR/opened" 2>/dev/null)"

# The main window takes no input meanwhile: its close box (alt+F4) does not end the program.
# Once openbox has passed the close request on, the link clicked after it opens: the program
# has handled the request by then. The pointer is still on the link (a synced move to where it
# is waits for a move in vain).
xdotool windowactivate --sync "$win" key alt+F4
wm_settled
xdotool click 1
wait_until 10 opened "$link"$'\n'"$link" ||
  fail "xdg-open was given: $(tr '\n' ' ' <"$E2E_DIR/opened" 2>/dev/null)"
process_alive "$VELMORA_PID" || fail "the main window's close box ended the program behind the about window"
[ -n "$(velmora_windows '^このプログラムについて$')" ] || fail "the about window went away"

# "Close" at 8,56, 161 x 25.
xdotool mousemove --sync $((x + 8 + 80)) $((y + 56 + 12)) click 1
closed() { [ -z "$(velmora_windows '^このプログラムについて$')" ]; }
wait_until 5 closed || fail "the about window is still shown after Close"
log "pass"
