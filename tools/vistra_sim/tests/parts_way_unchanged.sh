# With every seat playing the Parts' way (no --opponents, a human that is no strong player), a run
# gives the transcript the tool gave before the strong player existed, byte for byte: its digest
# was taken with vistra-sim built from the tree just before. Whatever changes the Parts' play,
# their texts or their timings changes it; only a change meant to do so may take a new digest.
sim=$1
source "$(dirname "$0")/fresh_dir.sh"
"$sim" --check --games 40 --players mixed --human random --pacing both --seed 2026 \
  --transcript t.jsonl >summary
digest=$(sha256sum t.jsonl | cut -d' ' -f1)
[ "$digest" = 6867cdebbbdf742b9868483bdf208f640a444d50bc78c0f2c14cc110a70c579c ] ||
  { echo "the Parts' transcript changed: $digest"; exit 1; }
# The standard opponents named are the same play.
mkdir named
(cd named && "$sim" --check --games 40 --players mixed --human random --pacing both --seed 2026 \
  --opponents standard --transcript t.jsonl >summary)
cmp t.jsonl named/t.jsonl || { echo "--opponents standard changed the transcript"; exit 1; }
