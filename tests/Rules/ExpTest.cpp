/*
 * Checks the experience table in both directions: the total at which a level starts, the level a
 * total belongs to, and the percentage of the way to the next level. Later cases take their bounds
 * from getPassExperence, so the table rows checked first are what anchors them to fixed numbers.
 */
#include "Classes/Rules/Exp.h"

#include <gtest/gtest.h>

TEST(ExpTest, TellingRowsOfTheLevelTable) {
    const struct {
        int level;
        std::int64_t exp;
    } rows[] = {{0, 0},
                {1, 400000},
                {8, 8100000},
                {9, 15600000},
                {10, 17200000},
                {19, 57200000},
                {50, 859200000},
                {79, 7264700000},
                {100, 30835700000},
                {248, 602451315700000},
                {249, 833138025700000},
                {278, 4818447559700000}};
    for (const auto& row : rows) {
        EXPECT_EQ(Exp::getPassExperence(row.level), row.exp) << row.level;
    }
    // The range runs past level 278, the last table row, so the rise must also hold where the
    // values are extrapolated.
    for (int level = 1; level <= 300; ++level) {
        ASSERT_LT(Exp::getPassExperence(level - 1), Exp::getPassExperence(level)) << level;
    }
}

TEST(ExpTest, TableGoesOnLinearlyPastItsEnd) {
    // Each level past 278 adds the whole total of level 278 once more.
    EXPECT_EQ(Exp::getPassExperence(279), 2 * Exp::getPassExperence(278));
    EXPECT_EQ(Exp::getPassExperence(280), 3 * Exp::getPassExperence(278));
}

TEST(ExpTest, LevelOfAnExperience) {
    const struct {
        std::int64_t exp;
        int level;
    } cases[] = {{0, 0},
                 {399999, 0},
                 {400000, 1},
                 {15600000, 9},
                 {15599999, 8},
                 {4818447559699999, 277},
                 {4818447559700000, 279},
                 {-5, 0}};
    for (const auto& c : cases) {
        EXPECT_EQ(Exp::returnLevelByEXP(c.exp), c.level) << c.exp;
    }
}

TEST(ExpTest, PercentageOfTheLevel) {
    // One point of the 400,000 that level 0 needs is 0.00025 percent.
    EXPECT_FLOAT_EQ(Exp::returnExpPercentage(1), 0.00025f);
    EXPECT_EQ(Exp::returnExpPercentage(400000), 0.0f);
    EXPECT_FLOAT_EQ(Exp::returnExpPercentage(400000 + 250000), 50.0f); // half of 400000 to 900000
    // From the start of level 278 on, the percentage stays at 0.
    EXPECT_EQ(Exp::returnExpPercentage(Exp::getPassExperence(278)), 0.0f);
    EXPECT_EQ(Exp::returnExpPercentage(Exp::getPassExperence(278) * 3), 0.0f);
}

TEST(ExpTest, PercentageStaysInRangeUpToTheLastLevel) {
    // Including levels 250 to 277, measured towards the next level's start.
    for (int level = 0; level < 278; ++level) {
        const std::int64_t start = Exp::getPassExperence(level);
        const std::int64_t end = Exp::getPassExperence(level + 1);
        // The three probes sit just after the level's start, halfway through it and just before
        // its end.
        for (const std::int64_t exp : {start + 1, start + (end - start) / 2, end - 1}) {
            const float percent = Exp::returnExpPercentage(exp);
            ASSERT_GT(percent, 0.0f) << level;
            // 100 is allowed because one point short of the end of a level trillions wide rounds
            // to 100 in a float.
            ASSERT_LE(percent, 100.0f) << level;
        }
        ASSERT_NEAR(Exp::returnExpPercentage(start + (end - start) / 2), 50.0f, 0.01f) << level;
    }
}
