#pragma once

// A machine's symbol list: index -> name, one entry per symbol. Grids hold
// indices into their machine's list, so two grid entries hold the same symbol
// exactly when their indices are equal, and names are looked up only to draw or
// to pay.

#include <array>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

using SymbolId = std::uint8_t;

// What the evaluation treats specially; every other symbol is Plain.
enum class SymbolKind : std::uint8_t { Plain, Wild, Scatter, Bonus };

class SymbolList {
public:
    explicit SymbolList(std::initializer_list<const char*> names);

    // The base machine's 12 symbols: "5", "4", "3", "2", "1", "9", "8", "7", "6",
    // "Wild", "Scatter", "Bonus".
    static const SymbolList& base();
    // Richbaby's 11: the base list without "Bonus".
    static const SymbolList& richbaby();
    // LightCherry's 18: the base list with "Bonus" replaced by its seven specials.
    static const SymbolList& lightCherry();

    static constexpr int kMaxSymbols = 32;

    int size() const { return static_cast<int>(names_.size()); }
    const std::string& name(SymbolId id) const { return names_[id]; }
    SymbolKind kind(SymbolId id) const { return kinds_[id]; }
    // 1 for "Scatter", 1 << 8 for "Bonus", else 0. Summed over cells, the low byte
    // counts the Scatters and the rest the Bonus symbols, without a branch.
    int featureTally(SymbolId id) const { return featureTally_[id]; }
    static constexpr int kScatterTally = 1;
    static constexpr int kBonusTally = 1 << 8;
    std::optional<SymbolId> find(std::string_view name) const;
    // Every machine's list holds "Wild".
    SymbolId wild() const { return wild_; }

    // Indices 0 to 8 are the nine plain symbols in every list.
    static constexpr int kPlainCount = 9;

private:
    std::vector<std::string> names_;
    std::array<SymbolKind, kMaxSymbols> kinds_{};
    std::array<int, kMaxSymbols> featureTally_{};
    SymbolId wild_ = 0;
};
