// Zips one machine's folder into its pack: the folder itself is the first
// entry ("Level_Circus/"), then everything inside it, depth first, names in
// byte order, each folder listed as its own entry before what it holds (so
// that unzippers which make no parent folders on their own read it too).
#pragma once

#include <filesystem>
#include <string>
#include <vector>

struct PackFolderResult {
    bool ok = false;
    std::string error;
    std::vector<std::filesystem::path> inputs; // every folder and file read
};

// Writes `zip` through a temporary file renamed into place, so an interrupted
// build never leaves half a pack behind.
PackFolderResult packFolder(const std::filesystem::path& folder, const std::filesystem::path& zip);
