#!/usr/bin/env bash
# The long soak, spread evenly over every scene: in each scene the monkey sends EVENTS random
# input events (default 1,000,000 a scene) with --monkey-stay, so none of them leave the
# scene, in runs of RUN events (default 50,000), each with its own seed (SEED, SEED+1, ...;
# default 1); after each run the autoplay must finish the scene and the monkey's verdicts
# must hold. JOBS runs go at once (default 6). SCENES names the scenes (default: all nine).
# STAY=0 lets the monkey leave its scene (no --monkey-stay).
# Prints, per scene, the events sent, the runs, the failures and the time; each failure with
# its verdict and the command that repeats it; the logs of failed runs are kept in
# BUILD_DIR/soak-failures. Exits 1 when a run failed.
#   BUILD_DIR=build-asan EVENTS=1000000 JOBS=6 bash tools/soak.sh
set -euo pipefail
cd "$(dirname "$0")/.."
build="${BUILD_DIR:-build-test}"
[ -x "$build/trukko" ] || bash tools/test.sh >/dev/null
events="${EVENTS:-1000000}" run="${RUN:-50000}" seed="${SEED:-1}" jobs="${JOBS:-6}"
stay=--monkey-stay
[ "${STAY:-1}" = 0 ] && stay=""
scenes="${SCENES:-${SCENE:-Main TruckSide Engine TruckInterior Paint Decor Final Garage ExampleStation}}"
if [ "$run" -gt "$events" ]; then run="$events"; fi
runs=$(((events + run - 1) / run))
dir="$(mktemp -d)"
trap 'rm -rf "$dir"' EXIT

# One run: its scene and seed; writes SCENE.SEED.result (events sent, exit code, seconds,
# the monkey's last line).
one() {
  local scene="$1" s="$2" out="$dir/$1.$2" start end status=0
  start=$(date +%s.%N)
  "$build/trukko" --headless --data-dir "$out.data" --log "$out.log" --scene "$scene" \
    --monkey "$run" $stay --seed "$s" >/dev/null 2>"$out.err" || status=$?
  end=$(date +%s.%N)
  local sent verdict
  sent=$(grep -o '^monkey: [0-9]* events' "$out.log" | grep -o '[0-9]*' | tail -1 || true)
  verdict=$(grep '^monkey: ' "$out.log" | tail -1 || true)
  [ -n "$verdict" ] || verdict="monkey: no verdict (the game ended first)"
  # A verdict that failed after the monkey came once every event was sent.
  case "$verdict" in "monkey: after the monkey"*) sent="$run" ;; esac
  printf '%s\t%s\t%s\t%s\n' "${sent:-0}" "$status" "$(awk "BEGIN { print $end - $start }")" "$verdict" \
    >"$out.result"
  grep -m3 -E 'ERROR: (Address|Leak)Sanitizer|runtime error' "$out.err" >>"$out.result" || true
  rm -rf "$out.data"
  if [ "$status" -ne 0 ]; then
    mkdir -p "$build/soak-failures"
    cp "$out.log" "$out.err" "$build/soak-failures/" 2>/dev/null || true
  fi
  rm -f "$out.log" "$out.err"
  return 0
}
export -f one
export build run dir stay

started=$(date +%s)
for scene in $scenes; do
  for ((i = 0; i < runs; ++i)); do echo "$scene $((seed + i))"; done
done | xargs -P "$jobs" -n 2 bash -c 'one "$0" "$1"'

failed=0
printf '%-15s %10s %5s %8s %10s\n' scene events runs failures seconds
for scene in $scenes; do
  sent=0 bad=0 secs=0
  for f in "$dir/$scene".*.result; do
    IFS=$'\t' read -r n status t verdict <"$f"
    sent=$((sent + n))
    secs=$(awk "BEGIN { print $secs + $t }")
    if [ "$status" -ne 0 ] || [ "$(wc -l <"$f")" -gt 1 ]; then
      bad=$((bad + 1))
      s="${f%.result}"
      s="${s##*.}"
      echo "  FAILED: $scene seed $s: $verdict" >&2
      tail -n +2 "$f" | sed 's/^/    /' >&2
      echo "    repeat: $build/trukko --headless --scene $scene --monkey $run $stay --seed $s" >&2
    fi
  done
  failed=$((failed + bad))
  printf '%-15s %10d %5d %8d %10.0f\n' "$scene" "$sent" "$runs" "$bad" "$secs"
done
how="with $stay"
[ -n "$stay" ] || how="leaving the scene"
echo "soak: $((runs * run)) events a scene in runs of $run $how," \
  "seeds from $seed, $jobs at once, $(($(date +%s) - started)) s in all, $failed failed"
[ "$failed" -eq 0 ]
