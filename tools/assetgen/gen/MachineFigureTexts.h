// The information page's texts, from the checked-in figures table
// (data/machine-figures.json, written by apps/machine-figures): one line per
// figure, each with its heading and its value as the player reads it.
#pragma once

#include <nlohmann/json.hpp>

#include <string>
#include <vector>

namespace ag {

struct FigureLine {
    std::string name; // the node name the value label carries ("figure_rtp_lowest_bet")
    std::string heading;
    std::string value;
};

struct MachineFigureTexts {
    std::vector<FigureLine> lines;
    std::vector<std::string> notes; // what the figures mean, under them
};

// The table that the build compiled in.
const nlohmann::json& machineFiguresTable();

// The texts of `theme`'s entry in `table`; a theme the table lacks says so.
MachineFigureTexts machineFigureTexts(const nlohmann::json& table, const std::string& theme);

// "96.4%", "1,234.5%": a share as a percent with one decimal.
std::string percentText(double share);
// "1 in 3.2": how often a thing with this chance per paid spin comes.
std::string oneInText(double share);
// "1,234,567": grouped by thousands.
std::string groupedText(long long value);

} // namespace ag
