#!/usr/bin/env bash
# Builds the whole game with clang 19, instrumented for libFuzzer, and checks every fuzz
# target (tools/fuzz-check.sh: each target's corpus replayed, then a fixed seed for a fixed
# number of runs, so the same commit gives the same answer); then builds with g++,
# AddressSanitizer and UndefinedBehaviorSanitizer and runs every test. A fuzz finding does
# not stop the tests: the fuzz check's report comes again after the test summary, and the
# run fails at the end when either failed. Arguments go to ctest.
set -euo pipefail
cd "$(dirname "$0")"
tools/need-packages.sh $(cat tools/packages.txt)

CXX=clang++-19 cmake -S . -B build/fuzz -G Ninja -DHOPA_FUZZ=ON -DHOPA_TESTS=OFF -DHOPA_BENCH=OFF
cmake --build build/fuzz
fuzz_status=0
tools/fuzz-check.sh 2>&1 | tee build/fuzz/check.txt || fuzz_status=$?

cmake -S . -B build/test -G Ninja -DCMAKE_BUILD_TYPE=Debug -DHOPA_SANITIZE=ON -DHOPA_BENCH=OFF
cmake --build build/test
test_status=0
(cd build/test && ctest --output-on-failure -j "$(nproc)" "$@") || test_status=$?

if [ "$fuzz_status" -ne 0 ]; then
    echo
    grep -E "_fuzz: failed|^  |^fuzz check" build/fuzz/check.txt || true
fi
[ "$fuzz_status" -eq 0 ] && [ "$test_status" -eq 0 ]
