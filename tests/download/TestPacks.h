// Zip packs built by the download tests, entry by entry, with names stored
// exactly as given (hostile ones included).
#pragma once

#include "tools/packgen/ZipWriter.h"

#include <string>
#include <vector>

struct PackEntry {
    std::string name; // a name ending with '/' is a folder entry
    std::string bytes;
};

inline bool writePack(const std::string& path, const std::vector<PackEntry>& entries) {
    ZipWriter zip(path);
    for (const PackEntry& entry : entries) {
        const bool added =
            entry.name.ends_with('/') ? zip.addFolder(entry.name) : zip.addFile(entry.name, entry.bytes);
        if (!added)
            return false;
    }
    return zip.close();
}

// What a downloaded machine of `theme` needs to open, inside its folder.
inline std::vector<std::string> machineFiles(const std::string& theme) {
    std::vector<std::string> files = {
        "GameScreen" + theme + ".layout.json", "GameScreen" + theme + "Bg.layout.json",
        "machine_" + theme + ".plist",         "machine_" + theme + ".png",
        "symbols_" + theme + ".plist",         "symbols_" + theme + ".png"};
    for (const char* symbol : {"1", "2", "3", "4", "5", "6", "7", "8", "9", "Wild", "Scatter", "Bonus"})
        files.push_back("Socre_" + theme + "_" + symbol + ".layout.json");
    return files;
}
