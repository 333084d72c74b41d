#!/usr/bin/env bash
# Installs what is missing, builds with AddressSanitizer and UndefinedBehaviorSanitizer, runs the
# tests and, beside them, every benchmark once, briefly, as a smoke check (never as a timed test).
# ctest runs each test binary whole and shuffled (label "unit") and each long seeded run in a
# process of its own (label "slow"); arguments go to both ctest runs (`./test.sh -LE slow`).
set -euo pipefail
cd "$(dirname "$0")"
. ./scripts_common.sh
dravo_install_packages
dravo_build build-test RelWithDebInfo -DDRAVO_SANITIZE=ON -DDRAVO_BENCH=ON -DDRAVO_WERROR=ON
# A 16 MB quarantine for freed blocks instead of 256 MB: the long seeded runs took 0.92x the
# processor time (paired) and a fifth of the memory.
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1:quarantine_size_mb=16
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
# The real-window tests (label "window") mostly wait on their windows, so they run beside the
# others, up to 16 at once; the others yield the processor to them whenever they wake.
# The benchmarks' smoke check runs beside them too: much of it waits on the program's window.
cores=$(nproc)
at_once=$((cores * 8 < 16 ? cores * 8 : 16))
# The longest seeded runs take several hundred processor-seconds under the sanitizers; on a small
# or busy machine, beside the window tests, each gets a fraction of a core: half an hour each.
(cd build-test && nice -n 5 ctest --output-on-failure --parallel "$cores" --timeout 1800 -LE window "$@") &
others=$!
(cd build-test && ctest --output-on-failure --parallel "$at_once" --timeout 900 -L window "$@") &
windows=$!
nice -n 5 bench/smoke.sh build-test >build-test/bench/smoke.log 2>&1 &
smoke=$!
status=0
wait "$others" || status=1
wait "$windows" || status=1
wait "$smoke" || status=1
cat build-test/bench/smoke.log
[ "$status" -eq 0 ]
