#!/usr/bin/env bash
# The engine, the player table core and the history's core build without Qt: no Qt header, no
# header of the layers above them (ui/, the player dialogs, the history's storage), and no Qt
# library in their CMake files. The table core
# sits below the engine, so it includes nothing of the engine either; and the rules (engine/rules)
# know nothing of the table's model (engine/table) built on them.
# Usage: qt_free_layers.sh <repository root>
set -u
root=${1:?repository root}
cd "$root" || exit 2

qt='^[[:space:]]*#[[:space:]]*include[[:space:]]*[<"](Q[A-Za-z0-9_]*|Qt[A-Za-z0-9_]*/[^>"]*)[>"]'
above='^[[:space:]]*#[[:space:]]*include[[:space:]]*"(ui|assets|players)/'
engine='^[[:space:]]*#[[:space:]]*include[[:space:]]*"engine/'
tablemodel='^[[:space:]]*#[[:space:]]*include[[:space:]]*"engine/table/'
storage='^[[:space:]]*#[[:space:]]*include[[:space:]]*"history/'

found=0
report() {  # what, matches
  if [ -n "$2" ]; then
    echo "$1:"
    echo "$2"
    found=1
  fi
}

sources() { find "$@" -type f \( -name '*.h' -o -name '*.cpp' \); }

report "Qt headers in engine/ or players/core" \
  "$(sources engine players/core | xargs -r grep -nE "$qt")"
report "headers of the layers above in engine/ or players/core" \
  "$(sources engine players/core | xargs -r grep -nE "$above" | grep -v '"players/core/')"
report "headers of the table's model in engine/rules" \
  "$(sources engine/rules | xargs -r grep -nE "$tablemodel")"
report "engine headers in players/core" "$(sources players/core | xargs -r grep -nE "$engine")"
report "Qt headers in history/core" "$(sources history/core | xargs -r grep -nE "$qt")"
report "headers of the layers above in history/core" \
  "$(sources history/core | xargs -r grep -nE "$above|$storage" | grep -v '"players/core/\|"history/core/')"
report "Qt libraries in the CMake files of engine/, players/core or history/core" \
  "$(find engine players/core history/core -name CMakeLists.txt | xargs -r grep -nE 'Qt[56]?::|find_package\(Qt')"

if [ "$found" -eq 0 ]; then
  echo "engine/, players/core and history/core are free of Qt and of the layers above them, and the rules of the table's model"
fi
exit "$found"
