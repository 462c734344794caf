// Table variables at the size the journal keeps: 50 records {id, slotted}, as the
// collectibles keep them. The text of
// the whole table written and read back (the cost of a re-read), and single-field writes,
// each of which writes the whole table back into its variable.
#include <benchmark/benchmark.h>

#include <string>

#include "bench_game.h"
#include "game/foundation/state/table_text.h"
#include "game/foundation/state/table_var.h"

namespace {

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
