# The same options give a byte-identical transcript, which begins and ends with the table.
sim=$1
source "$(dirname "$0")/fresh_dir.sh"
options=(--check --games 30 --players mixed --human random --pacing both --seed 77)
for run in a b; do
  mkdir "$run"
  (cd "$run" && "$sim" "${options[@]}" --transcript t.jsonl >summary)
done
cmp a/t.jsonl b/t.jsonl || { echo "the two transcripts differ"; exit 1; }
head -n 1 a/t.jsonl | grep -q '^{"ev":"table","records":\[\["Egor",0\],\["Vadim",0\],\["Nina",0\],\["Bot",0\]\]}$' ||
  { echo "first line is not the fresh table:"; head -n 1 a/t.jsonl; exit 1; }
tail -n 1 a/t.jsonl | grep -q '^{"ev":"table","records":\[\["Egor",-\?[0-9]*\],\["Vadim",' ||
  { echo "last line is not the table:"; tail -n 1 a/t.jsonl; exit 1; }
# The table event at the end shows the scores as they stand in the file on disk
# (bytes 12..15 of each 17-byte record, least significant first).
scores=$(tail -n 1 a/t.jsonl | grep -o ',-\?[0-9]*\]' | tr -d ',]' | tr '\n' ' ')
disk=""
records=$(( $(stat -c %s a/Table.Vistra) / 17 ))
for ((i = 0; i < records; i++)); do
  disk+="$(od -An -t d4 -j $((17 * i + 12)) -N 4 a/Table.Vistra | tr -d ' ') "
done
[ "$scores" = "$disk" ] || { echo "table event scores '$scores' differ from the file's '$disk'"; exit 1; }
[ "$(grep -c '"ev":"state"' a/t.jsonl)" -eq "$(grep -c '"ev":"input"' a/t.jsonl)" ] ||
  { echo "not one state line per input"; exit 1; }
# Another seed plays other games.
mkdir c
(cd c && "$sim" --check --games 30 --players mixed --human random --pacing both --seed 78 --transcript t.jsonl >summary)
! cmp -s a/t.jsonl c/t.jsonl || { echo "another seed gave the same transcript"; exit 1; }
