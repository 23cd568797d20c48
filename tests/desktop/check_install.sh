#!/usr/bin/env bash
# Installs the build into a prefix whose name needs quoting, checks the installed tree, and runs
# the launcher (over a stand-in for the game) the ways a desktop session starts it.
# usage: check_install.sh BUILD_DIR PREFIX APP_ID BINDIR DOCDIR ICON_SIZES...
# (BINDIR and DOCDIR relative to the prefix, as the install rules have them)
set -euo pipefail

build=$1 prefix=$2 app_id=$3 bindir=$4 docdir=$5
shift 5
sizes=("$@")
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

rm -rf -- "$prefix"
mkdir -p -- "$(dirname -- "$prefix")"
cmake --install "$build" --prefix "$prefix" > "$prefix.log" 2>&1 || { cat "$prefix.log"; exit 1; }

bin=$prefix/$bindir
doc=$prefix/$docdir
man=$prefix/share/man/man6/vistra.6.gz
launch_man=$prefix/share/man/man6/vistra-launch.6.gz
changelog=$doc/changelog.gz
desktop=$prefix/share/applications/$app_id.desktop
for f in "$bin/vistra-launch" "$desktop" "$prefix/share/metainfo/$app_id.metainfo.xml" \
         "$prefix/share/icons/hicolor/scalable/apps/$app_id.svg" "$man" "$launch_man" \
         "$changelog" "$doc/copyright" "$doc/LICENSE"; do
  [ -f "$f" ] || fail "missing $f"
done
[ -x "$bin/vistra-launch" ] || fail "the launcher is not executable"
[ -x "$bin/vistra" ] || fail "missing $bin/vistra"

# A gzip file with no name or time stamp in its header (byte 3 flags, 4..7 the time).
check_gzip() {
  gzip -t -- "$1" || fail "$1 is not a sound gzip file"
  [ "$(od -An -tu1 -j3 -N5 "$1" | tr -s ' ')" = " 0 0 0 0 0" ] ||
    fail "$1 keeps a file name or a time stamp"
}

# The manual page: a page of section 6 with the sections a reader looks for; the launcher's own
# page points to it.
if [ -f "$launch_man" ]; then
  check_gzip "$launch_man"
  [ "$(gzip -dc -- "$launch_man")" = ".so man6/vistra.6" ] || fail "$launch_man does not point to vistra(6)"
fi
# The changelog, in Debian's format, its latest entry the version installed.
if [ -f "$changelog" ]; then
  check_gzip "$changelog"
  gzip -dc -- "$changelog" | head -1 | grep -Eq '^vistra \([0-9.]+\) [a-z]+; urgency=[a-z]+$' ||
    fail "$changelog does not begin with an entry"
  gzip -dc -- "$changelog" | grep -Eq '^ -- .+ <.+@.+>  [A-Z][a-z]{2}, [0-9]{2} [A-Z][a-z]{2} [0-9]{4} ' ||
    fail "$changelog has no signed entry"
fi
if [ -f "$man" ]; then
  check_gzip "$man"
  page=$(gzip -dc -- "$man")
  grep -q '^\.TH VISTRA 6 ' <<<"$page" || fail "$man is not vistra(6)"
  for section in NAME SYNOPSIS DESCRIPTION FILES; do
    grep -qx "\.SH $section" <<<"$page" || fail "$man has no $section"
  done
  grep -q 'Table\.Vistra' <<<"$page" || fail "$man does not name Table.Vistra"
  grep -q 'vistra-launch' <<<"$page" || fail "$man does not name the launcher"
fi

# The copyright file in Debian's machine-readable format: its header, and a licence paragraph
# for every licence a Files block names.
if [ -f "$doc/copyright" ]; then
  head -1 "$doc/copyright" |
    grep -qx 'Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/' ||
    fail "copyright lacks the format line"
  grep -qx 'Upstream-Name: Vistra' "$doc/copyright" || fail "copyright lacks Upstream-Name"
  grep -qx 'Files: \*' "$doc/copyright" || fail "copyright has no Files block for the tree"
  while read -r licence; do
    [ "$(grep -cx "License: $licence" "$doc/copyright")" -ge 2 ] ||
      fail "copyright names $licence without its licence paragraph"
  done < <(awk '/^Files:/ {f = 1} /^License:/ && f {print $2; f = 0}' "$doc/copyright" | sort -u)
fi
for id in GPL-3.0-or-later CC-BY-SA-4.0; do
  grep -q "SPDX-License-Identifier: $id" "$doc/LICENSE" 2>/dev/null || fail "LICENSE lacks $id"
done

# Each PNG has the size its folder names (width and height are bytes 16..23 of the header).
for side in "${sizes[@]}"; do
  png=$prefix/share/icons/hicolor/${side}x${side}/apps/$app_id.png
  if [ ! -f "$png" ]; then fail "missing $png"; continue; fi
  read -r w h < <(od -An -tu1 -j16 -N8 "$png" |
    awk '{print $1*16777216+$2*65536+$3*256+$4, $5*16777216+$6*65536+$7*256+$8}')
  [ "$w" = "$side" ] && [ "$h" = "$side" ] || fail "$png is ${w}x${h}"
done

grep -qx 'Categories=Game;CardGame;' "$desktop" || fail "categories"
grep -q '^Comment=' "$desktop" || fail "no English comment"
grep -q '^Comment\[ru\]=' "$desktop" || fail "no Russian comment"
grep -qx "Icon=$app_id" "$desktop" || fail "icon name"

# The Exec line, read back the way a desktop reads it (the value's escapes, then the quoting,
# which follows the shell's double-quote rules), names the installed launcher.
exec_line=$(sed -n '/^\[Desktop Entry\]/,/^\[/ s/^Exec=//p' "$desktop")
exec_line=${exec_line//\\\\/\\}
eval "set -- $exec_line"
[ $# = 1 ] && [ "$1" = "$bin/vistra-launch" ] || fail "Exec names '$*', not $bin/vistra-launch"
# The action "Play with the keyboard" runs the same launcher with --keyboard.
grep -qx 'Actions=keyboard;' "$desktop" || fail "no keyboard action"
action_line=$(sed -n '/^\[Desktop Action keyboard\]/,$ s/^Exec=//p' "$desktop")
action_line=${action_line//\\\\/\\}
eval "set -- $action_line"
[ $# = 2 ] && [ "$1" = "$bin/vistra-launch" ] && [ "$2" = --keyboard ] ||
  fail "the keyboard action runs '$*', not $bin/vistra-launch --keyboard"

# A stand-in for the game tells where it was started and with what.
cat > "$bin/vistra" <<'STUB'
#!/bin/sh
pwd > "$VISTRA_STUB_OUT"
echo "$#" >> "$VISTRA_STUB_OUT"
for arg in "$@"; do echo "$arg" >> "$VISTRA_STUB_OUT"; done
STUB
chmod +x "$bin/vistra"

home="$prefix.home/it's a \$HOME"
rm -rf -- "$prefix.home"
mkdir -p -- "$home"
out=$prefix.out
launch() { env -i PATH=/usr/bin:/bin HOME="$home" VISTRA_STUB_OUT="$out" "$@" "$bin/vistra-launch"; }
expect_start() {  # folder, label
  local got mode
  got=$(sed -n 1p "$out" 2>/dev/null || true)
  [ "$got" = "$1" ] || fail "$2: started in '$got', not '$1'"
  [ "$(sed -n 2p "$out" 2>/dev/null)" = 0 ] || fail "$2: the game got arguments"
  mode=$(stat -c %a -- "$1" 2>/dev/null || true)
  [ "$mode" = 700 ] || fail "$2: folder mode $mode"
  rm -f -- "$out"
}

launch || fail "launcher failed with XDG_DATA_HOME unset"
expect_start "$home/.local/share/vistra" "XDG_DATA_HOME unset"
launch || fail "launcher failed on its existing folder"
expect_start "$home/.local/share/vistra" "existing folder"
data="$prefix.home/data \"dir\" \`x\` \$(false)"
launch XDG_DATA_HOME="$data" || fail "launcher failed with XDG_DATA_HOME set"
expect_start "$data/vistra" "XDG_DATA_HOME set"
(cd "$prefix.home" && launch XDG_DATA_HOME=relative/data) || fail "launcher failed with a relative XDG_DATA_HOME"
expect_start "$home/.local/share/vistra" "relative XDG_DATA_HOME"
[ ! -e "$prefix.home/relative" ] || fail "a relative XDG_DATA_HOME was used"
launch XDG_DATA_HOME= || fail "launcher failed with an empty XDG_DATA_HOME"
expect_start "$home/.local/share/vistra" "empty XDG_DATA_HOME"

# What the launcher is given goes on to the game.
env -i PATH=/usr/bin:/bin HOME="$home" VISTRA_STUB_OUT="$out" "$bin/vistra-launch" --keyboard ||
  fail "launcher failed with --keyboard"
[ "$(sed -n 2,3p "$out" 2>/dev/null | tr '\n' ' ')" = "1 --keyboard " ] ||
  fail "the game did not get --keyboard from the launcher"
rm -f -- "$out"

# A file where the folder should be: the launcher fails and the game does not start.
touch -- "$prefix.home/blocked"
if launch XDG_DATA_HOME="$prefix.home/blocked" 2>/dev/null; then fail "the launcher ignored a failed mkdir"; fi
[ ! -e "$out" ] || fail "the game started without its folder"

rm -rf -- "$prefix.home" "$out"
if [ $failures -ne 0 ]; then
  echo "$failures check(s) failed; the tree stays in $prefix"
  exit 1
fi
echo "installed tree and launcher: all checks passed"
