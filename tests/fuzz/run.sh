#!/usr/bin/env bash
# Builds the fuzz harnesses with clang and libFuzzer, writes their first corpora and runs them.
#   tests/fuzz/run.sh [SECONDS] [HARNESS...]
# SECONDS each (default 600), FUZZ_AT_ONCE at a time (default 2), niced; every harness when none is
# named.
# Crashes, hangs and leaks land in build-fuzz/findings/<harness>/, the log in build-fuzz/logs/.
# A hang is a single input running a minute: on a loaded machine a few seconds prove nothing.
# PROGRAM_DIR names a built program folder to take resource seeds from (default build-test/bin);
# FUZZ_SKIP_BUILD=1 runs what is built; FUZZ_SKIP_SEEDS=1 keeps the corpora as they are.
set -euo pipefail
cd "$(dirname "$0")/../.."
root=$PWD
seconds=${1:-600}
shift || true
build=$root/build-fuzz
if ! command -v clang++ >/dev/null; then
    echo "clang is needed: apt-get install clang" >&2
    exit 1
fi
[ -f scripts_common.sh ] && source scripts_common.sh
if [ ! -f "$build/build.ninja" ]; then
    nice cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_C_COMPILER=clang \
        -DCMAKE_CXX_COMPILER=clang++ -DDRAVO_SANITIZE=ON -DDRAVO_FUZZ=ON -DDRAVO_TESTS=OFF -DDRAVO_BENCH=OFF
fi
if [ -z "${FUZZ_SKIP_BUILD:-}" ]; then
    nice cmake --build "$build" --parallel "${FUZZ_JOBS:-4}" --target fuzz_all
fi

harnesses=("$@")
if [ ${#harnesses[@]} -eq 0 ]; then
    for exe in "$build"/bin/fuzz_*; do harnesses+=("$(basename "$exe" | sed 's/^fuzz_//')"); done
fi
program=${PROGRAM_DIR:-$root/build-test/bin}
corpus=$build/corpus
mkdir -p "$corpus" "$build/logs"
if [ -x "$build/bin/fuzzseeds" ] && [ -z "${FUZZ_SKIP_SEEDS:-}" ]; then
    (cd "$build" && "$build/bin/fuzzseeds" "$corpus" "$program")
fi

export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
run_one() {
    local name=$1 max_len=4096
    case $name in archive | sprite | ogg) max_len=65536 ;; savedgame) max_len=140000 ;; truetype) max_len=1048576 ;; esac
    # Harnesses whose saved games pass the default length.
    case $name in canasta | spades | pitch | tarot | euchre | skat) max_len=8192 ;; pinochle) max_len=28000 ;; esac
    mkdir -p "$corpus/$name" "$build/findings/$name"
    local status=0
    (cd "$build/findings/$name" &&
        nice -n 15 "$build/bin/fuzz_$name" -max_total_time="$seconds" -timeout=60 -rss_limit_mb=2048 \
            -max_len=$max_len -print_final_stats=1 -artifact_prefix="$build/findings/$name/" "$corpus/$name" \
            >"$build/logs/$name.log" 2>&1) || status=$?
    echo "$name: exit $status after $(grep -o 'stat::number_of_executed_units: *[0-9]*' "$build/logs/$name.log" | grep -o '[0-9]*$' || echo '?') runs"
    return $status
}

failed=0
running=0
for name in "${harnesses[@]}"; do
    run_one "$name" &
    running=$((running + 1))
    if [ $running -ge "${FUZZ_AT_ONCE:-2}" ]; then
        wait -n || failed=1
        running=$((running - 1))
    fi
done
while [ $running -gt 0 ]; do
    wait -n || failed=1
    running=$((running - 1))
done
exit $failed
