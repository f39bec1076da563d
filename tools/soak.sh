#!/usr/bin/env bash
# The long soak: the monkey sends EVENTS random input events (default 1,000,000) in SCENE
# (default TruckSide), then the autoplay must finish the scene it left. Prints the events
# sent, the verdict and the peak memory. SEED picks the events (default 1).
set -euo pipefail
cd "$(dirname "$0")/.."
build="${BUILD_DIR:-build-test}"
[ -x "$build/trukko" ] || bash tools/test.sh >/dev/null
events="${EVENTS:-1000000}" scene="${SCENE:-TruckSide}" seed="${SEED:-1}"
dir="$(mktemp -d)"
trap 'rm -rf "$dir"' EXIT
status=0
/usr/bin/time -f "peak memory: %M KB, %e s" "$build/trukko" --headless --data-dir "$dir/data" \
  --log "$dir/run.log" --scene "$scene" --monkey "$events" --seed "$seed" \
  >/dev/null 2>"$dir/time" || status=$?
grep '^monkey: ' "$dir/run.log" || echo "monkey: no verdict (the game ended first)"
tail -1 "$dir/time"
echo "soak: $events events in $scene, seed $seed, exit $status"
exit "$status"
