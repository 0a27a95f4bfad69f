#pragma once

// A machine's symbol list: index -> name, one entry per symbol. Grids hold
// indices into their machine's list, so two grid entries hold the same symbol
// exactly when their indices are equal, and names are looked up only to draw or
// to pay.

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

    int size() const { return static_cast<int>(names_.size()); }
    const std::string& name(SymbolId id) const { return names_[id]; }
    SymbolKind kind(SymbolId id) const { return kinds_[id]; }
    std::optional<SymbolId> find(std::string_view name) const;
    // Every machine's list holds "Wild".
    SymbolId wild() const { return wild_; }

    // Indices 0 to 8 are the nine plain symbols in every list.
    static constexpr int kPlainCount = 9;

private:
    std::vector<std::string> names_;
    std::vector<SymbolKind> kinds_;
    SymbolId wild_ = 0;
};
