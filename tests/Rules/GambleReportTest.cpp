/*
 * Checks the gamble report in its JSON and text forms against a few known fractions.
 */
#include "apps/slot-sim/GambleReport.h"

#include <gtest/gtest.h>

namespace {

TEST(GambleReportTest, EveryGuessOfBothGamblesWithItsExactReturns) {
    const nlohmann::json guesses = GambleReport::json();
    ASSERT_EQ(guesses.size(), 12u);
    EXPECT_EQ(guesses[0]["gamble"], "card");
    // Index 2 means collecting after three wins, as the lists start at one win.
    EXPECT_EQ(guesses[0]["collect_after_wins"][2]["return_fraction"], "1/1");
    EXPECT_EQ(guesses[0]["collect_after_wins"][2]["chance_fraction"], "1/8");
    // Six card guesses come before the six wheel guesses, so index 10 is wheel guess 4.
    const nlohmann::json& pair = guesses[10];
    EXPECT_EQ(pair["gamble"], "wheel");
    EXPECT_EQ(pair["winning_outcomes"], 12);
    EXPECT_EQ(pair["outcomes"], 21);
    EXPECT_EQ(pair["multiplier"], 2);
    EXPECT_EQ(pair["collect_after_wins"][0]["return_fraction"], "8/7");
    EXPECT_EQ(pair["collect_after_wins"][1]["return_fraction"], "64/49");
    const std::string text = GambleReport::text();
    // 8/7 is 114.29 percent, the return of a wheel guess after one win.
    EXPECT_NE(text.find("114.29% 8/7"), std::string::npos) << text;
    EXPECT_NE(text.find("76.19% 16/21"), std::string::npos) << text;
}

} // namespace
