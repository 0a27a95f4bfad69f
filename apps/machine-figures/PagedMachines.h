#pragma once

// The rules a theme's pay-table pages and its information page describe: the machine the simulator
// and the machine screen play for that theme (Machines::forTheme), so the pages cannot describe
// another machine than the one the player spins.

#include "Classes/Rules/MachineRules.h"

#include <stdexcept>
#include <string>

inline MachineRules pagedMachine(const std::string& theme) {
    std::string why;
    if (auto rules = Machines::forTheme(theme, &why)) {
        return *rules;
    }
    throw std::invalid_argument(why);
}
