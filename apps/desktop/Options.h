#pragma once
// The `slot` command line:
//   slot [--data-dir DIR] [--window WxH] [--content-url URL] [--ca-bundle FILE] [--headless] [--seed N]
//        [--script FILE] [--frame-stats FILE]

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
    // Nothing, with `error` set, when an option is unknown, lacks its value or the value is bad.
    static std::optional<Options> parse(const std::vector<std::string>& args, std::string* error);
    static const char* usage();
};
