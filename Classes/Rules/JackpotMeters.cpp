/*
 * Turns a bet into four jackpot values, two of them raised by growth that scales with the bet
 * multiple.
 */
#include "Classes/Rules/JackpotMeters.h"

namespace {
constexpr std::int64_t kMiniBets = 10;
constexpr std::int64_t kMinorBets = 20;
constexpr std::int64_t kMajorBets = 45;
constexpr std::int64_t kGrandBets = 260;
constexpr double kGrowthScale = 10;
} // namespace

JackpotMeters JackpotMeters::at(std::int64_t betValue, std::int64_t baseBetValue, JackpotGrowth growth) {
    // A base bet of 0 or less gives multiple 0, which drops the growth.
    const std::int64_t multiple = baseBetValue > 0 ? betValue / baseBetValue : 0;
    const auto grown = [multiple](double part) {
        // A part of 1.5 at multiple 20 adds 1.5 x 20 x 10 = 300.
        return static_cast<std::int64_t>(part * static_cast<double>(multiple) * kGrowthScale);
    };
    return JackpotMeters{.mini = betValue * kMiniBets,
                         .minor = betValue * kMinorBets,
                         .major = grown(growth.major) + betValue * kMajorBets,
                         .grand = grown(growth.grand) + betValue * kGrandBets};
}
