# A --language the game cannot follow is said on stderr in every language it speaks, and the game
# ends with status 64 without opening a window or touching a table.
game=$1
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
cd "$dir" || exit 1
status=0
QT_QPA_PLATFORM=offscreen XDG_CONFIG_HOME="$dir/config" "$game" --language fr >out 2>err || status=$?
[ "$status" -eq 64 ] || { echo "exit status $status, expected 64"; cat err; exit 1; }
grep -q '^vistra: --language ждет один из языков ru, en, а не «fr»$' err || { echo "no Russian line:"; cat err; exit 1; }
grep -q '^vistra: --language takes one of the languages ru, en, not “fr”$' err || { echo "no English line:"; cat err; exit 1; }
[ ! -e Table.Vistra ] || { echo "a table was made"; exit 1; }
[ ! -s out ] || { echo "unexpected output:"; cat out; exit 1; }
