/*
 * Writes the words of a machine's feature page, taking many of the numbers from the rules and
 * prize tables. featurePage picks one of three builders by the machine's flags, and the builder
 * fills in title, rule text and paragraphs. Some figures are read straight from constants and
 * tables; the LightCherry page plays small trial stages and reads the results off them. Nothing is
 * kept between calls. Symbols looked up with find must exist in the machine's set, as the results
 * are dereferenced unchecked.
 */
#include "tools/assetgen/gen/PayTableFeatures.h"

#include "Classes/Bonus/PrizeTables.h"
#include "Classes/Rules/BabyVote.h"
#include "Classes/Rules/Grid.h"
#include "Classes/Rules/JackpotMeters.h"
#include "Classes/Rules/LinkedStage.h"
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
    // The separator goes before each number but the first, giving "3, 4 or 5"; with `spins` set,
    // the award for n Scatters takes the place of n.
    for (int n = 3; n <= 5; ++n) {
        const int value = spins ? table.award(*scatter, n) : n;
        text += (n == 3 ? "" : n == 5 ? " or " : ", ") + std::to_string(value);
    }
    return text;
}

std::string timesInTen(double share) {
    // Adding 0.5 before the cast rounds to the nearest tenth: 0.34 gives 3.9 and reads 3, 0.36
    // gives 4.1 and reads 4. Each share is rounded alone, so the three on a page need not add up
    // to ten.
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

// "9" for BabyVote::kGirl: the symbol whose landing votes for `baby`.
std::string voterOf(const MachineRules& rules, int baby) {
    // The first match in id order is taken; if no symbol votes for the baby, the page shows "?".
    for (int id = 0; id < rules.symbols->size(); ++id) {
        const std::string& name = rules.symbols->name(static_cast<SymbolId>(id));
        if (BabyVote::voteOf(name) == baby) {
            return name;
        }
    }
    return "?";
}

FeaturePage richbabyFeatures(const MachineRules& rules) {
    // A one-all vote is put to the rule itself, so the words "or ties" appear only if a tie counts
    // as a win.
    const bool tieWins = BabyVote::decide(1, 1, BabyVote::kGirl).playerWon;
    // The game overwrites this page's rule text, so the free-spin rule goes into the first
    // paragraph, where it stays.
    return {"PICK A BABY",
            "In free spins, pick a baby.",
            true,
            {{"", freeSpinRule(rules)},
             {"VOTES", "Every " + voterOf(rules, BabyVote::kGirl) + " that lands votes for the girl, every " +
                           voterOf(rules, BabyVote::kBoy) + " the boy."},
             {"LUCKY BABY", "Reel " + std::to_string(rules.freeSpinWildReel) +
                                " is WILD in every free spin. Your baby leads" + (tieWins ? " or ties" : "") +
                                ": the series pays x" + std::to_string(BabyVote::kWonFactor) + "."}}};
}

// What LightCherry's special stage does, read from its rules: stages are started with rows of
// specials and played forward, so every number on the page is the rules' own.
struct StageFacts {
    int smallestGroup = 0;        // touching identical specials that start a stage
    std::vector<int> coinBets;    // what "Special_1".."Special_3" pay, in bets
    int growthFactor = 0;         // what a linked special's value is multiplied by when the group grows
    int rewardSpins = 0;          // reward spins at the start and after each growth
    JackpotMeters jackpotsInBets; // the jackpots in bets at the lowest bet, before the meters grow
};

// A grid with `count` of `special` on the top row from reel 1 on, every other cell blank.
Grid topRowOf(const MachineRules& rules, SymbolId special, int count) {
    Grid grid(*rules.symbols, rules.rows);
    const SymbolId blank = *rules.symbols->find("1");
    // Every cell is filled first, so the stage sees no special beyond those asked for; a count of
    // 0 leaves the board blank. `count` must not exceed the number of reels.
    for (int entry = 0; entry < grid.size(); ++entry) {
        grid[entry] = blank;
    }
    for (int reel = 0; reel < count; ++reel) {
        grid[grid.cell(reel, 1)] = special;
    }
    return grid;
}

StageFacts stageFacts(const MachineRules& rules) {
    StageFacts facts;
    const SymbolId first = *rules.symbols->find("Special_1");
    // Tries 0, 1, 2 and so on specials side by side until a stage starts: if 2 fail and 3 start
    // one, the answer is 3. Each try has a new LinkedStage, so nothing carries over from a failed
    // one. One row has a single cell per reel, hence the limit; reaching it ends the search
    // without a trial.
    while (facts.smallestGroup < Grid::kReels &&
           !LinkedStage(*rules.symbols).start(topRowOf(rules, first, facts.smallestGroup))) {
        ++facts.smallestGroup;
    }
    const JackpotMeters none{};
    // Each coin special gets a stage of its own, and a bet of 1 makes the amount read directly in
    // bets.
    for (int coin = 1; coin <= 3; ++coin) {
        LinkedStage stage(*rules.symbols);
        stage.start(
            topRowOf(rules, *rules.symbols->find("Special_" + std::to_string(coin)), facts.smallestGroup));
        facts.coinBets.push_back(static_cast<int>(stage.amountOf(0, 1, none)));
    }
    LinkedStage stage(*rules.symbols);
    Grid grid = topRowOf(rules, first, facts.smallestGroup);
    stage.start(grid);
    // Read before a spin is taken, while the count is still the starting one.
    facts.rewardSpins = stage.rewardSpinsLeft();
    const int before = stage.cell(0).value;
    grid[grid.cell(0, 2)] = first; // one more touching the group, under its first cell
    // The stage takes its spin first and is then given the board with the added special, which
    // makes the group grow.
    stage.takeRewardSpin();
    stage.advance(grid);
    // Whole-number division against the value saved before the growth: 5 going to 10 gives 2,
    // while a factor of 1.5 would read 1.
    facts.growthFactor = stage.cell(0).value / before;
    // One base bet of 1,000 coins, so the meters' bet multiples read whole.
    constexpr std::int64_t kUnit = 1000;
    const JackpotMeters meters = JackpotMeters::at(kUnit, kUnit, {});
    // Division drops any part of a bet: 12,500 coins would read 12.
    facts.jackpotsInBets = {meters.mini / kUnit, meters.minor / kUnit, meters.major / kUnit,
                            meters.grand / kUnit};
    return facts;
}

FeaturePage lightCherryFeatures(const MachineRules& rules) {
    const StageFacts facts = stageFacts(rules);
    const auto bets = [](std::int64_t n) { return std::to_string(n) + " x the bet"; };
    const std::string coins = std::to_string(facts.coinBets[0]) + ", " + std::to_string(facts.coinBets[1]) +
                              " or " + bets(facts.coinBets[2]);
    const std::string spins = std::to_string(facts.rewardSpins);
    const JackpotMeters& j = facts.jackpotsInBets;
    return {
        "SPECIAL STAGE",
        "Coin specials pay " + coins +
            ", jackpot specials a jackpot. SCATTERs win free spins, each with one whole reel WILD.",
        false,
        {{"START", std::to_string(facts.smallestGroup) + " or more touching identical specials start it."},
         {"REWARD SPINS", spins + " free spins; each growth resets them to " + spins + "."},
         {"GROWTH",
          "Newcomers join at the start value; held coins x" + std::to_string(facts.growthFactor) + "."},
         {"COLLECTION", "No spins left: every linked special pays. A full board of " +
                            std::to_string(LinkedStage::kCells) + ": the last pays again."},
         {"JACKPOTS", "MINI " + bets(j.mini) + ", MINOR " + std::to_string(j.minor) + " x; MAJOR from " +
                          std::to_string(j.major) + " x and GRAND from " + std::to_string(j.grand) +
                          " x on growing meters. One landing next to the group joins as a coin."}}};
}

} // namespace

FeaturePage featurePage(const MachineRules& rules) {
    // babyVotes is tested first, so it decides if both flags are set; a machine with neither gets
    // the base page.
    if (rules.babyVotes) {
        return richbabyFeatures(rules);
    }
    if (rules.linkedSpecials) {
        return lightCherryFeatures(rules);
    }
    return baseFeatures(rules);
}

} // namespace ag
