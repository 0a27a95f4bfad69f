// assetgen: draws every asset of the game into one folder (the build's
// <build>/assets) and lists them in its manifest.
//
//   assetgen [--fonts DIR] [--lame PROGRAM] [--jobs N] [--only NAME[,NAME...]] OUT_DIR
//
// --only runs just the named generators (for working on one family of art);
// it writes no manifest and removes nothing.
#include "tools/assetgen/core/AssetWriter.h"
#include "tools/assetgen/core/Mp3Encoder.h"
#include "tools/assetgen/core/Parallel.h"
#include "tools/assetgen/core/Typeface.h"
#include "tools/assetgen/gen/Generators.h"

#include <chrono>
#include <cstdio>
#include <cstring>
#include <exception>
#include <set>
#include <sstream>
#include <string>
#include <thread>

namespace {

// Returns 2 for main to pass on as the exit status, which tells a wrong command line from a failed
// run, status 1.
int usage() {
    std::fprintf(stderr, "usage: assetgen [--fonts DIR] [--lame PROGRAM] [--jobs N] [--only NAME[,NAME...]] "
                         "OUT_DIR\ngenerators:");
    for (const ag::Generator& g : ag::generators())
        std::fprintf(stderr, " %s", g.name);
    std::fprintf(stderr, "\n");
    return 2;
}

} // namespace

int main(int argc, char** argv) {
    std::string fontDir = "/usr/share/fonts/truetype/dejavu", outDir;
    // hardware_concurrency() may return 0 when the count is unknown, so the result is held between
    // 1 and 4: 0 gives 1 job, 16 cores give 4.
    unsigned jobs = std::min(4u, std::max(1u, std::thread::hardware_concurrency()));
    std::set<std::string> only;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        // An option standing last has no value, so it matches none of the option branches and ends
        // in the usage message through the "-" test.
        const bool hasValue = i + 1 < argc;
        if (arg == "--fonts" && hasValue) {
            fontDir = argv[++i];
        } else if (arg == "--lame" && hasValue) {
            ag::Mp3Encoder::setProgram(argv[++i]);
        } else if (arg == "--jobs" && hasValue) {
            // atoi gives 0 for text that is no number, which becomes 1 job, as does a negative
            // value.
            jobs = static_cast<unsigned>(std::max(1, std::atoi(argv[++i])));
        } else if (arg == "--only" && hasValue) {
            std::stringstream list(argv[++i]);
            // Names add up over repeated --only options, and the set drops duplicates.
            for (std::string name; std::getline(list, name, ',');)
                only.insert(name);
        } else if (arg.starts_with("-") || !outDir.empty()) {
            return usage();
        } else {
            outDir = arg;
        }
    }
    if (outDir.empty())
        return usage();

    std::vector<ag::Generator> chosen;
    // Starts as a copy of the requested names, and each generator found is struck off. erase()
    // returns 1 for a name still in the set, so the same call selects the generator; whatever
    // remains matched nothing. The chosen ones keep the order of generators(), not that of the
    // command line.
    std::set<std::string> unknown = only;
    for (const ag::Generator& g : ag::generators())
        if (only.empty() || unknown.erase(g.name))
            chosen.push_back(g);
    if (!unknown.empty()) {
        std::fprintf(stderr, "assetgen: no generator named %s\n", unknown.begin()->c_str());
        return usage();
    }

    const auto started = std::chrono::steady_clock::now();
    try {
        // The typeface is set up before the parallel part starts, so generators that measure or
        // draw text find it ready.
        ag::Typeface::init(fontDir);
        ag::AssetWriter out(outDir);
        ag::parallelFor(chosen.size(), jobs, [&](size_t i) {
            try {
                chosen[i].run(out);
            } catch (const std::exception& e) {
                // Puts the generator's name in front of the message, since the outer handler
                // prints only what() and could not tell which one failed.
                throw std::runtime_error(std::string(chosen[i].name) + ": " + e.what());
            }
        });
        // Compares counts, so an --only that names every generator still counts as a full run and
        // finishes the manifest.
        if (chosen.size() == ag::generators().size())
            out.finish();
        const double seconds =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
        std::printf("assetgen: %zu files, %.1f MB in %.2f s\n", out.fileCount(), out.totalBytes() / 1e6,
                    seconds);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "assetgen: %s\n", e.what());
        return 1;
    }
    return 0;
}
