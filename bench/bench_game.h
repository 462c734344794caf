/*
 * Each instance builds a Game on a temporary folder of its own, named from the process id and a
 * running count, so two instances in one process keep apart; the folder is deleted with the
 * instance.
 */
#pragma once
// A Game over a fresh temporary folder for one benchmark, removed at the end.

#include <unistd.h>

#include <filesystem>
#include <string>

#include "game/core/game.h"

class BenchGame {
public:
    BenchGame()
        : dir_(std::filesystem::temp_directory_path() /
               ("hopa_bench_" + std::to_string(::getpid()) + "_" + std::to_string(++count()))),
          game_(config(dir_)) {
        game_.platform().log.setQuiet(true);
    }
    ~BenchGame() {
        std::error_code ignored;
        std::filesystem::remove_all(dir_, ignored);
    }
    BenchGame(const BenchGame&) = delete;
    BenchGame& operator=(const BenchGame&) = delete;

    Game& game() { return game_; }

private:
    static int& count() {
        static int n = 0;
        return n;
    }
    static platform::PlatformConfig config(const std::filesystem::path& dir) {
        platform::PlatformConfig c;
        c.data_dir = dir / "data";
        c.save_dir = dir / "saves";
        return c;
    }
    // Declared before game_, since members are built in this order and game_ takes its paths from
    // it.
    std::filesystem::path dir_;
    Game game_;
};
