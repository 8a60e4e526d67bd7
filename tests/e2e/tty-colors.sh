#!/usr/bin/env bash
# Colours at the terminal's depth, read from the pane with its attributes: with 8 colours
# (TERM=xterm) the main window behind the settings dialog keeps its frame and caption buttons
# in a colour unlike their ground (grey on silver would be one colour there) and the bars' empty
# part shaded apart from the window; without colours (NO_COLOR set, and
# TERM=vt100) nothing is coloured, the bars' filled parts are in reverse video, and the screen
# is cleared when the program ends, as the terminal has no alternate screen to leave.
source "$(dirname "$0")/tmux-session.sh"
tty_session "$@" 80 24

# The foreground and background in force where TEXT starts on the pane's row holding it, as
# tmux writes them ("fg bg", palette numbers, "default" where none is set).
colours_at() {
  capture -e | python3 -c '
import re, sys
text = sys.argv[1]
for line in sys.stdin.read().split("\n"):
    plain = re.sub(r"\x1b\[[0-9;]*m", "", line)
    if text not in plain:
        continue
    fg = bg = "default"
    for part in re.split(r"(\x1b\[[0-9;]*m)", line):
        if part.startswith("\x1b["):
            codes = [int(c) if c else 0 for c in part[2:-1].split(";")]
            i = 0
            while i < len(codes):
                c = codes[i]
                if c == 0: fg = bg = "default"
                elif 30 <= c <= 37: fg = str(c - 30)
                elif 90 <= c <= 97: fg = str(c - 82)
                elif 40 <= c <= 47: bg = str(c - 40)
                elif 100 <= c <= 107: bg = str(c - 92)
                elif c == 39: fg = "default"
                elif c == 49: bg = "default"
                elif c in (38, 48) and i + 2 < len(codes) and codes[i + 1] == 5:
                    if c == 38: fg = str(codes[i + 2])
                    else: bg = str(codes[i + 2])
                    i += 2
                i += 1
        elif text in part:
            print(fg, bg)
            sys.exit(0)
    sys.exit(1)
sys.exit(1)
' "$1"
}

# field_marked TEXT: the cell before TEXT (an edit's field, TEXT its text) is underlined, so
# the field shows where its white ground and the dialog's silver are one colour.
field_marked() {
  capture -e | python3 -c '
import re, sys
text = sys.argv[1]
for line in sys.stdin.read().split("\n"):
    underline, cells = False, []
    for part in re.split(r"(\x1b\[[0-9;]*m)", line):
        if part.startswith("\x1b["):
            for c in [int(c) if c else 0 for c in part[2:-1].split(";")]:
                if c in (0, 24): underline = False
                elif c == 4: underline = True
        else:
            cells += [(ch, underline) for ch in part]
    plain = "".join(ch for ch, _ in cells)
    at = plain.find(text)
    if at > 0:
        sys.exit(0 if cells[at - 1][1] else 1)
sys.exit(1)
' "$1"
}

start_main "85 80 90" TERM=xterm
open_settings
wait_box 10 SetDialog >/dev/null
read -r fg bg < <(colours_at "[_][x]") || fail "the main window's caption buttons are not on the screen"
log "TERM=xterm: the inactive main window's caption buttons in colour $fg on $bg"
[ "$fg" != "$bg" ] || fail "the inactive main window's caption is drawn in $fg on $bg"
field_marked "100▲▼" || fail "the interval edit's field does not show at 8 colours"
keep_capture tty-colors-xterm
keys Escape
wait_gone 10 SetDialog
# The bars' empty part (white, the window's silver at this depth) is shaded.
shaded() { screen_tool inside "$MAIN_CAPTION" | grep -q "░"; }
tty_until 10 shaded || fail "the bars' empty part is not told from the window: $(screen_tool inside "$MAIN_CAPTION")"
keys C-c
wait_velmora_exit 30

# The user's asking for no colours (NO_COLOR) on a terminal that has them, then a terminal
# without them (last: the check after it is for its end).
for case in NO_COLOR=1 TERM=vt100; do
  start_main "85 80 90" "$case"
  coloured=$(capture -e | grep -oE $'\e\\[[0-9;]*m' | grep -E $'\e\\[([0-9;]*;)?(3[0-8]|4[0-8]|9[0-7]|10[0-7])[;m]' || true)
  [ -z "$coloured" ] || fail "$case got colours: $(head -3 <<<"$coloured" | cat -v)"
  capture -e | grep -q $'\e\\[7m' || fail "$case shows nothing in reverse video (the bars' filled parts)"
  keep_capture "tty-colors-$(tr 'A-Z_=' 'a-z--' <<<"$case")"
  keys C-c
  wait_velmora_exit 30
done
cleared() { ! capture | grep -q "Velmora"; }
tty_until 10 cleared || fail "the program's last screen stayed after its end on a terminal without an alternate screen"
log "pass"
