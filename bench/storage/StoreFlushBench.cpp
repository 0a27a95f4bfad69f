// Flush latency of the persistent store: a durable commit (WAL, synchronous=FULL) after the writes
// the game makes between two flushes. The database lives in SLOT_BENCH_DIR, or the current folder, so
// that the figure is the disk's, not a memory file system's.

#include "engine/storage/UserDefault.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

namespace {

// A store on a fresh database file that is removed again afterwards.
class BenchStore {
public:
    BenchStore() {
        const char* folder = std::getenv("SLOT_BENCH_DIR");
        path_ = (std::filesystem::path(folder ? folder : ".") / "bench-store.sqlite").string();
        removeFiles();
        store_ = std::make_unique<eng::UserDefault>(path_);
    }
    ~BenchStore() {
        store_.reset();
        removeFiles();
    }
    eng::UserDefault* operator->() { return store_.get(); }

private:
    void removeFiles() {
        for (const char* suffix : {"", "-wal", "-shm"})
            std::filesystem::remove(path_ + suffix);
    }
    std::string path_;
    std::unique_ptr<eng::UserDefault> store_;
};

// One key then a flush: what setHourlyTime and the like do.
void BM_SetOneKeyAndFlush(benchmark::State& state) {
    BenchStore store;
    double value = 0;
    for (auto _ : state) {
        store->setDouble("kHourlyTime", value += 1);
        store->flush();
    }
}
BENCHMARK(BM_SetOneKeyAndFlush)->Unit(benchmark::kMicrosecond);

// The five amounts of a save after a spin, then a flush.
void BM_SaveAfterSpinAndFlush(benchmark::State& state) {
    BenchStore store;
    double coins = 100000000;
    for (auto _ : state) {
        store->setDouble("kCoins", coins -= 300);
        store->setDouble("kGems", 10);
        store->setInteger("kLevel", 12);
        store->setDouble("kExp", 100000000 - coins);
        store->setDouble("kPiggyCoin", 10000000 + (100000000 - coins) * 0.3);
        store->flush();
    }
}
BENCHMARK(BM_SaveAfterSpinAndFlush)->Unit(benchmark::kMicrosecond);

// Reads are not flushed; the game reads each key a few times a screen.
void BM_ReadDouble(benchmark::State& state) {
    BenchStore store;
    store->setDouble("kCoins", 123456789.0);
    store->flush();
    for (auto _ : state)
        benchmark::DoNotOptimize(store->getDouble("kCoins"));
}
BENCHMARK(BM_ReadDouble);

} // namespace

BENCHMARK_MAIN();
