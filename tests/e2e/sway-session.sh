#!/usr/bin/env bash
# Runs inside sway.sh's session bus, as a user sway accepts: sway headless on a 1024x768
# output, waybar with its tray along the top, and the program, which picks XWayland by itself.
# Checks: a waybar custom module on velmora --print=json --watch shows the reading and its
# change; the item is registered with waybar and its icon shown in the bar; the tip; the menu
# exported only while in the tray; Activate (waybar's left click) restores; a warning box is
# shown above the main window; sway's close request takes the close path, which writes
# gravlin.ini and takes the icon away. Screenshots (grim) go to the artifacts.
source "$(dirname "$0")/session.sh"
source "$(dirname "$0")/sni.sh"
bus=${DBUS_SESSION_BUS_ADDRESS:?run by sway.sh, inside a session bus}
e2e_init "$@"
export DBUS_SESSION_BUS_ADDRESS=$bus NO_AT_BRIDGE=1
# The program's own choice of platform is under test.
unset QT_QPA_PLATFORM

start_sway() {
  # Beside the tray, a custom module on velmora's printed readings; its style class colours it
  # (magenta while the reading is normal, cyan at the 30 % warning), so the bar shows that
  # waybar read the JSON.
  cat >"$E2E_DIR/waybar.json" <<JSON
{ "layer": "top", "position": "top", "height": 26, "modules-left": ["custom/velmora"],
  "modules-right": ["tray"], "tray": { "icon-size": 20, "spacing": 4 },
  "custom/velmora": { "return-type": "json",
    "exec": "VELMORA_RESOURCES=$E2E_DIR/bar-resources $VELMORA --print=json --watch --interval 200" } }
JSON
  cat >"$E2E_DIR/waybar.css" <<'CSS'
* { font-family: sans-serif; font-size: 13px; }
#custom-velmora { padding: 0 8px; color: #000000; }
#custom-velmora.normal { background-color: #ff00ff; }
#custom-velmora.warning { background-color: #00ffff; }
CSS
  echo "85 80 90" >"$E2E_DIR/bar-resources"
  cat >"$E2E_DIR/sway.conf" <<CONF
output HEADLESS-1 resolution ${E2E_SCREEN_W}x${E2E_SCREEN_H} position 0 0
exec sh -c 'printf "%s %s\n" "\$WAYLAND_DISPLAY" "\$DISPLAY" > $E2E_DIR/displays'
exec waybar -c $E2E_DIR/waybar.json -s $E2E_DIR/waybar.css > $E2E_DIR/waybar.log 2>&1
CONF
  WLR_BACKENDS=headless WLR_RENDERER=pixman WLR_LIBINPUT_NO_DEVICES=1 \
    sway -c "$E2E_DIR/sway.conf" >"$E2E_DIR/sway.log" 2>&1 &
  E2E_HELPER_PIDS+=($!)
  wait_until 20 test -s "$E2E_DIR/displays" || { cat "$E2E_DIR/sway.log" >&2; fail "sway did not start"; }
  read -r WAYLAND_DISPLAY DISPLAY <"$E2E_DIR/displays"
  SWAYSOCK=$(ls "$XDG_RUNTIME_DIR"/sway-ipc.*.sock)
  export WAYLAND_DISPLAY DISPLAY SWAYSOCK
  log "sway on $WAYLAND_DISPLAY, XWayland on $DISPLAY"
  wait_until 20 sni_host_ready || { cat "$E2E_DIR/waybar.log" >&2; fail "waybar registered no StatusNotifierItem host"; }
}

# sway_node TITLE_REGEX: "SHELL X Y W H FOCUSED TITLE_HEIGHT" of the visible window with that
# title: the rectangle sway draws (its side and bottom borders included; the title bar, of
# TITLE_HEIGHT, sits above it).
sway_node() {
  swaymsg -t get_tree | /usr/bin/python3 -c '
import json, re, sys
pattern = re.compile(sys.argv[1])
def walk(node):
    if node.get("name") and pattern.search(node["name"]) and node.get("visible"):
        r = node["rect"]
        print(node.get("shell"), r["x"], r["y"], r["width"], r["height"], node.get("focused"),
              node.get("deco_rect", {}).get("height", 0))
        sys.exit(0)
    for child in node.get("nodes", []) + node.get("floating_nodes", []):
        walk(child)
walk(json.load(sys.stdin))
sys.exit(1)' "$1"
}
# Top-level windows by title in sway's stacking order of floating windows, bottom first.
sway_floating_order() {
  swaymsg -t get_tree | /usr/bin/python3 -c '
import json, sys
def walk(node):
    if node.get("type") == "workspace":
        for child in node.get("floating_nodes", []):
            print(child.get("name"))
    for child in node.get("nodes", []):
        walk(child)
walk(json.load(sys.stdin))'
}
window_shown() { sway_node "$1" >/dev/null; }
main_shown() { window_shown '^Velmora Ver0\.11$'; }
main_hidden() { ! main_shown; }
shot() { grim "$ARTIFACTS/$1"; }

start_sway

# waybar's custom module on `velmora --print=json --watch`: its class, then its change.
module_shot=$E2E_DIR/module.ppm
# module_is COLOUR: the bar holds a block of the module's background in that colour.
module_is() {
  grim -t ppm -g "0,0 ${E2E_SCREEN_W}x26" "$module_shot" && (cd "$E2E_HERE" && python3 -c '
import sys
from bars import near, read_ppm
width, height, pixels = read_ppm(open(sys.argv[1], "rb").read())
rgb = tuple(int(sys.argv[2][i:i + 2], 16) for i in (0, 2, 4))
count = sum(near(tuple(pixels[i:i + 3]), rgb) for i in range(0, len(pixels), 3))
sys.exit(0 if count >= 100 else 1)' "$module_shot" "$1")
}
wait_until 10 module_is ff00ff || { cat "$E2E_DIR/waybar.log" >&2; fail "waybar shows no velmora module with the class normal"; }
grim -g "0,0 ${E2E_SCREEN_W}x26" "$ARTIFACTS/sway-waybar-module.png"
echo "25 80 90" >"$E2E_DIR/bar-resources.new" && mv "$E2E_DIR/bar-resources.new" "$E2E_DIR/bar-resources"
wait_until 10 module_is 00ffff || fail "waybar's velmora module did not turn to the class warning at 25 %"
grim -g "0,0 ${E2E_SCREEN_W}x26" "$ARTIFACTS/sway-waybar-module-warning.png"
log "waybar's custom module follows velmora --print=json --watch"

printf '[Condition]\nSerch=1\n' >"$RUN_DIR/gravlin.ini"
echo "85 80 90" >"$E2E_DIR/resources"
# "/m": the program shows its window for a second, then goes to the tray, as sway offers no
# minimise.
start_velmora VELMORA_RESOURCES="$E2E_DIR/resources" -- /m
# The bottom-right corner: sway's rectangle holds the window with its side and bottom borders
# (the title bar sits above it), so its right and bottom edges are the frame's.
in_corner() {
  read -r shell x y w h _ < <(sway_node '^Velmora Ver0\.11$') &&
    [ $((x + w)) -eq "$E2E_SCREEN_W" ] && [ $((y + h)) -eq "$E2E_SCREEN_H" ]
}
# The window stands for a second only: on a loaded machine it may be gone before a poll sees
# it. Its place and kind are checked for certain when Activate brings it back below.
if wait_until 10 main_shown && in_corner; then
  log "main window ($shell) at ${w}x${h}+${x}+${y}"
  shot sway-main-window.png
else
  log "the window went to the tray before it was seen in its corner; checked after Activate"
fi
wait_item 10
wait_until 5 main_hidden || fail "the window is still shown 5 s after a start with /m"

readings="Sys:85% GDI:80% USER:90%"
tip_is_readings() { [ "$(sni_tip)" = "$readings" ]; }
wait_until 5 tip_is_readings || fail "the tip is \"$(sni_tip)\", expected \"$readings\""
in_tray_menu() { [[ $'\n'"$(sni_menu)"$'\n' == *$'\n'"元の大きさに戻す (_R)"$'\n'* ]]; }
wait_until 3 in_tray_menu || fail "in the tray the item exports: $(sni_menu | tr '\n' ';')"

# waybar's bar is the strip along the top; the icon is in it once waybar drew it.
bar_shot=$E2E_DIR/bar.png
icon_in_bar() { grim -g "0,0 ${E2E_SCREEN_W}x40" "$bar_shot" && icon_at "$bar_shot" >/dev/null; }
wait_until 10 icon_in_bar || fail "waybar's tray does not show the icon"
shot sway-tray.png
read -r icon_x icon_y < <(icon_at "$bar_shot")
log "icon at $icon_x,$icon_y"

# A left click on the icon: what waybar does on one, calling Activate. (Headless sway has no
# pointer to click with: its seat has no input devices, so waybar would never see the click.)
sni_call Activate
wait_until 5 main_shown || fail "Activate did not bring the window back"
wait_until 3 in_corner || fail "the main window came back at ${w}x${h}+${x}+${y}, not in its corner"
log "main window ($shell) at ${w}x${h}+${x}+${y}"
[ "$shell" = xwayland ] || fail "the main window is a $shell window, not an XWayland one"
[ -f "$ARTIFACTS/sway-main-window.png" ] || shot sway-main-window.png
menu_empty() { [ -z "$(sni_menu)" ]; }
wait_until 3 menu_empty || fail "the item still exports the tray menu with the window shown"

# The 30 % warning: the box comes up above the main window.
echo "25 80 90" >"$E2E_DIR/resources"
warning_shown() { window_shown '^Velmora:警告$'; }
wait_until 5 warning_shown || fail "no warning box within 5 s of the reading at 25 %"
above() { sway_floating_order | grep -E '^(Velmora Ver0\.11|Velmora:警告)$' | tail -n1 | grep -qx 'Velmora:警告'; }
wait_until 3 above || fail "the warning box is not above the main window: $(sway_floating_order | tr '\n' ';')"
read -r _ bx by bw bh _ < <(sway_node '^Velmora:警告$')
log "warning box at ${bw}x${bh}+${bx}+${by}"
# The picture once the box has painted: two grabs in a row the same.
wait_still 10 "$E2E_DIR/box.ppm" grim -t ppm -g "$bx,$by ${bw}x$bh"
shot sway-warning.png
# Closing the box (sway asks it to close); the 50 % notice of the same reading follows, and is
# closed the same way.
close_box() {
  BOX_TITLE=$1
  wait_until 5 window_shown "$BOX_TITLE" || fail "no box /$BOX_TITLE/ within 5 s"
  swaymsg -q "[title=\"$BOX_TITLE\"] kill"
  box_gone() { ! window_shown "$BOX_TITLE"; }
  wait_until 3 box_gone || fail "the box /$BOX_TITLE/ did not close when sway asked it to"
}
close_box '^Velmora:警告$'
close_box '^Velmora:情報$'
echo "85 80 90" >"$E2E_DIR/resources"

# sway's close request on the main window: the close path.
pid=$VELMORA_PID
swaymsg -q '[title="^Velmora Ver0\.11$"] kill'
wait_velmora_exit 5
[ "$VELMORA_EXIT" -eq 0 ] || fail "velmora exited with $VELMORA_EXIT after sway's close request"
grep -q '^Serch=1' "$RUN_DIR/gravlin.ini" && grep -q '^Time=100' "$RUN_DIR/gravlin.ini" ||
  fail "the close path did not write gravlin.ini: $(tr '\n' ' ' <"$RUN_DIR/gravlin.ini")"
VELMORA_PID=$pid
wait_until 5 item_gone || fail "the item is still registered after the program ended"
VELMORA_PID=""
icon_gone() { grim -g "0,0 ${E2E_SCREEN_W}x40" "$bar_shot" && ! icon_at "$bar_shot" >/dev/null; }
wait_until 5 icon_gone || fail "waybar's tray still shows the icon after the program ended"

# The top-left corner is the work area's: the window's title bar starts below waybar's strip,
# which XWayland does not report and sway does.
printf '[Indication]\nAlign=0\n' >"$RUN_DIR/gravlin.ini"
start_velmora VELMORA_RESOURCES="$E2E_DIR/resources"
below_bar() {
  read -r _ x y w h _ deco < <(sway_node '^Velmora Ver0\.11$') && [ "$x" -eq 0 ] &&
    [ $((y - deco)) -eq 26 ]
}
wait_until 30 below_bar ||
  fail "the top-left window's title bar is at ${x-?},$((${y-0} - ${deco-0})), not below the bar at 0,26"
log "top-left window at ${w}x${h}+${x}+${y}, its title bar from y=$((y - deco))"
shot sway-top-left.png
log "pass"
