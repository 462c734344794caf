#!/usr/bin/env bash
# Serialised table text beside its plain-Lua peer: the peer's 50 records written and read
# back, by the peer under lua5.4 and luajit and by bench_table_var, in turns so that all
# three see the same machine speed. Prints the median time of each and both ratios.
# Usage: bench/table_text_vs_peer.sh [BENCH_DIR [PEER]]
#   BENCH_DIR: where bench_table_var is (default build/rel/bench, built with
#              -DHOPA_BENCH=ON -DCMAKE_BUILD_TYPE=Release)
#   PEER:      the peer's script (default ../shared/peers/tabletext.lua beside the tree)
# Needs the Debian packages lua5.4 and luajit (tools/need-packages.sh lua5.4 luajit).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
bench_dir="${1:-$root/build/rel/bench}"
peer="${2:-$root/../shared/peers/tabletext.lua}"
rounds=5
for tool in lua5.4 luajit; do
    command -v "$tool" >/dev/null || { echo "$tool is missing: tools/need-packages.sh lua5.4 luajit" >&2; exit 1; }
done
[ -x "$bench_dir/bench_table_var" ] || { echo "no $bench_dir/bench_table_var: build with -DHOPA_BENCH=ON" >&2; exit 1; }
[ -f "$peer" ] || { echo "no peer script at $peer" >&2; exit 1; }

peer_us() {  # the peer's round trip of 50 records, in microseconds
    "$1" "$peer" 50 2000 | sed -n 's/.*round_trip_us=\([0-9.]*\).*/\1/p'
}
ours_us() {  # ours, CPU time as the peer's os.clock counts it
    "$bench_dir/bench_table_var" --benchmark_filter='BM_TableTextRoundTripOfPeerRecords/50$' \
        --benchmark_min_time=1 --benchmark_format=csv 2>/dev/null |
        awk -F, '/RoundTripOfPeerRecords\/50"?,/ { print $4 }'
}
median() { sort -g | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }

lua=() jit=() ours=()
for ((i = 0; i < rounds; ++i)); do
    lua+=("$(peer_us lua5.4)")
    ours+=("$(ours_us)")
    jit+=("$(peer_us luajit)")
done
m_lua=$(printf '%s\n' "${lua[@]}" | median)
m_jit=$(printf '%s\n' "${jit[@]}" | median)
m_ours=$(printf '%s\n' "${ours[@]}" | median)
awk -v l="$m_lua" -v j="$m_jit" -v o="$m_ours" 'BEGIN {
    printf "round trip of 50 records: ours %.2f us, lua5.4 %.2f us, luajit %.2f us\n", o, l, j
    printf "ours faster than lua5.4: %.1fx (target 25x)\n", l / o
    printf "ours faster than luajit: %.1fx (target 8x)\n", j / o
}'
