# A round that takes more inputs than allowed is a stall: reported, and the run fails.
sim=$1
source "$(dirname "$0")/fresh_dir.sh"
status=0
"$sim" --games 1 --max-inputs 2 >out 2>err || status=$?
[ "$status" -eq 1 ] || { echo "exit status $status, expected 1"; cat out err; exit 1; }
grep -q "stall at input" err || { echo "no stall reported:"; cat err; exit 1; }
grep -q "^stalls: 1$" out || { echo "the summary does not count the stall:"; cat out; exit 1; }
