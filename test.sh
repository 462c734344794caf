#!/usr/bin/env bash
# Builds with AddressSanitizer and UndefinedBehaviorSanitizer and runs every test.
set -euo pipefail
cd "$(dirname "$0")"
tools/need-packages.sh $(cat tools/packages.txt)
cmake -S . -B build/test -G Ninja -DCMAKE_BUILD_TYPE=Debug -DHOPA_SANITIZE=ON -DHOPA_BENCH=OFF
cmake --build build/test
cd build/test
ctest --output-on-failure -j "$(nproc)" "$@"
