/*
 * Builds the rules of each theme from one common base. forTheme() accepts only names that the
 * configuration lists, then picks LightCherry's own set, richbaby() or the plain base; all()
 * passes every configured name through it.
 */
#include "Classes/Rules/MachineRules.h"

#include "Classes/Rules/Cfg.h"
#include "Classes/Rules/Grid.h"

// An unknown name is not refused here: the index then equals the theme count, one past the last
// theme.
MachineRules Machines::base(const std::string& theme) {
    int index = 0;
    while (index < cfg::getThemeCount() && cfg::getThemeName(index) != theme) {
        ++index;
    }
    // Values follow the field order of MachineRules; the Wild reel and baby votes keep their
    // defaults.
    return MachineRules{theme, index, &SymbolList::base(), 3, 30, true, true, false};
}

MachineRules Machines::richbaby() {
    MachineRules rules = base("Richbaby");
    rules.symbols = &SymbolList::richbaby();
    rules.rows = 4;
    rules.lineCount = 50;
    rules.baseFreeSpins = false;
    rules.bonusGames = false;
    // Wild reels count from 1, so this is the last reel.
    rules.freeSpinWildReel = Grid::kReels;
    rules.babyVotes = true;
    return rules;
}

std::optional<MachineRules> Machines::forTheme(const std::string& theme, std::string* why) {
    for (int i = 0; i < cfg::getThemeCount(); ++i) {
        if (cfg::getThemeName(i) != theme) {
            continue;
        }
        if (theme == "LightCherry") {
            return MachineRules{theme, i, &SymbolList::lightCherry(), 3, 30, true, false, true};
        }
        if (theme == "Richbaby") {
            return richbaby();
        }
        return base(theme);
    }
    if (why) {
        *why = "unknown theme \"" + theme + "\"";
    }
    return std::nullopt;
}

std::vector<MachineRules> Machines::all() {
    std::vector<MachineRules> machines;
    for (int i = 0; i < cfg::getThemeCount(); ++i) {
        if (auto rules = forTheme(cfg::getThemeName(i), nullptr)) {
            machines.push_back(*rules);
        }
    }
    return machines;
}
