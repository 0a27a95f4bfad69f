// What a downloaded machine cannot open without: a pack missing any of these
// is not installed.
#pragma once

#include <string>
#include <vector>

// For theme T, relative to the machine's folder "Level_T/": the machine
// layouts ("GameScreenT" and "GameScreenTBg"), its two atlases (machine_T and
// symbols_T, each a plist with its picture) and one layout per symbol of the
// machine it plays ("Socre_T_<symbol>").
std::vector<std::string> machinePackFiles(const std::string& theme);
