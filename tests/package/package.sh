#!/usr/bin/env bash
# The Debian package: built with CPack, it names the Qt runtime and the IPA fonts among its
# dependencies (all of them packages this machine knows), installs with dpkg into an empty
# root, puts every file where the freedesktop conventions look for it, and removes cleanly.
# The installed root is left in OUT/root for the end-to-end test of the installed program.
set -euo pipefail
build=$1
out=$2
source=$(cd "$(dirname "$0")/../.." && pwd)
fail() {
  echo "FAIL: $*" >&2
  exit 1
}

rm -rf "$out"
mkdir -p "$out"
cpack --config "$build/CPackConfig.cmake" -B "$out" >"$out/cpack.log" 2>&1 ||
  fail "cpack failed: $(cat "$out/cpack.log")"
deb=$(find "$out" -maxdepth 1 -name 'velmora_*.deb')
[ -n "$deb" ] || fail "no velmora_*.deb in $out"
echo "package: $deb"

depends=$(dpkg-deb -f "$deb" Depends)
echo "Depends: $depends"
for needed in libqt6widgets6 libqt6gui6 fonts-ipafont-gothic fonts-ipafont-mincho; do
  grep -qE "(^|, )$needed( |,|$)" <<<"$depends" || fail "Depends lacks $needed"
done
# An executable with packed relocations runs only on a C library that knows them.
if readelf -V "$build/src/app/velmora" | grep -q GLIBC_ABI_DT_RELR; then
  grep -qE "(^|, )libc6 \(>= 2\.36\)" <<<"$depends" || fail "Depends lacks libc6 (>= 2.36) for packed relocations"
fi
# Each dependency must be a package Debian has: the ones CI installs are installed here.
for name in $(tr ',' '\n' <<<"$depends" | sed -E 's/\(.*\)//; s/\|.*//; s/ //g'); do
  dpkg-query -W -f='${Status}' "$name" 2>/dev/null | grep -q "install ok installed" ||
    fail "dependency $name is not an installed package"
done

root=$out/root
mkdir -p "$root/var/lib/dpkg/info" "$root/var/lib/dpkg/updates"
: >"$root/var/lib/dpkg/status"
# A machine that leaves out manual pages and docs (path-exclude in dpkg.cfg.d, as container
# images do) would install less than a user's machine; include everything here.
force=(--force-depends --path-include='/*')
[ "$(id -u)" -eq 0 ] || force+=(--force-not-root --force-bad-path)
dpkg --root="$root" --log=/dev/null "${force[@]}" -i "$deb" >"$out/dpkg.log" 2>&1 ||
  fail "dpkg -i failed: $(cat "$out/dpkg.log")"
dpkg --root="$root" -s velmora | grep -q '^Status: install ok installed$' ||
  fail "velmora is not installed in $root"

expect_file() { [ -f "$root/$1" ] || fail "not installed: /$1"; }
expect_file usr/bin/velmora
[ -x "$root/usr/bin/velmora" ] || fail "/usr/bin/velmora is not executable"
[ "$("$root/usr/bin/velmora" --version)" = "velmora 0.11" ] || fail "the installed velmora does not answer --version"

# The Qt desktop is found from the installed velmora: with no display it says so.
expect_file usr/libexec/velmora/velmora-qt
answer=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$root/usr/bin/velmora" </dev/null 2>&1 >/dev/null) || true
grep -q 'no display found' <<<"$answer" || fail "the installed velmora runs no Qt desktop: $answer"

# The terminal desktop, where the build has one, is found from the installed velmora: with no
# terminal to draw in it says that it needs one.
if [ -x "$build/src/app/velmora-terminal" ]; then
  expect_file usr/libexec/velmora/velmora-terminal
  answer=$("$root/usr/bin/velmora" --terminal </dev/null 2>&1 >/dev/null) || true
  grep -q 'needs a terminal' <<<"$answer" || fail "the installed velmora runs no terminal desktop: $answer"
fi

expect_file usr/share/applications/velmora.desktop
problems=$(desktop-file-validate "$root/usr/share/applications/velmora.desktop" 2>&1) || true
[ -z "$problems" ] || fail "the installed desktop entry: $problems"
icon=$(sed -n 's/^Icon=//p' "$root/usr/share/applications/velmora.desktop")
for size in 32 128; do
  png=usr/share/icons/hicolor/${size}x${size}/apps/$icon.png
  expect_file "$png"
  [ "$(identify -format '%wx%h' "$root/$png")" = "${size}x${size}" ] ||
    fail "/$png is $(identify -format '%wx%h' "$root/$png"), not ${size}x${size}"
done

# The software centres' metadata passes appstreamcli beside the installed desktop entry it
# names, with the program's version, the licence of LICENSE and the pictures in docs/.
metainfo=usr/share/metainfo/org.example.velmora.metainfo.xml
expect_file "$metainfo"
problems=$(appstreamcli validate-tree --no-net "$root" 2>&1) ||
  fail "appstreamcli validate-tree: $problems"
grep -qF "<release version=\"$("$root/usr/bin/velmora" --version | cut -d' ' -f2)\"" "$root/$metainfo" ||
  fail "/$metainfo has no release of this version"
grep -qF "<project_license>$(head -1 "$source/LICENSE" | cut -d' ' -f1)</project_license>" "$root/$metainfo" ||
  fail "/$metainfo does not name the licence of LICENSE ($(head -1 "$source/LICENSE"))"
for picture in $(sed -n 's|.*<image>.*/docs/\([^<]*\)</image>.*|\1|p' "$root/$metainfo"); do
  [ -f "$source/docs/$picture" ] || fail "/$metainfo shows $picture, which docs/ lacks"
done
grep -q '<image>' "$root/$metainfo" || fail "/$metainfo has no screenshot"

expect_file usr/share/man/man1/velmora.1.gz
page=$(env -i PATH="$PATH" LANG=C.UTF-8 man -l "$root/usr/share/man/man1/velmora.1.gz" 2>&1) ||
  fail "the installed manual page does not render"
grep -q 'VELMORA_RESOURCES' <<<"$page" || fail "the installed manual page lacks its text"

autostart=usr/share/doc/velmora/examples/velmora-autostart.desktop
expect_file "$autostart"
[ "$(sed -n 's/^Exec=//p' "$root/$autostart")" = "velmora /m" ] || fail "the autostart example does not start velmora /m"

# The maintainer as Debian's policy has it, and the licence in Debian's copyright format.
[[ "$(dpkg-deb -f "$deb" Maintainer)" =~ ^[^\<]+\ \<[^@\>]+@[^@\>]+\>$ ]] ||
  fail "Maintainer is not 'Name <address>': $(dpkg-deb -f "$deb" Maintainer)"
copyright=usr/share/doc/velmora/copyright
expect_file "$copyright"
head -1 "$root/$copyright" | grep -q '^Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/$' ||
  fail "/$copyright is not in Debian's copyright format"
grep -q '^Copyright: 2026 Velmora developers$' "$root/$copyright" || fail "/$copyright lacks the holder"
grep -q '^License: Expat$' "$root/$copyright" || fail "/$copyright does not name the licence"
grep -q '^ THE SOFTWARE IS PROVIDED "AS IS"' "$root/$copyright" || fail "/$copyright lacks the licence text"
awk 'NR > 4 && /^$/ { exit 1 }' "$root/$copyright" || fail "/$copyright has a blank line inside its paragraph"

# Removing leaves nothing of the package behind.
cp -a "$root" "$out/removed"
dpkg --root="$out/removed" --log=/dev/null "${force[@]}" -r velmora >>"$out/dpkg.log" 2>&1 ||
  fail "dpkg -r failed: $(cat "$out/dpkg.log")"
left=$(cd "$out/removed" && find . -path ./var -prune -o -type f -print)
[ -z "$left" ] || fail "left after removal: $left"
rm -rf "$out/removed"
echo pass
