#!/usr/bin/env bash
# Fuzzes the serialised table text reader for 30 seconds in a clang build of its own, then
# builds with AddressSanitizer and UndefinedBehaviorSanitizer and runs every test (last, so
# that the test summary closes the output).
set -euo pipefail
cd "$(dirname "$0")"
tools/need-packages.sh $(cat tools/packages.txt)

CC=clang CXX=clang++ cmake -S . -B build/fuzz -G Ninja -DHOPA_FUZZ=ON -DHOPA_TESTS=OFF -DHOPA_BENCH=OFF
cmake --build build/fuzz --target table_text_fuzz
# New inputs go to the build's corpus; the seeds under fuzz/corpus/ stay as they are.
mkdir -p build/fuzz/corpus
if ! build/fuzz/fuzz/table_text_fuzz -max_total_time=30 -artifact_prefix=build/fuzz/ \
        build/fuzz/corpus fuzz/corpus >build/fuzz/table_text_fuzz.log 2>&1; then
    tail -n 60 build/fuzz/table_text_fuzz.log
    echo "table_text_fuzz: a crash (the input is under build/fuzz/)"
    exit 1
fi
echo "table_text_fuzz: no crash; $(grep -o 'Done [0-9]* runs in [0-9]* second(s)' build/fuzz/table_text_fuzz.log | tail -n 1)"

cmake -S . -B build/test -G Ninja -DCMAKE_BUILD_TYPE=Debug -DHOPA_SANITIZE=ON -DHOPA_BENCH=OFF
cmake --build build/test
(cd build/test && ctest --output-on-failure -j "$(nproc)" "$@")
