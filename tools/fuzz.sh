#!/usr/bin/env bash
# Fuzzing for as long as asked, with fresh seeds: runs the fuzz targets of the clang build
# (build/fuzz, made by ./test.sh) for SECONDS each, 12 by default:
# tools/fuzz.sh [SECONDS] [READER...], every reader when none is named (layout, settings,
# profile, ...: the names of fuzz/<reader>_fuzz.cpp). New inputs go to
# build/fuzz/corpus/<reader>/; the seeds under fuzz/corpus/<reader>/ stay as they are. A
# crash, a hang (an input that runs over 10 s) or a run out of memory stops it with the
# path of the input that did it. ./test.sh runs tools/fuzz-check.sh instead, which gives
# the same answer for the same commit.
set -euo pipefail
cd "$(dirname "$0")/.."
. tools/fuzz-env.sh
seconds=${1:-12}
shift || true
mapfile -t readers < <(fuzz_readers "$@")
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
