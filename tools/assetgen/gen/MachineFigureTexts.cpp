/*
 * Turns the measured figures of one machine, held as JSON, into the lines and notes a player
 * reads. machineFigureTexts finds the theme's entry, takes numbers from it and from its two bet
 * records, and passes them to the text helpers, which share format and groupWhole for rounding and
 * commas. Keys read with at() are mandatory, and a missing one throws; optional parts are tested
 * with contains() or by a frequency above zero.
 */
#include "tools/assetgen/gen/MachineFigureTexts.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <stdexcept>
#include <utility>
#include <vector>

namespace ag {

namespace {

// The pattern must consume exactly one double. Output beyond 63 characters is cut off by snprintf.
std::string format(const char* pattern, double value) {
    char text[64];
    std::snprintf(text, sizeof text, pattern, value);
    return text;
}

// "1234.5" -> "1,234.5": the whole part grouped.
std::string groupWhole(const std::string& number) {
    // Without a decimal point find returns npos, and min turns that into the full length.
    const std::size_t whole = std::min(number.find('.'), number.size());
    std::string grouped;
    for (std::size_t i = 0; i < number.size(); ++i) {
        // A comma goes in where the whole digits still to come are a multiple of three: in
        // "1234.5" whole is 4, so i = 1 leaves 3. The sign test keeps "-123" from becoming
        // "-,123".
        if (i > 0 && i < whole && (whole - i) % 3 == 0 && number[i - 1] != '-') {
            grouped += ',';
        }
        grouped += number[i];
    }
    return grouped;
}

std::string betValueText(const nlohmann::json& bet) {
    return groupedText(bet.at("bet_value").get<long long>());
}

// "116.5%  (116.4% to 116.5%)": an estimate with its 95% range.
std::string rtpText(const nlohmann::json& rtp) {
    return percentText(rtp.at("value").get<double>()) + "  (" + percentText(rtp.at("ci95")[0].get<double>()) +
           " to " + percentText(rtp.at("ci95")[1].get<double>()) + ")";
}

// "card 100.0%, wheel 76.2% to 114.3%": each gamble's return of one guess, from its worst guess to its
// best, in the table's order.
std::string doubleUpText(const nlohmann::json& table) {
    // A vector, not a map, keeps the gambles in table order.
    std::vector<std::pair<std::string, std::pair<double, double>>> gambles;
    for (const nlohmann::json& guess : table.at("double_up")) {
        const std::string gamble = guess.at("gamble");
        const double back = guess.at("collect_after_wins").at(0).at("return").get<double>();
        // Only the last gamble is compared, so guesses of one gamble must be adjacent in the
        // table; otherwise it would be listed twice.
        if (gambles.empty() || gambles.back().first != gamble) {
            gambles.push_back({gamble, {back, back}});
        }
        auto& [low, high] = gambles.back().second;
        low = std::min(low, back);
        high = std::max(high, back);
    }
    std::string text;
    for (const auto& [gamble, range] : gambles) {
        text += (text.empty() ? "" : ", ") + gamble + " " + percentText(range.first);
        // Compares the rounded texts, not the numbers: 0.9999 and 1.0001 both read "100.0%" and
        // show as one figure.
        if (percentText(range.second) != percentText(range.first)) {
            text += " to " + percentText(range.second);
        }
    }
    return text;
}

double value(const nlohmann::json& entry, const char* key) {
    return entry.at(key).at("value").get<double>();
}

} // namespace

const nlohmann::json& machineFiguresTable() {
    // Read and parsed on the first call only; later calls return the same object. If reading or
    // parsing throws, the static stays uninitialised and the next call tries again.
    static const nlohmann::json table = [] {
        std::ifstream file(SLOT_MACHINE_FIGURES);
        if (!file) {
            throw std::runtime_error(std::string("cannot read ") + SLOT_MACHINE_FIGURES);
        }
        return nlohmann::json::parse(file);
    }();
    return table;
}

std::string percentText(double share) {
    return groupWhole(format("%.1f", 100 * share)) + "%";
}

std::string oneInText(double share) {
    // Must come before the division below, which has no finite result for zero.
    if (share <= 0) {
        return "never";
    }
    const double every = 1 / share;
    // The decimal is dropped from 100 up, or where it would round to ".0": 0.25 gives "1 in 4",
    // 0.3125 gives "1 in 3.2".
    const bool whole = every >= 100 || std::fabs(every - std::round(every)) < 0.05;
    return "1 in " + groupWhole(format(whole ? "%.0f" : "%.1f", every));
}

std::string groupedText(long long value) {
    return groupWhole(std::to_string(value));
}

MachineFigureTexts machineFigureTexts(const nlohmann::json& table, const std::string& theme) {
    MachineFigureTexts texts;
    // Points into the caller's table, so nothing is copied and the table must outlive its use
    // here.
    const nlohmann::json* entry = nullptr;
    for (const nlohmann::json& machine : table.at("machines")) {
        // The loop runs to the end, so the last of several entries with the same theme wins.
        entry = machine.at("theme") == theme ? &machine : entry;
    }
    if (!entry) {
        texts.notes.push_back("This machine has not been measured yet.");
        return texts;
    }
    const nlohmann::json& low = entry->at("lowest_bet");
    const nlohmann::json& high = entry->at("highest_bet");
    // Decided from the lowest bet alone but applied to both, so the highest bet must then have
    // "rtp_by_pick" too.
    const bool picks = low.contains("rtp_by_pick");
    // Richbaby's return depends on the pick; its headline is a random pick's.
    const auto headline = [picks](const nlohmann::json& bet) {
        return picks ? bet.at("rtp_by_pick").at("random") : bet.at("rtp");
    };
    const double hits = value(*entry, "hit_frequency");
    const double freeSpins = value(*entry, "free_spin_frequency");
    texts.lines = {
        {"figure_rtp_lowest_bet", "Return at the lowest bet, " + betValueText(low), rtpText(headline(low))},
        {"figure_rtp_highest_bet", "Return at the highest bet, " + betValueText(high),
         rtpText(headline(high))},
    };
    if (picks) {
        const nlohmann::json& byPick = low.at("rtp_by_pick");
        texts.lines.push_back(
            {"figure_rtp_by_pick", "Lowest bet, always the girl / the boy",
             percentText(value(byPick, "girl")) + " / " + percentText(value(byPick, "boy"))});
    }
    if (entry->contains("special_stage")) {
        const nlohmann::json& stage = entry->at("special_stage");
        // Two objects share this key: the bet record's holds a part of the return, the entry's
        // holds frequencies and jackpots.
        texts.lines.push_back({"figure_stage_rtp", "Of the return at the lowest bet, special stages",
                               percentText(value(low, "special_stage"))});
        texts.lines.push_back({"figure_stage_frequency", "A special stage starts",
                               oneInText(value(stage, "frequency")) + " paid spins"});
        std::string jackpots;
        // This array fixes the display order; iterating the JSON object would give alphabetical
        // order.
        const std::pair<const char*, const char*> names[] = {
            {"mini", "Mini"}, {"minor", "Minor"}, {"major", "Major"}, {"grand", "Grand"}};
        for (const auto& [key, shown] : names) {
            // "1 in 204" without its "1 in ": the heading says it once.
            jackpots += (jackpots.empty() ? "" : ", ") + std::string(shown) + " " +
                        oneInText(value(stage.at("jackpots").at(key), "frequency")).substr(5);
        }
        texts.lines.push_back({"figure_jackpots", "Jackpots, 1 in ... paid spins", jackpots});
    }
    texts.lines.push_back({"figure_hit_frequency", "A paid spin wins something",
                           oneInText(hits) + " spins (" + percentText(hits) + ")"});
    texts.lines.push_back({"figure_free_spins", "Free spins start", oneInText(freeSpins) + " paid spins"});
    // The key is required for every machine; a zero leaves the line out.
    const double bonus = value(*entry, "bonus_game_frequency");
    if (bonus > 0) {
        texts.lines.push_back({"figure_bonus_games", "A bonus game opens", oneInText(bonus) + " paid spins"});
    }
    texts.lines.push_back({"figure_largest_win", "Largest win seen",
                           groupWhole(format("%.0f", entry->at("largest_win_bets").get<double>())) +
                               " x the bet (lines and free spins)"});
    // Read from the table's root, not the entry, so it is the same for every theme.
    texts.lines.push_back({"figure_double_up", "A double-up guess returns", doubleUpText(table)});

    const auto spins = table.at("spins_per_run").get<long long>();
    texts.notes.push_back(
        "Long-run averages of " + groupedText(spins) +
        " simulated paid spins at each bet, with this machine's own rules; in brackets the 95% range. "
        "A session can pay far more or less.");
    // Here "rtp" is the return before the doubling, while the headline used "rtp_by_pick", so the
    // lowest bet needs both keys.
    if (picks) {
        texts.notes.push_back(
            "Returns for a random pick; your pick changes them, as a won series pays twice. "
            "Before that doubling the machine returns " +
            percentText(value(low, "rtp")) + " at the lowest bet.");
    }
    if (entry->contains("special_stage")) {
        const nlohmann::json& stage = entry->at("special_stage");
        const nlohmann::json& jackpots = stage.at("jackpots");
        texts.notes.push_back("Jackpot meters grown " +
                              std::to_string(stage.at("jackpot_seconds").get<long long>()) +
                              " seconds (just started): MAJOR pays " +
                              format("%.0f", jackpots.at("major").at("pay_bets").get<double>()) + ", GRAND " +
                              format("%.0f", jackpots.at("grand").at("pay_bets").get<double>()) +
                              " x the bet; grown meters pay more.");
    }
    // Shown only when the lowest bet returns over 100% and bonus games occur.
    if (value(low, "rtp") > 1 && value(*entry, "bonus_game_frequency") > 0) {
        texts.notes.push_back("Bonus wheel prizes are fixed coins, so small bets return more.");
    }
    return texts;
}

} // namespace ag
