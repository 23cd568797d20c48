# 2000 games of every kind with every invariant checked after every input.
sim=$1
source "$(dirname "$0")/fresh_dir.sh"
"$sim" --check --games 2000 --players mixed --human random --pacing both
