#!/usr/bin/env bash
# Runs every test binary of a build whole, each in a shuffled order, several binaries at once.
# A test that leaves state behind for a later test of its process fails here even where ctest,
# which starts one process per test, passes. The long seeded runs ("Slow") are left out.
# Usage: scripts/run-test-binaries.sh BUILD_FOLDER [JOBS [BINARY_TO_LEAVE_OUT...]]
set -euo pipefail
build=$(cd "${1:?usage: $0 BUILD_FOLDER [JOBS [BINARY_TO_LEAVE_OUT...]]}" && pwd)
jobs=${2:-$(nproc)}
shift $(($# < 2 ? $# : 2))
leave_out=" $* "
logs=$(mktemp -d)
trap 'rm -rf "$logs"' EXIT

run_one() {
    local binary=$1 logs=$2
    local name
    name=$(basename "$binary")
    if "$binary" --gtest_shuffle --gtest_filter='-*Slow*' >"$logs/$name.log" 2>&1; then
        echo "passed whole and shuffled: $name"
    else
        echo "FAILED whole and shuffled: $name ($(grep -m1 'Randomizing tests' "$logs/$name.log" || true))"
        grep -E '^\[  FAILED  \]|Failure|ERROR: AddressSanitizer|runtime error' "$logs/$name.log" | head -40
        tail -n 30 "$logs/$name.log"
        touch "$logs/$name.failed"
    fi
}
export -f run_one

binaries=()
for binary in "$build"/bin/tests_*; do
    [ -f "$binary" ] && [ -x "$binary" ] || continue
    [[ "$leave_out" == *" $(basename "$binary") "* ]] && continue
    binaries+=("$binary")
done
printf '%s\0' "${binaries[@]}" | xargs -0 -P "$jobs" -I{} bash -c 'run_one "$1" "$2"' _ {} "$logs"
failed=$(find "$logs" -name '*.failed' | wc -l)
total=${#binaries[@]}
echo "$((total - failed)) passed, $failed failed"
[ "$failed" -eq 0 ]
