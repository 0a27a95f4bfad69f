// packgen: zips a machine's folder into the pack the game downloads.
//
//   packgen [--depfile FILE] <folder> <zip>
//
// The depfile lists every folder and file that went into the pack, so the
// build makes the pack again whenever any of them changes or a file is added.
#include "tools/packgen/PackFolder.h"

#include <cstdio>
#include <fstream>
#include <string>

namespace {

// Make-style escaping for the paths of a depfile.
std::string escaped(const std::string& path) {
    std::string out;
    for (char c : path) {
        if (c == ' ' || c == '#' || c == '\\')
            out += '\\';
        if (c == '$')
            out += '$';
        out += c;
    }
    return out;
}

bool writeDepfile(const std::string& depfile, const std::string& zip, const PackFolderResult& pack) {
    std::ofstream out(depfile, std::ios::trunc);
    out << escaped(zip) << ":";
    for (const auto& input : pack.inputs)
        out << " \\\n  " << escaped(input.string());
    out << "\n";
    return static_cast<bool>(out.flush());
}

int usage() {
    std::fprintf(stderr, "usage: packgen [--depfile FILE] <folder> <zip>\n");
    return 2;
}

} // namespace

int main(int argc, char** argv) {
    std::string depfile;
    int at = 1;
    if (argc > 2 && std::string(argv[1]) == "--depfile") {
        depfile = argv[2];
        at = 3;
    }
    if (argc - at != 2)
        return usage();
    const std::string folder = argv[at];
    const std::string zip = argv[at + 1];
    const PackFolderResult pack = packFolder(folder, zip);
    if (!pack.ok) {
        std::fprintf(stderr, "packgen: %s\n", pack.error.c_str());
        return 1;
    }
    if (!depfile.empty() && !writeDepfile(depfile, zip, pack)) {
        std::fprintf(stderr, "packgen: cannot write %s\n", depfile.c_str());
        return 1;
    }
    return 0;
}
