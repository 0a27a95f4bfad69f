/*
 * Defines the machines' symbol lists and derives from each name, once, the kind and tally that
 * scoring later reads by index. A symbol's id is its position in the list, so the order of the
 * names is part of the data.
 */
#include "Classes/Rules/SymbolList.h"

#include <cassert>

namespace {
SymbolKind kindOf(std::string_view name) {
    if (name == "Wild") {
        return SymbolKind::Wild;
    }
    if (name == "Scatter") {
        return SymbolKind::Scatter;
    }
    if (name == "Bonus") {
        return SymbolKind::Bonus;
    }
    return SymbolKind::Plain;
}
} // namespace

SymbolList::SymbolList(std::initializer_list<const char*> names) {
    assert(names.size() <= kMaxSymbols);
    for (const char* name : names) {
        // Read before the name is appended, so it equals the index the name is about to take.
        const auto id = static_cast<SymbolId>(names_.size());
        kinds_[id] = kindOf(name);
        if (kinds_[id] == SymbolKind::Wild) {
            wild_ = id;
        }
        // Three Scatters and two Bonus symbols sum to 3 + 512 = 515, which splits back into 515 &
        // 0xff = 3 and 515 >> 8 = 2.
        featureTally_[id] = kinds_[id] == SymbolKind::Scatter ? kScatterTally
                            : kinds_[id] == SymbolKind::Bonus ? kBonusTally
                                                              : 0;
        names_.emplace_back(name);
    }
    // wild_ starts at 0, so in a list without "Wild" this looks at entry 0, finds another kind and
    // fails.
    assert(kinds_[wild_] == SymbolKind::Wild);
}

std::optional<SymbolId> SymbolList::find(std::string_view name) const {
    for (std::size_t i = 0; i < names_.size(); ++i) {
        if (names_[i] == name) {
            return static_cast<SymbolId>(i);
        }
    }
    return std::nullopt;
}

const SymbolList& SymbolList::base() {
    // WeightedDraw::symbols relies on this order: its fallbacks 11 and 10 are "Bonus" and
    // "Scatter" here.
    static const SymbolList list{"5", "4", "3", "2", "1", "9", "8", "7", "6", "Wild", "Scatter", "Bonus"};
    return list;
}

const SymbolList& SymbolList::richbaby() {
    static const SymbolList list{"5", "4", "3", "2", "1", "9", "8", "7", "6", "Wild", "Scatter"};
    return list;
}

const SymbolList& SymbolList::lightCherry() {
    // The first eleven entries match the base list, so ids 0 to 10 mean the same symbol in all
    // three lists.
    static const SymbolList list{"5",
                                 "4",
                                 "3",
                                 "2",
                                 "1",
                                 "9",
                                 "8",
                                 "7",
                                 "6",
                                 "Wild",
                                 "Scatter",
                                 "Special_1",
                                 "Special_2",
                                 "Special_3",
                                 "Special_Jackpot_Mini",
                                 "Special_Jackpot_Minor",
                                 "Special_Jackpot_Major",
                                 "Special_Jackpot_Grand"};
    return list;
}
