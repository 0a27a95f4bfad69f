// bench_download: fetching a 50 MB pack from the loopback HTTPS server and
// unpacking it, the game's way (transferToFile, then installPack) against
// the curl and unzip programs doing the same with the same server and file.
// Prints the ratio of the two at the end (goal: ours within 1.2x).
#include "Classes/Download/PackInstaller.h"
#include "Classes/Download/TransferToFile.h"
#include "tests/download/PackServer.h"
#include "tests/download/ScratchFolder.h"
#include "tests/download/TestFiles.h"
#include "tools/packgen/ZipWriter.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>

namespace fs = std::filesystem;

namespace {

constexpr int kFiles = 50;
constexpr std::size_t kFileBytes = 1024 * 1024;

// Four in five files are like pictures (deflate cannot shrink them), the
// rest like layouts and fonts' text.
std::string benchFile(int index) {
    // Indexes 4, 9, ... 49 get text: 10 of the 50 files.
    if (index % 5 != 4)
        return noise(kFileBytes, static_cast<std::uint32_t>(index) + 1);
    std::string text;
    while (text.size() < kFileBytes)
        text += "{\"name\": \"node_" + std::to_string(text.size()) + "\", \"position\": [12.5, 640]},\n";
    // The last line appended overshoots, so this cut makes the file exactly kFileBytes long, as
    // the byte count in timeIterations assumes.
    text.resize(kFileBytes);
    return text;
}

// Fixture shared by both benchmarks. scratch is declared first because the next two paths are
// built from it, and as members are destroyed in reverse order, the server goes before the folder
// it serves from.
struct Bench {
    ScratchFolder scratch;
    std::string certificates = scratch / "certs";
    std::string served = scratch / "served";
    std::unique_ptr<PackServer> server;
    bool ready = false;

    // Each early return leaves ready false and server null. The server is started last, once the
    // archive is closed.
    Bench() {
        if (scratch.path().empty() || !PackServer::makeCertificates(certificates))
            return;
        fs::create_directory(served);
        ZipWriter zip(served + "/Level_Bench.zip");
        zip.addFolder("Level_Bench/");
        for (int i = 0; i < kFiles; ++i)
            zip.addFile("Level_Bench/file_" + std::to_string(i) + ".bin", benchFile(i));
        if (!zip.close())
            return;
        PackServer::Options options;
        options.root = served;
        options.certificateFolder = certificates;
        options.lifetimeSeconds = 900;
        server = std::make_unique<PackServer>(options);
        ready = server->running();
    }
};

// Built on the first call, which both benchmarks make before their loop, so the certificates and
// the archive are made once and not timed.
Bench& bench() {
    static Bench instance;
    return instance;
}

// Wall seconds summed by timeIterations, one total per benchmark, for main to divide; 0 means that
// no iteration succeeded.
double g_oursSeconds = 0;
double g_toolsSeconds = 0;

// Times `run` per iteration after `reset` (not timed) and adds the wall time
// to `total` for the ratio.
template <typename Reset, typename Run>
void timeIterations(benchmark::State& state, double& total, Reset reset, Run run) {
    if (!bench().ready) {
        state.SkipWithError("the loopback server did not start");
        return;
    }
    for (auto _ : state) {
        state.PauseTiming();
        reset();
        state.ResumeTiming();
        // A clock beside the library's own, as main needs the sum after the run; a failed
        // iteration returns before its time is added.
        const auto start = std::chrono::steady_clock::now();
        if (!run()) {
            state.SkipWithError("download or unpack failed");
            return;
        }
        total += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }
    // Counts unpacked bytes, 50 x 1 MiB = 52,428,800 an iteration, not the size of the archive.
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(kFiles * kFileBytes));
}

void BM_TransferAndUnpack(benchmark::State& state) {
    Bench& b = bench();
    const std::string zip = b.scratch / "ours.zip";
    const std::string out = b.scratch / "ours/";
    timeIterations(
        state, g_oursSeconds, [&] { fs::remove_all(out), fs::remove(zip); },
        [&] {
            const TransferResult fetched = transferToFile(
                {b.server->url("Level_Bench.zip"), zip, PackServer::caBundle(b.certificates), {}}, {});
            // The text in failure is dropped: timeIterations reports its own message for a failed
            // fetch and a failed unpack alike.
            std::string failure;
            return fetched.ok && installPack({zip, out, "Bench", PackLimits{}, {}}, failure);
        });
}

void BM_CurlAndUnzipPrograms(benchmark::State& state) {
    Bench& b = bench();
    const std::string zip = b.scratch / "tools.zip";
    const std::string out = b.scratch / "tools";
    // --fail turns an HTTP error into a failing exit status and && stops at the first failure, so
    // status 0 means that all three steps worked. The rm is part of the timed command.
    const std::string command = "curl -sS --fail --cacert '" + PackServer::caBundle(b.certificates) +
                                "' -o '" + zip + "' '" + b.server->url("Level_Bench.zip") +
                                "' && unzip -q -o '" + zip + "' -d '" + out + "' && rm '" + zip + "'";
    timeIterations(
        state, g_toolsSeconds, [&] { fs::remove_all(out), fs::remove(zip); },
        [&] { return std::system(command.c_str()) == 0; });
}

// Both run 8 iterations, so the ratio of the sums is also the ratio of the averages. Real time
// matters here because curl and unzip work in child processes, whose CPU time is not this
// thread's.
BENCHMARK(BM_TransferAndUnpack)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(8);
BENCHMARK(BM_CurlAndUnzipPrograms)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(8);

} // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    // A filter that leaves one benchmark out keeps its total at 0, and no ratio is printed. 12 s
    // against 10 s prints 1.20.
    if (g_oursSeconds > 0 && g_toolsSeconds > 0)
        std::printf("ours / (curl + unzip) = %.2f (goal: 1.20 or less)\n", g_oursSeconds / g_toolsSeconds);
    return 0;
}
