// What a machine's feature page says: the one page of the pay table that
// differs by machine beyond its tables. The base machines describe their
// free spins and bonus games; a machine with a feature of its own (Richbaby's
// pick, LightCherry's specials) has its own case here.
#pragma once

#include "Classes/Rules/MachineRules.h"

#include <string>
#include <vector>

namespace ag {

// One line under the rule text: a gold heading (may be empty) and its words.
struct FeatureParagraph {
    std::string heading;
    std::string text;
};

struct FeaturePage {
    std::string title;
    // The label tagged 301 on the page. On Richbaby the game writes its own rule text there, in four
    // lines; this is only what the layout holds until then.
    std::string ruleText;
    bool gameWritesRuleText = false;
    std::vector<FeatureParagraph> paragraphs; // under the rule text, one line each
};

FeaturePage featurePage(const MachineRules& rules);

} // namespace ag
