#!/usr/bin/env bash
# The set-up leaves nothing to start on its own: no service or socket of the packages that
# tools/setup --tests installs is enabled, for the system or for the users' logins. systemctl
# reads the links also where systemd does not run (a container); without it, the links are read
# here.
set -euo pipefail
setup=$1

# enabled SCOPE UNIT: true when the unit is enabled.
enabled() {
  if command -v systemctl >/dev/null; then
    [[ "$(systemctl "$1" is-enabled "$2" 2>/dev/null || true)" == enabled* ]]
  else
    local dir=/etc/systemd/system
    [ "$1" = --global ] && dir=/etc/systemd/user
    [ -n "$(find "$dir" -path '*.wants/*' -name "$2" 2>/dev/null)" ]
  fi
}

found=()
for package in $(bash "$setup" --list --tests); do
  dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" || continue
  while read -r file; do
    scope=--system
    [[ "$file" == */systemd/user/* ]] && scope=--global
    unit=$(basename "$file")
    enabled "$scope" "$unit" && found+=("$unit of $package (${scope#--})")
  done < <(dpkg-query -L "$package" | grep -E '/systemd/(system|user)/[^/]+\.(service|socket)$' || true)
done
if ((${#found[@]})); then
  printf 'FAIL: enabled after the set-up: %s\n' "${found[@]}" >&2
  exit 1
fi
echo pass
