/*
 * Pins down the texts of the two amount formatters, full digits in groups and the short form with
 * a suffix, through tables of amounts at the edges of their ranges.
 */
#include "Classes/Rules/Cfg.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <string>

namespace {

struct FormatCase {
    std::int64_t amount;
    const char* text;
};

TEST(CfgTest, FormatTo3digitsValueGroupsDigitsInThreesFromTheRight) {
    // INT64_MIN is in the table because its positive value does not fit in 64 bits, so negating it
    // first would overflow.
    const FormatCase cases[] = {
        {0, "0"},
        {7, "7"},
        {999, "999"},
        {1000, "1,000"},
        {12345, "12,345"},
        {1234567, "1,234,567"},
        {100000000, "100,000,000"},
        {-1234, "-1,234"},
        {-999, "-999"},
        {INT64_MAX, "9,223,372,036,854,775,807"},
        {INT64_MIN, "-9,223,372,036,854,775,808"},
    };
    for (const FormatCase& c : cases) {
        EXPECT_EQ(cfg::formatTo3digitsValue(c.amount), c.text) << c.amount;
    }
}

TEST(CfgTest, FormatToShrinkPicksTheSuffixAboveEachBoundary) {
    // A suffix starts only above its boundary: 1,000 stays plain and 1,001 is 1.0K. Whole
    // multiples drop the decimal, and rounding does not move on to the next suffix, so 999,999
    // reads 1000.0K. Negative amounts are written out in full.
    const FormatCase cases[] = {
        {999, "999"},
        {1000, "1000"},
        {1001, "1.0K"},
        {1500, "1.5K"},
        {1550, "1.6K"}, // 1.55 is stored slightly above 1.55
        {2000, "2K"},
        {999999, "1000.0K"},
        {1000000, "1000K"},
        {1000001, "1.0M"},
        {1999999, "2.0M"},
        {2500000, "2.5M"},
        {3000000, "3M"},
        {1000000000, "1000M"},
        {1000000001, "1.0B"},
        {5000000000, "5B"},
        {INT64_MAX, "9223372036.9B"},
        {0, "0"},
        {-5000, "-5000"},
        {-5000000000, "-5000000000"},
    };
    for (const FormatCase& c : cases) {
        EXPECT_EQ(cfg::formatToShrink(c.amount), c.text) << c.amount;
    }
}

} // namespace
