#!/usr/bin/env bash
# Kills the preference writer at random moments many times (ROUNDS, default 1000) and checks
# that every restart reads the stored preferences whole. CI runs 200 rounds.
set -euo pipefail
cd "$(dirname "$0")/.."
build="${BUILD_DIR:-build-test}"
[ -x "$build/trukko_tests" ] || bash tools/test.sh >/dev/null
TRUKKO_KILL_ROUNDS="${ROUNDS:-1000}" "$build/trukko_tests" \
  --gtest_filter='PrefsTest.KilledWriterNeverLeavesABrokenFile'
