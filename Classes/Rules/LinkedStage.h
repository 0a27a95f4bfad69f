#pragma once

// LightCherry's special stage as plain rules: three or more touching identical
// specials start it and are held with a value; then each reward-spin result is
// read: specials that touch the linked group join it (the group's values double,
// the newcomers take the stage's base value, and the reward spins go back to
// three), specials that land apart are held with value 0 and may be linked later.
// When no reward spins are left, or all 15 cells are linked, every linked cell pays.
//
// Cells are 0 to 14: reel cell / 3, row cell % 3 (0 the top), grid entry cell + 1.
// The machine screen and the simulator both play a stage through this class.

#include "Classes/Rules/Grid.h"
#include "Classes/Rules/HeldCell.h"
#include "Classes/Rules/JackpotMeters.h"

#include <array>
#include <cstdint>
#include <vector>

class LinkedStage {
public:
    static constexpr int kCells = 15;
    static constexpr int kRewardSpins = 3;

    // `symbols` is LightCherry's list.
    explicit LinkedStage(const SymbolList& symbols);

    // Reads a result outside the stage: true, with the group held, when it starts the stage.
    bool start(const Grid& grid);
    // A reward spin begins: one fewer left.
    void takeRewardSpin() { --rewardSpinsLeft_; }
    // Reads a reward spin's result; true when the linked group grew.
    bool advance(const Grid& grid);
    // No reward spin follows: none is left, or every cell is linked.
    bool readyToCollect() const { return rewardSpinsLeft_ <= 0 || lastLinkedCount_ == kCells; }
    // Collection is under way: the stage's draws go back to their first kind.
    void beginCollection() { growthCount_ = 0; }
    void finish() { active_ = false; }

    bool active() const { return active_; }
    int rewardSpinsLeft() const { return rewardSpinsLeft_; }
    int growthCount() const { return growthCount_; }
    int baseValue() const { return baseValue_; }
    int lastLinkedCount() const { return lastLinkedCount_; }
    const HeldCell& cell(int cell) const { return cells_[static_cast<std::size_t>(cell)]; }
    // The cell's drawing is up to date.
    void markDrawn(int cell) { cells_[static_cast<std::size_t>(cell)].fresh = false; }

    // The linked cells in the order they are collected: row by row from the top, each row left to right.
    std::vector<int> collectionOrder() const;
    // What a linked cell pays at `betValue`, with the jackpots as they were when the stage was decided.
    std::int64_t amountOf(int cell, std::int64_t betValue, const JackpotMeters& jackpots) const;
    // All 15 cells are linked: the last cell collected pays once more.
    bool fullBoard() const;
    // Every linked cell's amount, and the full-board bonus.
    std::int64_t total(std::int64_t betValue, const JackpotMeters& jackpots) const;

private:
    int kindOf(SymbolId symbol) const; // 1 to 7 for a special, else 0
    // Marks in `linked` the cells of the group through `cell`: of `kind`'s specials, or of any (kind 0).
    int linkedGroup(const std::array<int, kCells>& kinds, int cell, int kind, std::uint32_t& linked) const;

    SymbolId firstSpecial_;
    bool active_ = false;
    int rewardSpinsLeft_ = 0;
    int growthCount_ = 0;
    int baseValue_ = 0;
    int lastLinkedCount_ = 0;
    std::array<HeldCell, kCells> cells_{};
};
