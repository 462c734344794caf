#!/usr/bin/env bash
# Runs the fuzz targets of the clang build (build/fuzz, made by ./test.sh) for SECONDS each,
# 12 by default: tools/fuzz.sh [SECONDS] [READER...], every reader when none is named
# (layout, settings, profile, ...: the names of fuzz/<reader>_fuzz.cpp). New inputs go to
# build/fuzz/corpus/<reader>/; the seeds under fuzz/corpus/<reader>/ stay as they are. A
# crash, a hang (an input that runs over 10 s) or a run out of memory stops it with the
# path of the input that did it.
set -euo pipefail
cd "$(dirname "$0")/.."
# The targets' files live in a temporary folder, and saves are flushed to disk at every
# input: in memory that costs nothing.
if [ -z "${TMPDIR:-}" ] && [ -d /dev/shm ] && [ -w /dev/shm ]; then export TMPDIR=/dev/shm; fi
# Stack traces with names, when a symbolizer is there (the runtime does not find it alone).
if [ -z "${ASAN_SYMBOLIZER_PATH:-}" ]; then
    for name in llvm-symbolizer-19 llvm-symbolizer; do
        if command -v "$name" >/dev/null; then export ASAN_SYMBOLIZER_PATH=$(command -v "$name"); break; fi
    done
fi
seconds=${1:-12}
shift || true
readers=("$@")
if [ ${#readers[@]} -eq 0 ]; then
    for source in fuzz/*_fuzz.cpp; do readers+=("$(basename "$source" _fuzz.cpp)"); done
fi
mkdir -p build/fuzz/artifacts
for reader in "${readers[@]}"; do
    target=build/fuzz/fuzz/${reader}_fuzz
    if [ ! -x "$target" ]; then
        echo "no fuzz target $target: build it first (./test.sh)"
        exit 1
    fi
    mkdir -p "build/fuzz/corpus/$reader"
    log=build/fuzz/$reader.log
    if ! "$target" -max_total_time="$seconds" -timeout=10 \
            -artifact_prefix="build/fuzz/artifacts/$reader-" \
            "build/fuzz/corpus/$reader" "fuzz/corpus/$reader" >"$log" 2>&1; then
        tail -n 40 "$log"
        grep -E -m 4 "terminate called|what\(\)|ERROR: |SUMMARY: " "$log" || true
        input=$(grep -o 'Test unit written to .*' "$log" | tail -n 1 | sed 's/^Test unit written to //')
        echo "${reader}_fuzz: failed; the input: ${input:-(none written, see $log)}"
        exit 1
    fi
    echo "${reader}_fuzz: no crash; $(grep -o 'Done [0-9]* runs in [0-9]* second(s)' "$log" | tail -n 1)"
done
