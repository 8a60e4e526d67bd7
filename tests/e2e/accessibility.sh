#!/usr/bin/env bash
# What a screen reader meets, read over the accessibility bus (a private session bus with
# at-spi2-core's bus on it): the main window as a frame by its caption, with the three readings
# as progress bars named by their labels that follow the resource file and no hidden button;
# the settings dialog, opened and worked by keys alone, reporting the design's values on both
# pages (radio buttons, and the corners drawn as push buttons, pressed when chosen) and its
# focus (screenshots with the focus on the check box and on OK); the 30 % warning as an alert
# with its text and its OK focused; the tray icon over XEmbed named by its tip.
source "$(dirname "$0")/session.sh"
e2e_session "$@"

# The session bus, then the accessibility bus that the bus launcher starts and announces on it
# (and on the screen's root window).
dbus-daemon --session --nofork --nopidfile --print-address=3 3>"$E2E_DIR/bus" \
  >"$E2E_DIR/dbus.log" 2>&1 &
E2E_HELPER_PIDS+=($!)
bus_up() { grep -q . "$E2E_DIR/bus"; }
wait_until 5 bus_up || fail "the session bus did not start"
DBUS_SESSION_BUS_ADDRESS=$(head -n1 "$E2E_DIR/bus")
export DBUS_SESSION_BUS_ADDRESS
/usr/libexec/at-spi-bus-launcher --launch-immediately >"$E2E_DIR/at-spi.log" 2>&1 &
E2E_HELPER_PIDS+=($!)
a11y_bus_up() { xprop -root AT_SPI_BUS 2>/dev/null | grep -q unix; }
wait_until 5 a11y_bus_up || { cat "$E2E_DIR/at-spi.log" >&2; fail "the accessibility bus did not start"; }

A11Y="/usr/bin/python3 $E2E_HERE/a11y.py"
# read SECONDS CHECK ARG...: polls the program's tree until the check holds; logs what it read.
read_tree() {
  local seconds=$1
  shift
  log "reads: $*"
  $A11Y "$VELMORA_PID" "$seconds" "$@" || fail "the tree never showed: $*"
}

SYS=システムリソース残り： GDI=GDIリソース残り： USER=USERリソース残り：
start_main "37 48 59" QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
read_tree 10 frame "Velmora Ver0.11" "$SYS=37" "$GDI=48" "$USER=59"
echo "64 71 82" >"$E2E_DIR/resources"
read_tree 5 frame "Velmora Ver0.11" "$SYS=64" "$GDI=71" "$USER=82"
wait_until 10 tray_icon_docked || fail "the tray icon did not dock"
read_tree 5 named "Sys:64%"

# The settings dialog by its menu accelerators; the focus starts on the page tabs.
open_menu "$win" e
xdotool key e
dialog=$(wait_window 5 '^SetDialog$')
read_tree 5 dialog SetDialog "page tab:基本設定=selected" "slider:リソース残量の調査間隔=100" \
  "text:リソース残量の調査間隔=100" "check box:厳格なリソース残量チェック=unchecked" \
  "push button:OK=" "push button:ｷｬﾝｾﾙ="
read_tree 5 focused 基本設定
# The second page by the arrow key: the colour schemes, and the corners drawn as push buttons,
# the chosen one pressed; then back to the first.
xdotool key Right
read_tree 5 dialog SetDialog "page tab:表示設定=selected" "radio button:標準 (多色)=checked" "radio button:プログレスバー=unchecked" \
  "push button:右下=pressed" "push button:左上=released" "push button:常に手前に表示="
xdotool key Left
read_tree 5 dialog SetDialog "page tab:基本設定=selected"
read_tree 5 focused 基本設定
# Tab through the track bar and the edit to the check box; Space checks it.
for name in リソース残量の調査間隔 リソース残量の調査間隔 厳格なリソース残量チェック; do
  xdotool key Tab
  read_tree 5 focused "$name"
done
xdotool key space
read_tree 5 dialog SetDialog "check box:厳格なリソース残量チェック=checked"
wait_painted 5 "$(frame_of "$dialog")" "$E2E_DIR/dialog.ppm"
screenshot "$(frame_of "$dialog")" "$ARTIFACTS/settings-focus-check.png"
xdotool key Tab
read_tree 5 focused OK
wait_painted 5 "$(frame_of "$dialog")" "$E2E_DIR/dialog.ppm"
screenshot "$(frame_of "$dialog")" "$ARTIFACTS/settings-focus-ok.png"
xdotool key Return
closed() { [ -z "$(velmora_windows '^SetDialog$')" ]; }
wait_until 5 closed || fail "OK did not close the settings dialog"

# The strict check now lets the 30 % warning come as soon as the reading falls.
echo "25 80 90" >"$E2E_DIR/resources"
wait_window 5 '^Velmora:警告$' >/dev/null
read_tree 5 alert "Velmora:警告" "システムリソース残りが30%を割りました。"
log "pass"
