#!/usr/bin/env bash
# Builds the whole game with clang 19, instrumented for libFuzzer, and runs every fuzz target
# for a short while (tools/fuzz.sh, FUZZ_SECONDS each: 12 by default); then builds with g++,
# AddressSanitizer and UndefinedBehaviorSanitizer and runs every test (last, so that the
# test summary closes the output). Arguments go to ctest.
set -euo pipefail
cd "$(dirname "$0")"
tools/need-packages.sh $(cat tools/packages.txt)

CXX=clang++-19 cmake -S . -B build/fuzz -G Ninja -DHOPA_FUZZ=ON -DHOPA_TESTS=OFF -DHOPA_BENCH=OFF
cmake --build build/fuzz
tools/fuzz.sh "${FUZZ_SECONDS:-12}"

cmake -S . -B build/test -G Ninja -DCMAKE_BUILD_TYPE=Debug -DHOPA_SANITIZE=ON -DHOPA_BENCH=OFF
cmake --build build/test
(cd build/test && ctest --output-on-failure -j "$(nproc)" "$@")
