# A table that can be neither opened nor created (a directory stands in its place): one line on
# stderr, exit status 2, and the directory untouched.
sim=$1
source "$(dirname "$0")/fresh_dir.sh"
mkdir Table.Vistra
touch Table.Vistra/keep
status=0
"$sim" --games 1 >out 2>err || status=$?
[ "$status" -eq 2 ] || { echo "exit status $status, expected 2"; cat err; exit 1; }
[ "$(wc -l <err)" -eq 1 ] || { echo "expected one line on stderr:"; cat err; exit 1; }
[ -d Table.Vistra ] && [ "$(ls -A Table.Vistra)" = keep ] || { echo "the directory was changed"; exit 1; }
