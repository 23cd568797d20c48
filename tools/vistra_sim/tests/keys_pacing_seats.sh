# The keyboard's moves, pacing changed between inputs and opponents in any box: every game is
# played to its end with every invariant checked, the transcript shows each of those paths, and
# the same options give the same transcript again.
sim=$1
source "$(dirname "$0")/fresh_dir.sh"
options=(--check --games 120 --players 2 --human keys --pacing-changes 5 --seats random --seed 5)
for run in a b; do
  mkdir "$run"
  (cd "$run" && "$sim" "${options[@]}" --transcript t.jsonl >summary) ||
    { echo "run $run failed"; cat "$run/summary"; exit 1; }
done
cmp a/t.jsonl b/t.jsonl || { echo "the two transcripts differ"; exit 1; }
t=a/t.jsonl
grep -q '^result: ok$' a/summary || { echo "the run did not end well:"; cat a/summary; exit 1; }
for move in play draw pass deal clear step; do
  grep -q "\"kind\":\"move\",\"move\":\"$move\"" "$t" || { echo "no keyboard move $move"; exit 1; }
done
grep -q '"kind":"click"' "$t" && { echo "--human keys clicked"; exit 1; }
grep -q '"input","kind":"pacing"' "$t" || { echo "no pacing change told to the engine"; exit 1; }
grep -q '"ev":"pacing","automatic":false,"manual":false' "$t" ||
  { echo "no pacing change with both boxes off"; exit 1; }
grep -Eq '"ev":"pacing","automatic":true,"manual":(true|false),"delay":(5[0-9][0-9]|[1-4][0-9]{3}|5000)\}' "$t" ||
  { echo "no automatic pacing at a delay of its own"; exit 1; }
# Two seats: one opponent, and it is not always in the first box.
grep -q '"kind":"newgame","boxes":\[3,[0-2],3\]' "$t" || grep -q '"kind":"newgame","boxes":\[3,3,[0-2]\]' "$t" ||
  { echo "the opponent always sits in the first box"; exit 1; }
