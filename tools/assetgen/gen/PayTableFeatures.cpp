#include "tools/assetgen/gen/PayTableFeatures.h"

#include "Classes/Bonus/PrizeTables.h"
#include "Classes/Rules/PayTable.h"
#include "apps/slot-sim/BonusValues.h"
#include "tools/assetgen/gen/MachineFigureTexts.h"

#include <algorithm>

namespace ag {

namespace {

// "5, 8 or 10" free spins for "3, 4 or 5" Scatters, from the pay table.
std::string freeSpinCounts(const MachineRules& rules, bool spins) {
    const PayTable table(*rules.symbols, rules.rows);
    const auto scatter = rules.symbols->find("Scatter");
    std::string text;
    for (int n = 3; n <= 5; ++n) {
        const int value = spins ? table.award(*scatter, n) : n;
        text += (n == 3 ? "" : n == 5 ? " or " : ", ") + std::to_string(value);
    }
    return text;
}

std::string timesInTen(double share) {
    return std::to_string(static_cast<int>(share * 10 + 0.5)) + " times in 10";
}

std::string freeSpinRule(const MachineRules& rules) {
    return freeSpinCounts(rules, false) + " SCATTERs anywhere on the reels win " +
           freeSpinCounts(rules, true) + " FREE SPINS at the bet that won them.";
}

FeaturePage baseFeatures(const MachineRules& rules) {
    const long long wheelTop = *std::max_element(g_bonus12.begin(), g_bonus12.end()) * kCoinsPerBonusUnit;
    FeaturePage page{"FREE SPINS AND BONUS GAMES",
                     freeSpinRule(rules) +
                         " In every free spin one whole reel turns WILD before the lines are read. SCATTERs "
                         "in free spins win more free spins; the series pays its total when it ends.",
                     false,
                     {}};
    if (rules.bonusGames) {
        page.paragraphs = {
            {"", "3 or more BONUS symbols anywhere open one of three bonus games:"},
            {"CHEST PICK", timesInTen(BonusValues::kChestShare) + ": a chest pays up to 3 x the bet."},
            {"CARD PICK", timesInTen(BonusValues::kCardShare) + ": find pairs; their score pays x the bet."},
            {"BONUS WHEEL", timesInTen(BonusValues::kWheelShare) + ": fixed prizes up to " +
                                groupedText(wheelTop) + " coins."},
        };
    }
    return page;
}

FeaturePage richbabyFeatures(const MachineRules& rules) {
    return {"PICK A BABY", "In free spins, pick a baby.", true, {{"", freeSpinRule(rules)}}};
}

} // namespace

FeaturePage featurePage(const MachineRules& rules) {
    if (rules.theme == "Richbaby") {
        return richbabyFeatures(rules);
    }
    return baseFeatures(rules);
}

} // namespace ag
