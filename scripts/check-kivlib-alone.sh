#!/usr/bin/env bash
# Builds the engine and its tests from a copy holding only the engine's folders (no shell,
# card framework, games, program or resources; of the tools only the synthesiser that makes
# the test sounds) and runs those tests. Tests that need the built archives are skipped.
# The copy is built as ./test.sh builds the checkout, in a folder of the same name beside the
# same relative paths, so that its engine files come from the compiler cache that build filled.
set -euo pipefail
cd "$(dirname "$0")/.."
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
copy="$work/dravo"
mkdir -p "$copy/tests" "$copy/tools"
cp -r CMakeLists.txt cmake kivlib scripts scripts_common.sh "$copy/"
cp -r tests/CMakeLists.txt tests/testcosts.cmake tests/support tests/kivlib "$copy/tests/"
cp -r tools/soundsynth "$copy/tools/"
# The build date is the commit's, as in the main build.
SOURCE_DATE_EPOCH=${SOURCE_DATE_EPOCH:-$(git log -1 --format=%ct 2>/dev/null || true)}
[ -n "$SOURCE_DATE_EPOCH" ] && export SOURCE_DATE_EPOCH || unset SOURCE_DATE_EPOCH
cd "$copy"
unset CCACHE_BASEDIR
. ./scripts_common.sh
cmake -S . -B build-test -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DDRAVO_SANITIZE=ON -DDRAVO_BENCH=ON \
    -DDRAVO_WERROR=ON "$@" >/dev/null
cmake --build build-test --parallel "$(nproc)"
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1:quarantine_size_mb=16
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
(cd build-test && ctest --output-on-failure --parallel "$(nproc)")
