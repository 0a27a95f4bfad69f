#include "tests/Rules/FourRowOdds.h"

#include <cmath>
#include <string_view>

namespace {

constexpr int kWild = 9;
constexpr int kScatter = 10;
constexpr int kPlain = 9;

// Draw values (of 10,000) that fall on each symbol with four rows.
constexpr std::array<int, 11> kDrawCounts{567, 566, 566, 1037, 1132, 1133, 1226, 1509, 1510, 377, 377};

// Awards for runs of 3, 4 and 5, by symbol index; the line bet is the bet / 50.
constexpr std::array<std::array<int, 3>, 9> kAwards{{
    {18, 55, 180},  // "5"
    {0, 15, 45},    // "4"
    {10, 30, 100},  // "3"
    {8, 25, 80},    // "2"
    {5, 15, 50},    // "1"
    {40, 120, 400}, // "9"
    {30, 90, 300},  // "8"
    {25, 75, 250},  // "7"
    {20, 60, 200},  // "6"
}};
constexpr int kLineBets = 50;
// Free spins for 3, 4 and 5 Scatters.
constexpr std::array<int, 6> kScatterSpins{0, 0, 0, 5, 8, 10};

// The 50 lines by the row (1 = top) they take on each reel.
constexpr std::array<std::string_view, 50> kLines{
    "11111", "44444", "22222", "33333", "12321", "43234", "23432", "32123", "12121", "43434",
    "21212", "34343", "23232", "32323", "12221", "43333", "21112", "34443", "23332", "32223",
    "11211", "44344", "22122", "33433", "22322", "33233", "11311", "44244", "22422", "33133",
    "13331", "42224", "24442", "31113", "21312", "34243", "23132", "32423", "13131", "42424",
    "24242", "31313", "13231", "31213", "24342", "42324", "11234", "44321", "12344", "43211",
};

} // namespace

FourRowOdds::Cells FourRowOdds::paidCells() {
    const double scatter = kDrawCounts[kScatter] / 10000.0;
    Cells cells{};
    for (auto& reel : cells) {
        for (int row = 0; row < 4; ++row) {
            Cell& cell = reel[static_cast<std::size_t>(row)];
            for (int s = 0; s < kSymbols; ++s) {
                cell[static_cast<std::size_t>(s)] = kDrawCounts[static_cast<std::size_t>(s)] / 10000.0;
            }
            // A Scatter drawn under an earlier kept one turns into a plain symbol.
            const double kept = scatter * std::pow(1 - scatter, row);
            cell[kScatter] = kept;
            for (int s = 0; s < kPlain; ++s) {
                cell[static_cast<std::size_t>(s)] += (scatter - kept) / kPlain;
            }
        }
    }
    return cells;
}

double FourRowOdds::lineReturnOf(const Cells& cells) {
    double total = 0;
    for (std::string_view rows : kLines) {
        std::array<const Cell*, 5> line{};
        for (int reel = 0; reel < 5; ++reel) {
            line[static_cast<std::size_t>(reel)] =
                &cells[static_cast<std::size_t>(reel)][static_cast<std::size_t>(rows[reel] - '1')];
        }
        for (int x = 0; x < kPlain; ++x) {
            for (int length = 3; length <= 5; ++length) {
                // The first cell that is not Wild is at j and holds x; up to the run's end x or Wild;
                // then a cell that is neither.
                double chance = 0;
                for (int j = 0; j < length; ++j) {
                    double p = 1;
                    for (int r = 0; r < 5 && p > 0; ++r) {
                        const Cell& c = *line[static_cast<std::size_t>(r)];
                        const double xOrWild = c[static_cast<std::size_t>(x)] + c[kWild];
                        p *= r < j         ? c[kWild]
                             : r == j      ? c[static_cast<std::size_t>(x)]
                             : r < length  ? xOrWild
                             : r == length ? 1 - xOrWild
                                           : 1;
                    }
                    chance += p;
                }
                total += chance * kAwards[static_cast<std::size_t>(x)][static_cast<std::size_t>(length - 3)];
            }
        }
    }
    return total / kLineBets;
}

std::array<double, 6> FourRowOdds::scatterCounts(int reels) {
    const double scatter = kDrawCounts[kScatter] / 10000.0;
    const double perReel = 1 - std::pow(1 - scatter, 4);
    std::array<double, 6> counts{1, 0, 0, 0, 0, 0};
    for (int reel = 0; reel < reels; ++reel) {
        for (int k = 5; k >= 0; --k) {
            counts[static_cast<std::size_t>(k)] =
                counts[static_cast<std::size_t>(k)] * (1 - perReel) +
                (k > 0 ? counts[static_cast<std::size_t>(k - 1)] * perReel : 0);
        }
    }
    return counts;
}

FourRowOdds::FourRowOdds() {
    const Cells paid = paidCells();
    lineReturn_ = lineReturnOf(paid);
    Cells free = paid;
    for (Cell& cell : free[4]) {
        cell.fill(0);
        cell[kWild] = 1;
    }
    freeSpinLineReturn_ = lineReturnOf(free);

    const std::array<double, 6> paidScatters = scatterCounts(5);
    const std::array<double, 6> freeScatters = scatterCounts(4); // reel 5 is Wild
    double firstSpins = 0;
    double addedPerSpin = 0;
    for (int s = 3; s <= 5; ++s) {
        triggerShare_ += paidScatters[static_cast<std::size_t>(s)];
        firstSpins += paidScatters[static_cast<std::size_t>(s)] * kScatterSpins[static_cast<std::size_t>(s)];
        addedPerSpin +=
            freeScatters[static_cast<std::size_t>(s)] * kScatterSpins[static_cast<std::size_t>(s)];
    }
    // Each free spin adds addedPerSpin spins on average: a series of n first spins lasts n / (1 - that).
    seriesSpins_ = firstSpins / triggerShare_ / (1 - addedPerSpin);
}
