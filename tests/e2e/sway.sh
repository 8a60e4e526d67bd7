#!/usr/bin/env bash
# The program in a Wayland session: sway, headless, with waybar's tray as the StatusNotifierItem
# host (sway-session.sh, or the session script given third). sway refuses to run as root, so as
# root this runs the session as an unprivileged user of its own, created here when missing.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
velmora=$(readlink -f "${1:?usage: sway.sh VELMORA_EXECUTABLE ARTIFACTS_DIR}")
artifacts=${2:?usage: sway.sh VELMORA_EXECUTABLE ARTIFACTS_DIR}
session=${3:-sway-session.sh}
mkdir -p "$artifacts"
for tool in sway waybar grim swaymsg dbus-run-session Xwayland; do
  command -v "$tool" >/dev/null || { echo "[sway] FAIL: $tool is not installed (tools/setup)" >&2; exit 1; }
done
if [ "$(id -u)" -ne 0 ]; then
  exec dbus-run-session -- bash "$here/$session" "$velmora" "$artifacts"
fi
user=velmora-e2e
id "$user" >/dev/null 2>&1 ||
  useradd --system --user-group --no-create-home --home-dir /nonexistent --shell /usr/sbin/nologin "$user"
# The user writes its screenshots here; they are handed over to the artifacts afterwards.
staging=$(mktemp -d "${TMPDIR:-/tmp}/velmora-sway.XXXXXX")
chown "$user" "$staging"
trap 'cp "$staging"/*.png "$artifacts"/ 2>/dev/null; rm -rf "$staging"' EXIT
code=0
runuser -u "$user" -- env -u DBUS_SESSION_BUS_ADDRESS -u XDG_RUNTIME_DIR \
  dbus-run-session -- bash "$here/$session" "$velmora" "$staging" || code=$?
exit "$code"
