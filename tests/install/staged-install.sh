#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright the Tasselio developers
# Installs the build as a packager does (prefix /usr, staged with DESTDIR) and
# as a user does (a private prefix, then moved elsewhere), and checks what a
# desktop reads from the result: the validators accept the desktop entry, the
# AppStream metadata and the MIME type, the manual page renders cleanly, the
# icon has every size, the program finds its installation key, and nobody's
# home folder was written.
#   staged-install.sh BUILD_DIR APP_ID ICON_SIZE...
set -euo pipefail
build=$1
id=$2
shift 2
sizes=("$@")

tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
fail() {
  echo "FAIL: $*" >&2
  exit 1
}
# Runs a command and fails on anything it says on its standard error.
quiet() {
  local err
  err=$("$@" 2>&1 >/dev/null) || fail "$* exited with $?: $err"
  [ -z "$err" ] || fail "$* warned: $err"
}

# Whoever runs the install has this home folder; it must stay empty.
export HOME="$tmp/home"
unset XDG_CONFIG_HOME XDG_DATA_HOME
mkdir "$HOME"

stage="$tmp/stage"
DESTDIR="$stage" cmake --install "$build" --prefix /usr >/dev/null
usr="$stage/usr"
share="$usr/share"

# The desktop entry, started with a puzzle file of the type installed below.
desktop="$share/applications/$id.desktop"
quiet desktop-file-validate "$desktop"
entry() { sed -n "s/^$1=//p" "$desktop"; }
[ "$(entry Exec)" = "tasselio %f" ] || fail "Exec is '$(entry Exec)'"
[ -x "$usr/bin/tasselio" ] || fail "no program in $usr/bin"
[ "$(entry Icon)" = "$id" ] || fail "Icon is '$(entry Icon)'"
mime=$(entry MimeType)
mime=${mime%;}

# The MIME database built from the package knows that type, for lower-case
# .pzl names only (the program opens no others).
XDG_DATA_DIRS="$share" quiet update-mime-database "$share/mime"
[ -f "$share/mime/$mime.xml" ] || fail "update-mime-database made no $mime"
grep -qx "[0-9]*:$mime:\*\.pzl:cs" "$share/mime/globs2" || fail "*.pzl does not map to $mime"

# AppStream metadata, naming the desktop entry.
metainfo="$share/metainfo/$id.metainfo.xml"
quiet appstreamcli validate --no-net --no-color "$metainfo"
grep -q "<launchable type=\"desktop-id\">$id.desktop</launchable>" "$metainfo" ||
  fail "the metadata launches no $id.desktop"
grep -q "<mediatype>$mime</mediatype>" "$metainfo" || fail "the metadata does not provide $mime"

# The manual page renders without a warning.
man="$share/man/man6/tasselio.6"
quiet groff -man -ww -z -Tutf8 "$man"
MANWIDTH=80 man --warnings -l "$man" 2>&1 | grep -q "^SYNOPSIS" || fail "man -l shows no synopsis"

# The icon: every size a desktop asks for, each of its size, and the SVG.
for size in "${sizes[@]}"; do
  png="$share/icons/hicolor/${size}x${size}/apps/$id.png"
  [ -f "$png" ] || fail "no $size px icon"
  read -r w h < <(od -An -tu1 -j16 -N8 "$png" |
    awk '{print $1*16777216+$2*65536+$3*256+$4, $5*16777216+$6*65536+$7*256+$8}')
  [ "$w $h" = "$size $size" ] || fail "the $size px icon is $w x $h"
done
svg="$share/icons/hicolor/scalable/apps/$id.svg"
grep -q "<svg " "$svg" || fail "no scalable icon"

# The system-wide installation key names the final sound folder, not the stage.
key="$stage/etc/xdg/Orvanti/Tasselio.conf"
grep -qx "Cartella=/usr/share/tasselio" "$key" || fail "the key names $(grep Cartella "$key")"
for f in "$build"/share/tasselio/*.wav; do
  cmp -s "$f" "$share/tasselio/$(basename "$f")" || fail "$(basename "$f") is not installed as built"
done

# A private prefix, moved as a whole: the program finds its own key from
# its folder, and that key its sound folder.
cmake --install "$build" --prefix "$tmp/opt/tasselio" >/dev/null
mv "$tmp/opt/tasselio" "$tmp/moved"
"$build/tools/writekey" --check --program "$tmp/moved/bin" ||
  fail "the moved install does not find its key from $tmp/moved/bin"

found=$(find "$HOME" -mindepth 1 | head -5)
[ -z "$found" ] || fail "the install wrote into the home folder: $found"
echo "staged install checked in $stage and $tmp/moved"
