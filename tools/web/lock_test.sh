#!/usr/bin/env bash
# The library cache of tools/web/libs.sh, on a cache of its own (no library is built):
#   - a second run waits while another holds the cache's lock, then uses the prefix the other
#     finished instead of building it again;
#   - a prefix whose build was interrupted (no .done, a .done not yet moved into place, or a
#     cut-off .done) is not trusted.
# Needs emscripten and the deb-src entry (tools/web/setup.sh). Exits 1 on the first failure.
set -euo pipefail
cd "$(dirname "$0")"
cache=$(mktemp -d)
trap 'rm -rf "$cache"' EXIT
export TRUKKO_WEB_CACHE="$cache"
failed() {
  echo "web lock test: FAILED: $1"
  exit 1
}
prefix=$(bash libs.sh --key)
versions=$(bash libs.sh --versions)

# Interrupted builds.
mkdir -p "$prefix"
bash libs.sh --cached && failed "a prefix without .done is trusted"
echo "$versions" >"$prefix/.done.part"
bash libs.sh --cached && failed "a .done not moved into place is trusted"
printf '%s' "${versions:0:20}" >"$prefix/.done"
bash libs.sh --cached && failed "a cut-off .done is trusted"
rm -f "$prefix/.done" "$prefix/.done.part"

# A second run waits for the lock, then finds the prefix the first one finished.
exec 9>"$cache/.lock"
flock 9
bash libs.sh >"$cache/out" 2>"$cache/err" &
waiter=$!
for _ in $(seq 50); do
  grep -q "waiting" "$cache/err" && break
  sleep 0.1
done
grep -q "waiting" "$cache/err" || failed "a second run does not say it waits for the lock"
kill -0 "$waiter" 2>/dev/null || failed "a second run did not wait for the lock"
echo "$versions" >"$prefix/.done"  # the first run finishes
exec 9>&-                          # and lets go of the lock
wait "$waiter" || failed "the waiting run failed: $(cat "$cache/err")"
[ "$(tail -1 "$cache/out")" = "$prefix" ] || failed "the waiting run did not use the finished prefix"
grep -q "building" "$cache/err" && failed "the waiting run built the libraries again"
echo "web lock test: passed (a second run waits for the cache, an interrupted build is not trusted)"
