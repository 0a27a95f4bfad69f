#pragma once
// The `slot` command line (slot --help lists it):
//   slot [--data-dir DIR] [--window WxH] [--content-url URL] [--ca-bundle FILE] [--headless] [--seed N]
//        [--script FILE] [--frame-stats FILE]
// with the conventions of every program here (apps/command-line/CommandLine.h).

#include "engine/core/Geometry.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

struct Options {
    std::string dataDir; // "": the default under the user's XDG data folder
    eng::Size window{1136, 640};
    std::string contentUrl; // "": the machine packs this build made
    std::string caBundle;   // "": the system's certificate authorities
    bool headless = false;
    std::optional<std::uint64_t> seed;
    std::string script;
    std::string frameStats; // "": no frame-time probe
    bool help = false;
};

class OptionParser {
public:
    // Nothing, with `error` set to one line, when an option is unknown, lacks its value or the value is
    // bad. With --help nothing else is checked.
    static std::optional<Options> parse(const std::vector<std::string>& args, std::string* error);
    // The --help text: the options, and the keys of the window.
    static std::string usage();
};
