// Installs a fetched machine pack: unpacks it into a staging folder beside
// the machine's folder, checks that the machine can open from what landed,
// and only then moves it into place, so a failed or partial unpack never
// leaves half a machine where the game looks for one.
//
// For theme T in the writable folder W: the pack may write only under
// "Level_T/"; it is unpacked into W + ".Level_T.unpacking/", and its
// "Level_T" then replaces W + "Level_T". Whatever happens, the staging folder
// and the pack file are gone when installPack returns.
#pragma once

#include "Classes/Download/PackLimits.h"

#include <string>
#include <vector>

struct PackInstall {
    std::string zipPath;
    std::string folder; // W, ending with '/'
    std::string theme;  // T
    PackLimits limits;
    // Files, relative to "Level_T/", the machine cannot open without.
    std::vector<std::string> requiredFiles;
};

// True when the machine is in place; otherwise false with the reason in
// `failure` and the earlier W + "Level_T" (if any) as it was.
bool installPack(const PackInstall& install, std::string& failure);
