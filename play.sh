#!/usr/bin/env bash
# Installs what is missing, builds a release build with its resource archives, and starts the game.
set -euo pipefail
cd "$(dirname "$0")"
. ./scripts_common.sh
dravo_install_packages
dravo_build build-release Release -DDRAVO_TESTS=OFF -DDRAVO_BENCH=OFF
exec ./build-release/bin/dravo-cards "$@"
