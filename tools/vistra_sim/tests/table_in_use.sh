# While another process holds the table, the tool says so in one line, exits 2 and leaves the
# file exactly as it was.
sim=$1
source "$(dirname "$0")/fresh_dir.sh"
"$sim" --games 3 >/dev/null
cp Table.Vistra before
status=0
flock --nonblock Table.Vistra "$sim" --games 3 --transcript t.jsonl >out 2>err || status=$?
[ "$status" -eq 2 ] || { echo "exit status $status, expected 2"; cat err; exit 1; }
cmp Table.Vistra before || { echo "the table was changed"; exit 1; }
[ "$(wc -l <err)" -eq 1 ] || { echo "expected one line on stderr:"; cat err; exit 1; }
grep -q "занят другой запущенной копией" err || { echo "stderr does not say the table is in use:"; cat err; exit 1; }
[ ! -e t.jsonl ] || { echo "a transcript was written"; exit 1; }
[ ! -s out ] || { echo "unexpected output:"; cat out; exit 1; }
