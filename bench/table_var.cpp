// Table variables at the size the journal keeps: 50 records {id, slotted}, as the
// collectibles keep them. The text of
// the whole table written and read back (the cost of a re-read), and single-field writes,
// each of which writes the whole table back into its variable.
#include <benchmark/benchmark.h>

#include <string>

#include "bench_game.h"
#include "game/foundation/state/table_text.h"
#include "game/foundation/state/table_var.h"
#include "platform/heap_settings.h"
#include "support/paired_timing.h"

namespace {

// The heap as the program sets it at its start.
[[maybe_unused]] const bool kHeapSet = (platform::keepFreedMemoryForReuse(), true);

platform::Value fiftyRecords() {
    auto list = platform::Table::make();
    for (int i = 1; i <= 50; ++i)
        list->set(i,
                  platform::tbl({{"id", "collectible_" + std::to_string(i)}, {"slotted", i % 2}}));
    return platform::Value(list);
}

void BM_TableTextWriteAndRead50Records(benchmark::State& state) {
    platform::Value records = fiftyRecords();
    for (auto _ : state) {
        std::string text = table_text::write(records);
        auto back = table_text::read(text);
        benchmark::DoNotOptimize(back);
    }
}
BENCHMARK(BM_TableTextWriteAndRead50Records)->Unit(benchmark::kMicrosecond);

// The records of the plain-Lua peer (/work/shared/peers/tabletext.lua, run beside this by
// table_text_vs_peer.sh): {id='entry_<i>', seen=<i mod 2>}. The argument is the count of
// records; the cost per record tells whether reading and writing stay linear.
platform::Value peerRecords(int count) {
    auto list = platform::Table::make();
    for (int i = 1; i <= count; ++i)
        list->set(i, platform::tbl({{"id", "entry_" + std::to_string(i)}, {"seen", i % 2}}));
    return platform::Value(list);
}

void BM_TableTextRoundTripOfPeerRecords(benchmark::State& state) {
    platform::Value records = peerRecords(static_cast<int>(state.range(0)));
    std::size_t bytes = 0;
    for (auto _ : state) {
        std::string text = table_text::write(records);
        auto back = table_text::read(text);
        bytes = text.size();
        benchmark::DoNotOptimize(back);
    }
    state.counters["bytes"] = static_cast<double>(bytes);
    state.counters["ns_per_record"] =
        benchmark::Counter(static_cast<double>(state.iterations() * state.range(0)),
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_TableTextRoundTripOfPeerRecords)
    ->Arg(50)
    ->Arg(500)
    ->Arg(5000)
    ->Arg(50000)
    ->Unit(benchmark::kMicrosecond);

void BM_TableTextReadOfPeerRecords(benchmark::State& state) {
    const std::string text = table_text::write(peerRecords(static_cast<int>(state.range(0))));
    for (auto _ : state) {
        auto back = table_text::read(text);
        benchmark::DoNotOptimize(back);
    }
    state.counters["ns_per_record"] =
        benchmark::Counter(static_cast<double>(state.iterations() * state.range(0)),
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_TableTextReadOfPeerRecords)
    ->Arg(50)
    ->Arg(500)
    ->Arg(5000)
    ->Arg(50000)
    ->Unit(benchmark::kMicrosecond);

void BM_TableTextWriteOfPeerRecords(benchmark::State& state) {
    const platform::Value records = peerRecords(static_cast<int>(state.range(0)));
    for (auto _ : state) benchmark::DoNotOptimize(table_text::write(records));
    state.counters["ns_per_record"] =
        benchmark::Counter(static_cast<double>(state.iterations() * state.range(0)),
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_TableTextWriteOfPeerRecords)
    ->Arg(50)
    ->Arg(500)
    ->Arg(5000)
    ->Arg(50000)
    ->Unit(benchmark::kMicrosecond);

// Reading 5,000 and 50,000 records beside reading 500 records 10 and 100 times, in turns:
// each ratio is the cost of a record in the large table to one in the small (1 when reading
// is linear).
void BM_TableTextReadLinearity(benchmark::State& state) {
    const std::string small = table_text::write(peerRecords(500));
    auto perRecordTo500 = [&small](int count) {
        const std::string large = table_text::write(peerRecords(count));
        const int times = count / 500;
        return timePaired([&] { benchmark::DoNotOptimize(table_text::read(large)); },
                          [&] {
                              for (int i = 0; i < times; ++i)
                                  benchmark::DoNotOptimize(table_text::read(small));
                          },
                          7, 1)
            .ratio;
    };
    for (auto _ : state) {
        state.counters["per_record_5000_to_500"] = perRecordTo500(5000);
        state.counters["per_record_50000_to_500"] = perRecordTo500(50000);
    }
}
BENCHMARK(BM_TableTextReadLinearity)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_TableVar1000FieldWrites(benchmark::State& state) {
    BenchGame bench;
    bench.game().platform().variables.declare("takenCollectibles",
                                              table_text::write(fiftyRecords()));
    tablevar::TableVar records("takenCollectibles");
    int flip = 0;
    for (auto _ : state) {
        for (int i = 0; i < 1000; ++i) records.node(i % 50 + 1).set("slotted", (i + flip) % 3);
        ++flip;
    }
}
BENCHMARK(BM_TableVar1000FieldWrites)->Unit(benchmark::kMillisecond);

}  // namespace
