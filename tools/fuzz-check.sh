#!/usr/bin/env bash
# The fuzz check of ./test.sh, on the clang build (build/fuzz): the same answer for the same
# commit. For each reader (every one when none is named: tools/fuzz-check.sh [READER...]):
#  1. every input of its corpus, fuzz/corpus/<reader>/ (each input that once failed), is
#     run once;
#  2. the target fuzzes from that corpus alone with a fixed seed for a fixed number of runs
#     (FUZZ_SEED, 1 by default; FUZZ_RUNS, 50000), its new inputs in a fresh folder.
# The readers run side by side (FUZZ_JOBS at once, the processors by default). A finding
# does not stop the others: all of them are reported at the end, each with its log and
# the input that did it (under build/fuzz/artifacts/check-<reader>-...), and the check then
# fails. Fuzzing with fresh seeds for as long as asked is tools/fuzz.sh.
set -euo pipefail
cd "$(dirname "$0")/.."
. tools/fuzz-env.sh
seed=${FUZZ_SEED:-1}
runs=${FUZZ_RUNS:-50000}
jobs=${FUZZ_JOBS:-$(nproc)}
mapfile -t readers < <(fuzz_readers "$@")
results=build/fuzz/check
rm -rf "$results"
mkdir -p "$results" build/fuzz/artifacts

# One reader's check; writes $results/<reader>.result: "ok ..." or "failed ...".
check() {
    local reader=$1 target=build/fuzz/fuzz/${1}_fuzz log=$results/$1.log
    local result=$results/$1.result
    if [ ! -x "$target" ]; then
        echo "failed: no fuzz target $target (build it first: ./test.sh)" >"$result"
        return
    fi
    local failed=() input
    for input in fuzz/corpus/"$reader"/*; do
        [ -f "$input" ] || continue
        if ! "$target" -timeout=30 "$input" >>"$log.corpus" 2>&1; then failed+=("$input"); fi
    done
    if [ ${#failed[@]} -gt 0 ]; then
        echo "failed: corpus inputs fail again: ${failed[*]} (see $log.corpus)" >"$result"
        return
    fi
    # The same run from the same seed: the same addresses (no address randomisation, when
    # setarch can), the same folder for the target's files, no reload of the corpus by time.
    local fresh=$work/$reader/new
    rm -rf "${work:?}/$reader"
    mkdir -p "$fresh"
    local same=()
    if setarch "$(uname -m)" -R true 2>/dev/null; then same=(setarch "$(uname -m)" -R); fi
    if HOPA_FUZZ_DIR=$work/$reader/files "${same[@]}" "$target" -seed="$seed" -runs="$runs" \
            -timeout=30 -reload=0 -artifact_prefix="build/fuzz/artifacts/check-$reader-" \
            "$fresh" "fuzz/corpus/$reader" >"$log" 2>&1; then
        echo "ok: corpus replayed, $runs runs from seed $seed" >"$result"
    else
        input=$(grep -o 'Test unit written to .*' "$log" | tail -n 1 | sed 's/^Test unit written to //')
        echo "failed: found by seed $seed; the input: ${input:-(none written)} (see $log)" >"$result"
    fi
    rm -rf "${work:?}/$reader"
}
export -f check
work=${TMPDIR:-/tmp}/hopa-fuzz-check
export results seed runs work
printf '%s\n' "${readers[@]}" | xargs -P "$jobs" -I{} bash -c 'check "$1"' _ {}

failures=0
for reader in "${readers[@]}"; do
    result=$(cat "$results/$reader.result" 2>/dev/null || echo "failed: no result")
    echo "${reader}_fuzz: $result"
    case $result in ok*) ;; *) failures=$((failures + 1)) ;; esac
done
if [ "$failures" -gt 0 ]; then
    for reader in "${readers[@]}"; do
        case $(cat "$results/$reader.result" 2>/dev/null) in ok*) continue ;; esac
        for log in "$results/$reader.log" "$results/$reader.log.corpus"; do
            [ -f "$log" ] && grep -E -m 4 "terminate called|what\(\)|ERROR: |SUMMARY: " "$log" | sed "s|^|  $reader: |"
        done
    done
    echo "fuzz check: $failures of ${#readers[@]} readers failed"
    exit 1
fi
echo "fuzz check: all ${#readers[@]} readers passed"
