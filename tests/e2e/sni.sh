# Shared by the end-to-end tests of the StatusNotifierItem tray (sourced after session.sh): a
# private session bus, a real tray host on it, and what a host sees of the program's item
# (sni.py). The host on X11 is xfce4-panel with its status tray plugin.

# start_session_bus [ADDRESS]: a dbus-daemon of our own, at ADDRESS when given (a bus that
# restarts keeps its address); exports its address and sets BUS_PID.
start_session_bus() {
  local address_file=$E2E_DIR/bus-address
  local -a where=()
  [ $# -gt 0 ] && where=(--address="$1")
  : >"$address_file"
  dbus-daemon --session "${where[@]}" --nofork --nopidfile --print-address=3 3>"$address_file" \
    >"$E2E_DIR/dbus.log" 2>&1 &
  BUS_PID=$!
  E2E_HELPER_PIDS+=("$BUS_PID")
  wait_until 10 grep -q . "$address_file" || { cat "$E2E_DIR/dbus.log" >&2; fail "dbus-daemon did not start"; }
  DBUS_SESSION_BUS_ADDRESS=$(head -n1 "$address_file")
  export DBUS_SESSION_BUS_ADDRESS
  # No accessibility bus: nothing here needs it, and it would be one more process to stop.
  export NO_AT_BRIDGE=1
}

# The distribution's interpreter, which python3-dbus is installed for (an interpreter of its own
# earlier on PATH would not have it).
sni() { /usr/bin/python3 "$E2E_HERE/sni.py" "$@"; }
sni_host_ready() { sni host 2>/dev/null; }

# start_xfce_panel: one panel along the top of the screen holding only the status tray, from a
# configuration of our own (no first-start question); sets PANEL_PID.
start_xfce_panel() {
  local conf=$XDG_CONFIG_HOME/xfce4/xfconf/xfce-perchannel-xml
  mkdir -p "$conf"
  cat >"$conf/xfce4-panel.xml" <<'XML'
<?xml version="1.0" encoding="UTF-8"?>
<channel name="xfce4-panel" version="1.0">
  <property name="configver" type="int" value="2"/>
  <property name="panels" type="array">
    <value type="int" value="1"/>
    <property name="panel-1" type="empty">
      <property name="position" type="string" value="p=6;x=0;y=0"/>
      <property name="length" type="uint" value="100"/>
      <property name="position-locked" type="bool" value="true"/>
      <property name="size" type="uint" value="28"/>
      <property name="plugin-ids" type="array">
        <value type="int" value="1"/>
      </property>
    </property>
  </property>
  <property name="plugins" type="empty">
    <property name="plugin-1" type="string" value="systray"/>
  </property>
</channel>
XML
  xfce4-panel --disable-wm-check >"$E2E_DIR/xfce4-panel.log" 2>&1 &
  PANEL_PID=$!
  E2E_HELPER_PIDS+=("$PANEL_PID")
  wait_until 20 sni_host_ready || { cat "$E2E_DIR/xfce4-panel.log" >&2; fail "xfce4-panel registered no StatusNotifierItem host"; }
}

# wait_item SECONDS: sets SNI_SERVICE and SNI_PATH to the item velmora registered.
wait_item() {
  local found=""
  item_registered() { found=$(sni items "$VELMORA_PID" 2>/dev/null) && [ -n "$found" ]; }
  wait_until "$1" item_registered || fail "velmora registered no StatusNotifierItem within $1 s"
  read -r SNI_SERVICE SNI_PATH <<<"$(head -n1 <<<"$found")"
  log "item $SNI_SERVICE $SNI_PATH"
}
item_gone() { [ -z "$(sni items "$VELMORA_PID" 2>/dev/null)" ]; }

# tray_menu_text SYS GDI USER: the tray menu's items as a host reads them from the exported menu.
tray_menu_text() {
  printf '%s\n' "システムリソース残り $1%" "GDIリソース残り $2%" "USERリソース残り $3%" - \
    "ハード情報 (_H)" "Windows情報 (_W)" - "このプログラムについて (_A)" - "元の大きさに戻す (_R)" "終了 (_E)"
}

sni_tip() { sni tip "$SNI_SERVICE" "$SNI_PATH"; }
sni_menu() { sni menu "$SNI_SERVICE" "$SNI_PATH"; }
sni_call() { sni call "$SNI_SERVICE" "$SNI_PATH" "$1"; }

# start_in_tray: the program with the readings 85 80 90, its item registered, minimised to the
# tray; sets win to its main window.
start_in_tray() {
  start_main "85 80 90"
  wait_item 10
  xdotool windowminimize "$win"
  hidden() { ! is_viewable "$win"; }
  wait_until 3 hidden || fail "the window is still shown after minimising"
}

# expect_item_back WINDOW: after a restart of the tray's side, with the program in the tray and
# the readings 85 80 90: the new panel shows the icon, the item has the readings as its tip and
# exports the tray menu, and Activate brings WINDOW back.
expect_item_back() {
  local win=$1 shot=$E2E_DIR/panel.png readings="Sys:85% GDI:80% USER:90%" expected
  expected=$(tray_menu_text 85 80 90)
  icon_in_panel() { import -window root -crop "${E2E_SCREEN_W}x40+0+0" +repage "$shot" && icon_at "$shot" >/dev/null; }
  wait_until 10 icon_in_panel || fail "the new panel does not show the icon"
  cp "$shot" "$ARTIFACTS/$E2E_NAME-panel.png"
  tip_is_readings() { [ "$(sni_tip)" = "$readings" ]; }
  wait_until 5 tip_is_readings || fail "the tip is \"$(sni_tip)\", expected \"$readings\""
  menu_is_tray_menu() { [ "$(sni_menu)" = "$expected" ]; }
  wait_until 3 menu_is_tray_menu || fail "after the restart the item exports: $(sni_menu | tr '\n' ';')"
  sni_call Activate
  shown() { is_viewable "$win"; }
  wait_until 3 shown || fail "Activate after the restart did not bring the window back"
}

# icon_at IMAGE: where the program's icon is in the picture, "X Y" (icon.py); fails without it.
icon_at() { convert "$1" -depth 8 ppm:- | (cd "$E2E_HERE" && python3 icon.py); }
