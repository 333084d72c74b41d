#!/usr/bin/env bash
# Runs every benchmark once, briefly, to show that each still runs to its end: a smoke check,
# never a measurement (the figures of a run this short mean nothing).
#   bench/smoke.sh [build folder]
set -euo pipefail
cd "$(dirname "$0")/.."
build=$(realpath "${1:-build-test}")
export DRAVO_BENCH_SMOKE=1
status=0
for bench in "$build"/bench/bench_*; do
    [ -x "$bench" ] || continue
    if ! "$bench" --benchmark_min_time=0.001 >"$build/bench/$(basename "$bench").smoke.log" 2>&1 ||
        grep -q "ERROR OCCURRED" "$build/bench/$(basename "$bench").smoke.log"; then
        echo "benchmark $(basename "$bench") did not run to its end:" >&2
        tail -20 "$build/bench/$(basename "$bench").smoke.log" >&2
        status=1
    else
        echo "benchmark $(basename "$bench"): runs"
    fi
done
if [ -x "$build/bin/dravo-cards" ] && command -v xvfb-run >/dev/null; then
    for script in program_footprint program_startup; do
        case $script in
            program_footprint) args=("$build/bin/dravo-cards" 1) ;;
            program_startup) args=("$build/bin/dravo-cards" "$build/bench/startup_reference" 1) ;;
        esac
        if bench/$script.sh "${args[@]}" >"$build/bench/$script.smoke.log" 2>&1; then
            echo "benchmark $script: runs"
        else
            echo "benchmark $script did not run to its end:" >&2
            tail -20 "$build/bench/$script.smoke.log" >&2
            status=1
        fi
    done
fi
exit $status
