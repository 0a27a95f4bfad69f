/*
 * Runs the stage over 15 held cells that carry over from one reward spin to the next. start()
 * looks for the first group and fills the cells; after that takeRewardSpin() counts a spin down
 * and advance() reads its grid, putting the count back to three on growth. Both search through
 * linkedGroup(), which walks a map of kinds instead of the grid, so held cells count even where
 * the new grid shows something else. The payout methods read the held cells and change nothing.
 */
#include "Classes/Rules/LinkedStage.h"

#include <cassert>

namespace {

constexpr int kRows = 3;
constexpr int kCoinKinds = 3;
constexpr int kSpecials = 7;
constexpr int kMinGroup = 3;

} // namespace

// value() throws when the list has no "Special_1".
LinkedStage::LinkedStage(const SymbolList& symbols) : firstSpecial_(symbols.find("Special_1").value()) {}

int LinkedStage::kindOf(SymbolId symbol) const {
    // Relies on the seven specials having consecutive ids: with "Special_1" at id 20, id 22 gives
    // kind 3 and id 19 gives 0.
    const int kind = symbol - firstSpecial_ + 1;
    return kind >= 1 && kind <= kSpecials ? kind : 0;
}

// A recursive flood fill: the bits in `linked` double as the visited marks, so each cell is
// counted once and the recursion ends.
int LinkedStage::linkedGroup(const std::array<int, kCells>& kinds, int cell, int kind,
                             std::uint32_t& linked) const {
    // The range tests must stay first, since advance() can pass cell -1, which may neither index
    // the array nor shift.
    if (cell < 0 || cell >= kCells || kinds[cell] == 0 || (linked & (1u << cell)) != 0 ||
        (kind != 0 && kinds[cell] != kind)) {
        return 0;
    }
    linked |= 1u << cell;
    const int reel = cell / kRows;
    const int row = cell % kRows;
    int size = 1;
    // The row tests keep the walk inside one reel: cells 2 and 3 are neighbours in number, but one
    // is the bottom of a reel and the other the top of the next.
    if (row > 0) {
        size += linkedGroup(kinds, cell - 1, kind, linked);
    }
    if (reel > 0) {
        size += linkedGroup(kinds, cell - kRows, kind, linked);
    }
    if (row < kRows - 1) {
        size += linkedGroup(kinds, cell + 1, kind, linked);
    }
    if (reel < Grid::kReels - 1) {
        size += linkedGroup(kinds, cell + kRows, kind, linked);
    }
    return size;
}

bool LinkedStage::start(const Grid& grid) {
    assert(grid.rows() == kRows);
    std::array<int, kCells> kinds{};
    for (int c = 0; c < kCells; ++c) {
        kinds[c] = kindOf(grid[c + 1]);
    }
    std::uint32_t seen = 0;
    for (int c = 0; c < kCells; ++c) {
        std::uint32_t group = 0;
        if ((seen & (1u << c)) != 0) {
            continue;
        }
        // For a plain cell the kind passed is 0, but its own zero entry stops the search before 0
        // can mean any special.
        const int size = linkedGroup(kinds, c, kinds[c], group);
        seen |= group;
        if (size == 0) {
            continue;
        }
        // Written for groups below three too, so the count means something only after start() has
        // returned true.
        lastLinkedCount_ = size;
        if (size < kMinGroup) {
            continue;
        }
        // A coin special holds its own value, a jackpot 1; newcomers take the same.
        baseValue_ = kinds[c] <= kCoinKinds ? kinds[c] : 1;
        // The first group found in cell order wins, and all 15 cells are rewritten, which clears
        // what an earlier stage held.
        for (int j = 0; j < kCells; ++j) {
            cells_[j] = (group & (1u << j)) != 0 ? HeldCell{j + 1, grid[j + 1], baseValue_, kinds[c], true}
                                                 : HeldCell{};
        }
        active_ = true;
        rewardSpinsLeft_ = kRewardSpins;
        growthCount_ = 0;
        return true;
    }
    return false;
}

bool LinkedStage::advance(const Grid& grid) {
    std::array<int, kCells> kinds{};
    bool newcomer = false;
    int last = -1; // the last linked cell: the group is looked for through it
    for (int c = 0; c < kCells; ++c) {
        const int landed = kindOf(grid[c + 1]);
        // A held cell keeps its place on the map when nothing special lands on it.
        kinds[c] = landed != 0 ? landed : cells_[c].kind;
        newcomer = newcomer || (landed != 0 && !cells_[c].held());
        if (cells_[c].pays()) {
            last = c;
        }
    }
    // Without a special on a free cell the group cannot grow, so the held cells stay as they are.
    if (!newcomer) {
        return false;
    }
    std::uint32_t linked = 0;
    // The paying cells form one connected group, so any of them serves as the start; kind 0 lets
    // different specials link.
    const int size = linkedGroup(kinds, last, 0, linked);
    bool grew = false;
    for (int c = 0; c < kCells; ++c) {
        HeldCell& held = cells_[c];
        const int landed = kindOf(grid[c + 1]);
        if ((linked & (1u << c)) == 0) {
            if (landed != 0 && !held.held()) {
                held = HeldCell{c + 1, grid[c + 1], 0, landed, false};
            }
            continue;
        }
        // Unchanged size means the newcomers landed apart. Otherwise, with a base value of 2,
        // three coins joined by a fourth go from 2 to 4 each and the newcomer takes 2, 14 in all.
        if (lastLinkedCount_ >= size) {
            continue;
        }
        if (!held.held()) {
            // A jackpot that lands touching the group joins it as a plain coin.
            held = HeldCell{c + 1, grid[c + 1], baseValue_, landed <= kCoinKinds ? landed : 1, true};
            grew = true;
        } else if (!held.pays()) {
            held.value = baseValue_;
            held.fresh = true;
            grew = true;
        } else if (held.kind <= kCoinKinds) {
            held.value *= 2;
            held.fresh = true;
        }
    }
    // Updated after the loop, because every cell has to be compared with the old count.
    lastLinkedCount_ = size;
    if (grew) {
        rewardSpinsLeft_ = kRewardSpins;
        ++growthCount_;
    }
    return grew;
}

std::vector<int> LinkedStage::collectionOrder() const {
    std::vector<int> order;
    for (int row = 0; row < kRows; ++row) {
        for (int reel = 0; reel < Grid::kReels; ++reel) {
            // Cells are numbered down each reel, so the top row is 0, 3, 6, 9, 12.
            const int c = reel * kRows + row;
            if (cells_[c].pays()) {
                order.push_back(c);
            }
        }
    }
    return order;
}

std::int64_t LinkedStage::amountOf(int cell, std::int64_t betValue, const JackpotMeters& jackpots) const {
    const HeldCell& held = cells_[static_cast<std::size_t>(cell)];
    if (!held.pays()) {
        return 0;
    }
    switch (held.kind) {
    case HeldCell::kMini:
        return jackpots.mini;
    case HeldCell::kMinor:
        return jackpots.minor;
    case HeldCell::kMajor:
        return jackpots.major;
    case HeldCell::kGrand:
        return jackpots.grand;
    default:
        return held.value * betValue;
    }
}

bool LinkedStage::fullBoard() const {
    for (const HeldCell& held : cells_) {
        if (!held.pays()) {
            return false;
        }
    }
    return true;
}

std::int64_t LinkedStage::total(std::int64_t betValue, const JackpotMeters& jackpots) const {
    std::int64_t sum = 0;
    for (int c : collectionOrder()) {
        sum += amountOf(c, betValue, jackpots);
    }
    if (fullBoard()) {
        // Cell 14, the bottom of the last reel, is the last one in collectionOrder(), hence the
        // one paid twice.
        sum += amountOf(kCells - 1, betValue, jackpots);
    }
    return sum;
}
