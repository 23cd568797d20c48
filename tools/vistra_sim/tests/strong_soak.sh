# Strong opponents and the hint-following human through the tool, every invariant checked after
# every input: games of every kind and pacing, then deals played at every seating in duplicate
# mode. The same options give the same transcript again.
sim=$1
source "$(dirname "$0")/fresh_dir.sh"
options=(--check --games 6 --players mixed --human hint --pacing both --opponents strong --seed 5)
for run in a b; do
  mkdir "$run"
  (cd "$run" && "$sim" "${options[@]}" --transcript t.jsonl >summary)
done
cmp a/t.jsonl b/t.jsonl || { echo "the two transcripts differ"; exit 1; }
grep -q '^result: ok$' a/summary || { cat a/summary; exit 1; }
grep -q '^way strong: won ' a/summary || { echo "no line for the strong way"; cat a/summary; exit 1; }
mkdir d
(cd d && "$sim" --check --games 3 --players 3 --human standard --opponents strong,standard \
  --duplicate --seed 9 >summary)
grep -q '^result: ok$' d/summary || { cat d/summary; exit 1; }
grep -q '^duplicate: every deal played 3 times' d/summary || { cat d/summary; exit 1; }
# Two of three seats standard at every seating: the strong way holds one seat of each game.
grep -q '^way strong: won [0-9]* of 3 seat-games' d/summary || { cat d/summary; exit 1; }
grep -q '^way standard: won [0-9]* of 6 seat-games' d/summary || { cat d/summary; exit 1; }
