#pragma once
// ViewerOptions: slot-view's command line (slot-view --help lists it), with the conventions of every
// program here (apps/command-line/CommandLine.h).

#include "engine/core/Geometry.h"

#include <optional>
#include <string>
#include <vector>

struct ViewerOptions {
    std::string layout;   // a base name ("SymbolSheetCircus") or a path to a .layout.json file
    std::string assetDir; // the asset folder; every folder under it is searched
    eng::Size window{1136, 640};
    std::string timeline;   // played once the layout is loaded ("" : the autoplay one, if any)
    bool list = false;      // print the layout's members, handlers and timelines, then exit
    std::string screenshot; // without a window: write this PNG and exit
    double wait = 0;        // seconds of game time before the screenshot
    std::string script;     // a scripted session
    bool headless = false;
    bool help = false;

    // Null with `error` set to one line when the arguments are wrong. With --help nothing else is checked.
    static std::optional<ViewerOptions> parse(const std::vector<std::string>& args, std::string& error);
    static std::string usage();
};
