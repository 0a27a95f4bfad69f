#pragma once

// The rules a theme's pay-table pages and its information page describe: the machine the simulator
// plays for that theme, or the base machine while the theme's own rules are not simulated yet.

#include "Classes/Rules/MachineRules.h"

#include <string>

inline MachineRules pagedMachine(const std::string& theme) {
    if (auto rules = Machines::forTheme(theme, nullptr)) {
        return *rules;
    }
    return Machines::base(theme);
}
