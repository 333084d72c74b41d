#!/usr/bin/env bash
# Builds the engine and its tests from a copy holding only the engine's folders (no shell,
# card framework, games, program or resources; of the tools only the synthesiser that makes
# the test sounds) and runs those tests. Tests that need the built archives are skipped.
set -euo pipefail
cd "$(dirname "$0")/.."
# The build date is the commit's, as in the main build, so that every file comes from the cache.
. ./scripts_common.sh
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/src/tests" "$work/src/tools"
cp -r CMakeLists.txt cmake kivlib scripts "$work/src/"
cp -r tests/CMakeLists.txt tests/testcosts.cmake tests/support tests/kivlib "$work/src/tests/"
cp -r tools/soundsynth "$work/src/tools/"
export CCACHE_BASEDIR="$work" CCACHE_NOHASHDIR=1
cmake -S "$work/src" -B "$work/build" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DDRAVO_BENCH=OFF "$@" >/dev/null
cmake --build "$work/build" --parallel "$(nproc)"
(cd "$work/build" && ctest --output-on-failure --parallel "$(nproc)")
