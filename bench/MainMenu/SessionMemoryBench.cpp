// Peak memory of a session on a machine screen: the `slot` program itself, headless, plays
// machine_session.slot (the lobby, "GoldenDragon_v2", twenty spins) in a fresh data folder, and the
// kernel's account of its largest resident set is the figure; its log is session.log in that folder. A
// process of its own, so nothing the benchmark program loaded counts.

#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

// The session's peak resident set in bytes, or -1 when it did not run to its end.
long peakResidentBytes(const fs::path& folder) {
    const std::string script = SLOT_SOURCE_DIR "/bench/MainMenu/machine_session.slot";
    const pid_t child = fork();
    if (child == 0) {
        // The session's log lines go to a file beside its data, not into the benchmark's table.
        if (chdir(folder.c_str()) == 0 && std::freopen("session.log", "w", stderr)) {
            execl(SLOT_PROGRAM, SLOT_PROGRAM, "--headless", "--seed", "11", "--data-dir", "data", "--script",
                  script.c_str(), static_cast<char*>(nullptr));
        }
        _exit(127);
    }
    int status = 0;
    rusage usage{};
    if (child < 0 || wait4(child, &status, 0, &usage) != child || !WIFEXITED(status) ||
        WEXITSTATUS(status) != 0) {
        return -1;
    }
    return usage.ru_maxrss * 1024L; // kilobytes on Linux
}

void BM_PeakMemoryOfAMachineSession(benchmark::State& state) {
    const fs::path folder = fs::temp_directory_path() / ("slot-bench-session-" + std::to_string(::getpid()));
    long peak = 0;
    for (auto _ : state) {
        fs::remove_all(folder);
        fs::create_directories(folder);
        peak = peakResidentBytes(folder);
        if (peak < 0) {
            state.SkipWithError("the session did not run to its end");
        }
    }
    fs::remove_all(folder);
    state.counters["peak_MiB"] = static_cast<double>(peak) / (1024.0 * 1024.0);
}
BENCHMARK(BM_PeakMemoryOfAMachineSession)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

} // namespace
