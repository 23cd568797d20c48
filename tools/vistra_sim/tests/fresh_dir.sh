# Sourced by the vistra-sim test scripts: a fresh working directory of the test's own, removed at
# exit. tmpfs is preferred when there is one, since every rating change is flushed to the disk.
set -euo pipefail
base=${TMPDIR:-/tmp}
if [ -d /dev/shm ] && [ -w /dev/shm ]; then base=/dev/shm; fi
work=$(mktemp -d "$base/vistra-sim-test.XXXXXX")
trap 'rm -rf "$work"' EXIT
cd "$work"
