#!/usr/bin/env bash
# Every text of the windows' designs whole and off the frame lines, in a terminal of the size
# given (columns rows): the settings dialog's two pages, the hardware information window and
# the about window, each text found in one piece on a row with no frame line running into it.
source "$(dirname "$0")/tmux-session.sh"
tty_session "$1" "$2" "$3" "$4"

# whole TEXT...: each TEXT on the screen in one piece, with no line of a frame beside it.
whole() {
  capture | python3 -c '
import sys
lines = sys.stdin.read().split("\n")
for text in sys.argv[1:]:
    ok = False
    for line in lines:
        at = line.find(text)
        while at >= 0 and not ok:
            before = line[at - 1] if at > 0 else " "
            after = line[at + len(text)] if at + len(text) < len(line) else " "
            ok = before not in "─═" and after not in "─═"
            at = line.find(text, at + 1)
        if ok:
            break
    if not ok:
        print(text)
        sys.exit(1)
' "$@"
}

# shows_whole SECONDS TEXT...: until every TEXT is whole on the screen.
shows_whole() {
  local seconds=$1 missing
  shift
  tty_until "$seconds" whole "$@" || {
    missing=$(whole "$@" || true)
    fail "\"$missing\" is not whole or stands on a frame line"
  }
}

start_main "85 80 90"
open_settings
wait_box 10 SetDialog >/dev/null
shows_whole 10 "0.1秒" "10秒" "100" "単位" "1/1000秒" "[ ] 厳格なリソース残量チェック" \
  "※ このチェックをオンにすると、警告が正確になりますが、" \
  "ボーダーラインを行ったり来たりすると、二重に警告します" "[ OK ]" "[ ｷｬﾝｾﾙ ]"
keys C-PageDown
shows_whole 10 "標準 (多色)" "パステル (多色)" "標準 (単色)" "ワインレッド (単色)" "モノトーン (単色)" \
  "プログレスバー" "[左上]" "[左下]" "[右上]" "右下" "[常に手前に表示]"
keep_capture "tty-texts-settings-$3x$4"
keys Escape
wait_gone 10 SetDialog

# The hardware information: each value in its box, on a row of its own.
keys M-o
wait_text 10 "ハード情報"
keys Enter
wait_box 10 Information >/dev/null
values_whole() {
  inside Information >/dev/null || return 1
  screen_tool inside Information | python3 -c '
import sys
rows = sys.stdin.read().split("\n")
values = [r for r in rows if ("KB" in r or "MB" in r)]
sys.exit(0 if len(values) >= 2 and not any("─" in r for r in values) else 1)'
}
tty_until 10 values_whole || fail "the information window's sizes stand on frame lines: $(screen_tool inside Information)"
keep_capture "tty-texts-information-$3x$4"
keys M-F4
wait_gone 10 Information

keys M-h
wait_text 10 "このプログラムについて"
keys Down Enter
shows_whole 10 "Velmora Ver0.11" "[ Close ]" "2026  N.Hoshizora" "Private HomePage" "Private MailBox" \
  "HomePage at School" "MailBox at School"
keep_capture "tty-texts-about-$3x$4"
log "pass"
