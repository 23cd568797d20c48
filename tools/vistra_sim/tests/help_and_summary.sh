# --help prints the usage and touches nothing; a run's summary gives games per second and the
# elapsed time.
sim=$1
source "$(dirname "$0")/fresh_dir.sh"
mkdir play
status=0
(cd play && "$sim" --help) >out 2>err || status=$?
[ "$status" -eq 0 ] || { echo "--help: exit status $status, expected 0"; cat out err; exit 1; }
grep -q "^usage: vistra-sim " out || { echo "--help printed no usage:"; cat out; exit 1; }
grep -q -- "--pacing-changes N" out || { echo "the usage does not name every option:"; cat out; exit 1; }
[ ! -s err ] || { echo "--help wrote to stderr:"; cat err; exit 1; }
[ -z "$(ls -A play)" ] || { echo "--help left files behind:"; ls -A play; exit 1; }
(cd play && "$sim" --games 3) >out 2>err || { echo "a plain run failed"; cat out err; exit 1; }
grep -Eq "^games per second: [0-9]+\.[0-9]$" out || { echo "no games per second:"; cat out; exit 1; }
grep -Eq "^elapsed: [0-9]+\.[0-9]{2} s$" out || { echo "no elapsed time:"; cat out; exit 1; }
