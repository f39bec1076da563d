#!/usr/bin/env bash
# Fuzzes the files the game reads with libFuzzer (clang): the scene/template loader, the
# preferences reader, the script parser and the rating settings. SECONDS_EACH (default 600)
# per target; TARGETS picks some ("sceneFile prefsFile scriptFile ratingFile"); JOBS the build's
# parallel jobs (default: every core). Each starts from the shipped files and the saved cases
# in fuzz/regressions/<target>/; a crash is written
# to fuzz/crashes/<target>/ — mend it, then move it into fuzz/regressions/<target>/ so every
# test build keeps checking it (tests/tools/fuzz_regressions_test.cpp).
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/setup.sh
# clang 16 or later: the code captures structured bindings in lambdas.
if ! command -v clang++-16 >/dev/null; then
  sudo=""
  [ "$(id -u)" -eq 0 ] || sudo="sudo"
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq clang-16 libclang-rt-16-dev
fi
# The preferences target writes and syncs a file per run: in memory that is 50 times faster.
if [ -z "${TMPDIR:-}" ] && [ -w /dev/shm ]; then export TMPDIR=/dev/shm; fi
seconds="${SECONDS_EACH:-600}"
targets="${TARGETS:-sceneFile prefsFile scriptFile ratingFile}"
build="${BUILD_DIR:-build-fuzz}"
CC=clang-16 CXX=clang++-16 cmake -S . -B "$build" -DTRUKKO_FUZZ=ON -DTRUKKO_BENCH=OFF \
  -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
for t in $targets; do cmake --build "$build" -j"${JOBS:-$(nproc)}" --target "fuzz_$t" >/dev/null; done

seeds() {
  case "$1" in
    sceneFile) ls assets/scenes/*.json assets/templates/*.json ;;
    scriptFile) ls tests/e2e/*.script ;;
    ratingFile) ls assets/settings/*.json ;;
    prefsFile) ;;
  esac
}

status=0
for t in $targets; do
  corpus="$(mktemp -d)"
  seeds "$t" | xargs -r cp -t "$corpus"
  cp fuzz/regressions/"$t"/* "$corpus"/
  mkdir -p fuzz/crashes/"$t"
  set +e
  ASAN_OPTIONS=detect_leaks=0 "$build/fuzz_$t" -max_total_time="$seconds" -max_len=262144 \
    -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 -artifact_prefix=fuzz/crashes/"$t"/ \
    "$corpus" >"$corpus.log" 2>&1
  code=$?
  set -e
  runs=$(grep -o 'stat::number_of_executed_units: *[0-9]*' "$corpus.log" | grep -o '[0-9]*$' || echo 0)
  crashes=$(find fuzz/crashes/"$t" -type f | wc -l)
  echo "fuzz $t: ${seconds} s, ${runs} runs, exit ${code}, ${crashes} crash files in fuzz/crashes/$t"
  [ "$code" -eq 0 ] || { status=1; tail -40 "$corpus.log"; }
  rm -rf "$corpus" "$corpus.log"
  rmdir fuzz/crashes/"$t" 2>/dev/null || true
done
rmdir fuzz/crashes 2>/dev/null || true
exit "$status"
