#!/usr/bin/env bash
# Builds the game (Release) and starts it; every option goes to the program.
set -euo pipefail
cd "$(dirname "$0")"
tools/need-packages.sh $(cat tools/packages.txt)
cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release -DHOPA_TESTS=OFF >/dev/null
cmake --build build/release --target hopa
exec build/release/hopa "$@"
