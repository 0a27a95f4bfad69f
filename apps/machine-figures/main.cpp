// machine-figures: measures every machine (at least 10^8 paid spins a figure by default) and writes
// the table the information pages are drawn from.
//
//   machine-figures [--spins N] [--seed S] [--threads T] OUT_FILE
//
// Rebuild the game afterwards: the pages are drawn from the table at build time.

#include "apps/machine-figures/MachineFigures.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

namespace {
int usage() {
    std::fputs("usage: machine-figures [--spins N] [--seed S] [--threads T] OUT_FILE\n", stderr);
    return 2;
}
} // namespace

int main(int argc, char** argv) {
    FiguresSettings settings;
    std::string out;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        const bool hasValue = i + 1 < argc;
        if (arg == "--spins" && hasValue) {
            settings.spins = std::strtoull(argv[++i], nullptr, 10);
        } else if (arg == "--seed" && hasValue) {
            settings.seed = std::strtoull(argv[++i], nullptr, 10);
        } else if (arg == "--threads" && hasValue) {
            settings.threads = std::atoi(argv[++i]);
        } else if (arg.starts_with("-") || !out.empty()) {
            return usage();
        } else {
            out = arg;
        }
    }
    if (out.empty() || settings.spins < 1 || settings.threads < 1) {
        return usage();
    }
    const std::string table = MachineFigures::measureAll(settings).dump(2) + "\n";
    std::ofstream file(out, std::ios::binary);
    if (!(file << table)) {
        std::fprintf(stderr, "machine-figures: cannot write %s\n", out.c_str());
        return 1;
    }
    return 0;
}
