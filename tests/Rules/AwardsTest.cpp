/*
 * Checks the award for a run of equal symbols, which depends on the symbol, the length of the run
 * and the number of rows. The short lookup reads the row count from a global that the tests set,
 * while the pay table is built for a given count and must agree with the direct lookup.
 */
#include "Classes/Rules/Awards.h"
#include "Classes/Rules/PayTable.h"

#include "tests/Rules/RowCountGuard.h"

#include <gtest/gtest.h>

#include <stdexcept>

TEST(AwardsTest, LookupsByRowCount) {
    // The same run can pay differently by rows: three 7s give 20 on 3 rows and 25 on 4. Runs of 2
    // or 6 pay 0 instead of failing, as do symbols that are known but have no award.
    const struct {
        int rows;
        const char* symbol;
        int run, award;
    } cases[] = {
        {3, "7", 3, 20},        {4, "7", 3, 25},       {3, "7", 2, 0},
        {3, "7", 6, 0},         {3, "4", 3, 0},        {4, "4", 3, 0},
        {3, "4", 5, 15},        {4, "4", 5, 45},       {3, "Scatter", 4, 8},
        {4, "Scatter", 4, 8},   {3, "Scatter", 5, 10}, {3, "Wild", 5, 500},
        {4, "Wild", 5, 400},    {3, "1", 3, 4},        {4, "9", 4, 120},
        {3, "Special_1", 3, 0}, {3, "Bonus", 5, 0},    {3, "Special_Jackpot_Grand", 5, 0},
    };
    for (const auto& c : cases) {
        RowCountGuard rows(c.rows);
        EXPECT_EQ(Awards::getAward(c.symbol, c.run), c.award)
            << c.rows << " rows, " << c.symbol << " x" << c.run;
    }
}

TEST(AwardsTest, UnknownSymbolIsAnErrorWhateverTheRun) {
    RowCountGuard rows(4);
    // Known on 3 rows, where it pays 0 above, but unknown on 4.
    EXPECT_THROW(Awards::getAward("Special_1", 3), std::out_of_range);
    EXPECT_THROW(Awards::getAward("", 0), std::out_of_range);
    g_nRowCount = 3;
    EXPECT_THROW(Awards::getAward("", 3), std::out_of_range);
    // The name is checked before the run: a length of 9 would pay 0 for a known symbol but must
    // throw here.
    EXPECT_THROW(Awards::getAward("Big_Wild", 9), std::out_of_range);
}

TEST(AwardsTest, PayTableReadsTheSameAwards) {
    for (const auto& [list, rows] : {std::pair{&SymbolList::base(), 3}, std::pair{&SymbolList::richbaby(), 4},
                                     std::pair{&SymbolList::lightCherry(), 3}}) {
        const PayTable table(*list, rows);
        for (int id = 0; id < list->size(); ++id) {
            // 0 to 6 goes past both ends of the paying runs, so the zeros are compared as well.
            // The row count is passed in, so the global plays no part.
            for (int run = 0; run <= 6; ++run) {
                EXPECT_EQ(table.award(static_cast<SymbolId>(id), run),
                          Awards::getAward(list->name(static_cast<SymbolId>(id)), run, rows));
            }
        }
    }
    // A list that does not fit the row count fails when the table is built, not at a later award
    // lookup.
    EXPECT_THROW(PayTable(SymbolList::lightCherry(), 4), std::out_of_range);
}
