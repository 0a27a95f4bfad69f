/*
 * Looks up awards in two constant tables, one per board height, each built on first use and shared
 * by later calls. The two-argument form takes the height from g_nRowCount, so that global must be
 * set for the current machine first.
 */
#include "Classes/Rules/Awards.h"

#include "Classes/Rules/Globals.h"

#include <array>
#include <map>

namespace {
using Row = std::array<int, 3>; // runs of 3, 4, 5

// Symbols that pay nothing still need a row of zeros, since a missing key throws. The Special rows
// exist only here, so asking for one with four rows throws.
const std::map<std::string, Row>& threeRowTable() {
    static const std::map<std::string, Row> table{
        {"1", {4, 8, 20}},
        {"2", {6, 10, 40}},
        {"3", {8, 15, 60}},
        {"4", {0, 10, 15}},
        {"5", {15, 20, 100}},
        {"6", {15, 30, 120}},
        {"7", {20, 40, 140}},
        {"8", {20, 50, 160}},
        {"9", {30, 60, 180}},
        {"Wild", {40, 100, 500}},
        {"Scatter", {5, 8, 10}},
        {"Bonus", {0, 0, 0}},
        {"Special_1", {0, 0, 0}},
        {"Special_2", {0, 0, 0}},
        {"Special_3", {0, 0, 0}},
        {"Special_Jackpot_Mini", {0, 0, 0}},
        {"Special_Jackpot_Minor", {0, 0, 0}},
        {"Special_Jackpot_Major", {0, 0, 0}},
        {"Special_Jackpot_Grand", {0, 0, 0}},
    };
    return table;
}

const std::map<std::string, Row>& fourRowTable() {
    static const std::map<std::string, Row> table{
        {"1", {5, 15, 50}},    {"2", {8, 25, 80}},       {"3", {10, 30, 100}},    {"4", {0, 15, 45}},
        {"5", {18, 55, 180}},  {"6", {20, 60, 200}},     {"7", {25, 75, 250}},    {"8", {30, 90, 300}},
        {"9", {40, 120, 400}}, {"Wild", {40, 120, 400}}, {"Scatter", {5, 8, 10}}, {"Bonus", {0, 0, 0}},
    };
    return table;
}
} // namespace

int Awards::getAward(const std::string& symbol, int runLength) {
    return getAward(symbol, runLength, g_nRowCount);
}

int Awards::getAward(const std::string& symbol, int runLength, int rows) {
    // The lookup comes before the length check, so an unknown symbol throws even for a run of 2.
    // For "7", a run of 4 on three rows reads row[1], which is 40.
    const Row& row = (rows == 4 ? fourRowTable() : threeRowTable()).at(symbol);
    return runLength >= 3 && runLength <= 5 ? row[runLength - 3] : 0;
}
