#!/usr/bin/env bash
# Runs the built application against fake boxes on a loopback-only LAN of
# its own, on its own Xvfb, and leaves screenshots of its window in the shot
# folder (default build/screenshots/operator).
#
#   tests/support/operator-run.sh full
#   tests/support/operator-run.sh slow <x> <y>     (x, y: where the slow box's row is)
#   tests/support/operator-run.sh odd [RepeatPrompt|TaglessAnswers|NotifyStream|LoneCrBanner|InitedFirst]
set -euo pipefail
root="$(cd "$(dirname "$(readlink -f "$0")")/../.." && pwd)"
build="${BUILD:-$root/build}"
shots="${SHOTS:-$build/screenshots/operator}"
addresses=(--address 198.51.100.9 --address 198.51.100.10)
for i in $(seq 100 163); do
    addresses+=(--address "198.51.100.$i")
done
exec "$root/tests/isolated" --fresh-home --xvfb "${addresses[@]}" -- \
    "$build/tests/support/operatorrun" "$build/kelmara" "$shots" "$@"
