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
