/*
 * Turns the tally of a finished run into estimates with 95% intervals, then prints them as text or
 * JSON. Both outputs start from the same figures call, so they show the same numbers, and the
 * machine's rule flags decide which sections appear. The tally holds sums and sums of squares,
 * which is enough to get a mean and its spread without keeping the samples. Returns are in bets
 * per paid spin, so 1.0 is 100%; the text multiplies by 100, while the JSON keeps the plain ratio.
 */
#include "apps/slot-sim/Report.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace {
// Two-sided 95% point of the normal distribution. The intervals therefore rely on n being large
// enough for the mean to be nearly normal.
constexpr double kZ95 = 1.959963984540054;

// The mean of n samples with its 95% interval; `extraVariance` is spread per
// sample that the samples themselves do not show.
Estimate meanOf(const Moments& m, std::uint64_t n, double scale = 1.0, double extraVariance = 0.0) {
    // Reached for a machine without free-spin series, for example, where the count is 0; a
    // division would give NaN.
    if (n == 0) {
        return {0.0, 0.0, 0.0};
    }
    const double count = static_cast<double>(n);
    const double mean = m.sum / count;
    // When all samples are equal, rounding can bring the difference slightly below zero, and its
    // square root would be NaN. The extra variance is added after the clamp so that it is never
    // swallowed by it.
    const double variance = std::max(0.0, m.sumSquares / count - mean * mean) + extraVariance;
    // Dividing by n - 1 covers both the sample correction and the averaging over n. One sample
    // shows no spread, so its interval shrinks to the mean itself.
    const double half = n > 1 ? kZ95 * std::sqrt(variance / (count - 1)) : 0.0;
    // The scale is applied last, to the mean and both ends, so `extraVariance` must be given in
    // the samples' own unit, before scaling.
    return {mean * scale, (mean - half) * scale, (mean + half) * scale};
}

// Each sample is 0 or 1 and equals its own square, so the count of hits serves as both sums. With
// 25 hits in 100 the variance is 0.25 - 0.0625 = 0.1875 and the interval about 16.5% to 33.5%.
Estimate shareOf(std::uint64_t hits, std::uint64_t n) {
    Moments m;
    m.sum = static_cast<double>(hits);
    m.sumSquares = m.sum;
    return meanOf(m, n);
}

// The two bare numbers become a JSON array, while the pairs that start with a string become an
// object's members.
nlohmann::json jsonOf(const Estimate& e) {
    return {{"value", e.value}, {"ci95", {e.low, e.high}}};
}

// Text beyond 255 characters is cut. The values go through C varargs, so strings must be passed as
// c_str() and each integer must match its pattern exactly, hence the casts at the callers.
std::string format(const char* pattern, auto... values) {
    char buffer[256];
    std::snprintf(buffer, sizeof buffer, pattern, values...);
    return buffer;
}

std::string percent(const Estimate& e) {
    return format("%8.3f%%   95%% CI %.3f%% to %.3f%%", 100 * e.value, 100 * e.low, 100 * e.high);
}

// A share of 0.004 gives "1 in 250.0"; a zero share has no such form and would divide by zero.
std::string oneIn(double share) {
    return share > 0 ? format("1 in %.1f", 1.0 / share) : std::string("never");
}

// Commas go in from the right, so the positions still to come do not shift: 1234567 becomes
// 1234,567 and then 1,234,567. Stopping above 0 keeps 123 from getting a leading comma. The value
// must not be negative, because a sign would be counted as a digit.
std::string grouped(std::int64_t value) {
    std::string digits = std::to_string(value);
    for (int i = static_cast<int>(digits.size()) - 3; i > 0; i -= 3) {
        digits.insert(static_cast<std::size_t>(i), ",");
    }
    return digits;
}
} // namespace

// Per-spin figures divide by the paid spins, per-series figures by the series and per-stage
// figures by the stages. Each of these counts may be zero, and the figure is then 0 rather than
// NaN.
Figures Report::figures(const RunResult& run) {
    const Tally& t = run.tally;
    const std::uint64_t n = t.paidSpins;
    const double gameMean = run.bonusGame.mean;
    // Bonus games are valued at their mean prize; their own spread (variance per game
    // times games per spin) is added back so the intervals hold for the real game.
    const double gamesPerSpin = n ? t.bonusGames.sum / static_cast<double>(n) : 0.0;
    // Mean square less squared mean. For the chest pick alone that is 3.5 - 2.25 = 1.25; at 0.02
    // games a spin it would add 0.025 to the variance per spin.
    const double gameVariance = run.bonusGame.meanSquare - gameMean * gameMean;
    const double bonusSpread = gamesPerSpin * gameVariance;

    Figures f{};
    f.rtp = meanOf(t.total, n, 1.0, bonusSpread);
    f.lineRtp = meanOf(t.lines, n);
    f.freeSpinRtp = meanOf(t.freeSpins, n);
    // The samples here count games, and the scale turns them into bets. Scaling multiplies a
    // variance by the squared mean prize, so the spread, already in bets squared, is divided by
    // that first. A zero mean prize skips the division.
    f.bonusRtp = meanOf(t.bonusGames, n, gameMean, gameMean > 0 ? bonusSpread / (gameMean * gameMean) : 0.0);
    f.hitFrequency = shareOf(t.hits, n);
    f.freeSpinTriggers = shareOf(t.freeSpinTriggers, n);
    f.bonusGames = meanOf(t.bonusGames, n);
    f.bonusGamesInFreeSpinsShare =
        t.bonusGames.sum > 0 ? static_cast<double>(t.bonusGamesInFreeSpins) / t.bonusGames.sum : 0.0;
    // A trigger is recorded even on a machine that plays no free spins, so the trigger count
    // stands for series only when one of these rules is on.
    const bool series = run.machine.baseFreeSpins || run.machine.babyVotes;
    f.series = series ? t.freeSpinTriggers : 0;
    // The sample is a whole series, not a paid spin, so this interval is usually much wider than
    // those above.
    f.seriesSpins = meanOf(t.seriesSpins, f.series);
    f.seriesWin = meanOf(t.seriesWin, f.series);
    f.retriggersPerSeries =
        f.series ? static_cast<double>(t.retriggers) / static_cast<double>(f.series) : 0.0;
    f.largestWin = t.largestWin;
    f.chestValue = BonusValues::chestPick().mean;
    f.cardValue = BonusValues::cardPick().mean;
    f.wheelValue = BonusValues::wheel(run.betValue).mean;
    f.bonusGameValue = gameMean;
    // With no spins or no stages the sums above the line are 0 too, so dividing by 1 gives 0.
    const double spins = n ? static_cast<double>(n) : 1.0;
    const double stages = t.stages ? static_cast<double>(t.stages) : 1.0;
    f.stageRtp = meanOf(t.stage, n);
    f.stageInFreeSpinsRtp = t.stageInFreeSpins / spins;
    f.stagesPerSpin = static_cast<double>(t.stages) / spins;
    f.rewardSpinsPerStage = static_cast<double>(t.rewardSpins) / stages;
    f.linkedCellsPerStage = static_cast<double>(t.linkedCells) / stages;
    f.fullBoardsPerStage = static_cast<double>(t.fullBoards) / stages;
    for (std::size_t k = 0; k < t.jackpots.size(); ++k) {
        f.jackpotsPerSpin[k] = static_cast<double>(t.jackpots[k]) / spins;
        // Averaged over the jackpots collected, not over the spins, so it is the size of one
        // jackpot and not its share of the return.
        f.jackpotMeanBets[k] = t.jackpots[k] ? t.jackpotBets[k] / static_cast<double>(t.jackpots[k]) : 0.0;
    }
    f.rtpGirlPick = meanOf(t.withGirlPick, n);
    f.rtpBoyPick = meanOf(t.withBoyPick, n);
    f.rtpRandomPick = meanOf(t.withRandomPick, n);
    // At least 1, so that a run without series reports three zero shares.
    const double seriesCount = static_cast<double>(std::max<std::uint64_t>(f.series, 1));
    f.girlLedShare = static_cast<double>(t.girlLedSeries) / seriesCount;
    f.boyLedShare = static_cast<double>(t.boyLedSeries) / seriesCount;
    f.tiedShare = static_cast<double>(t.tiedSeries) / seriesCount;
    return f;
}

std::string Report::text(const RunResult& run) {
    const Figures f = figures(run);
    const MachineRules& m = run.machine;
    // Must stay the same test as in figures(), or the series section would print for a machine
    // whose series count was forced to 0.
    const bool series = m.baseFreeSpins || m.babyVotes;
    std::string out;
    // The strings behind c_str() are temporaries that live until the whole statement ends, which
    // is after format has copied them.
    out += format("%s: %d rows, %d lines; bet step %d = %s coins; %s paid spins, seed %llu\n",
                  m.theme.c_str(), m.rows, m.lineCount, run.settings.betStep, grouped(run.betValue).c_str(),
                  grouped(static_cast<std::int64_t>(run.tally.paidSpins)).c_str(),
                  static_cast<unsigned long long>(run.settings.seed));
    // With votes, the doubling depends on which baby the player picks, so the headline leaves it
    // out and the returns for each pick follow below.
    out += (m.babyVotes ? "  RTP before doubling  " : "  RTP                  ") + percent(f.rtp) + "\n";
    out += "    line wins          " + percent(f.lineRtp) + "\n";
    out += (m.babyVotes ? "    free spins         " + percent(f.freeSpinRtp) + "   before doubling\n"
                        : "    free spins         " + percent(f.freeSpinRtp) + "\n");
    out += m.bonusGames ? "    bonus games        " + percent(f.bonusRtp) + "\n"
                        : "    bonus games        none on this machine\n";
    if (m.babyVotes) {
        // The entries refer to estimates inside `f`, which lives to the end of the function. The
        // names are padded to one width to keep the columns in line.
        const struct {
            const char* pick;
            const Estimate& rtp;
        } picks[] = {{"always the girl", f.rtpGirlPick},
                     {"always the boy ", f.rtpBoyPick},
                     {"a random pick  ", f.rtpRandomPick}};
        for (const auto& p : picks) {
            // What remains of the pick's return after the line wins is shown as free spins, so
            // this part includes the doubling, unlike the free-spin line above.
            out += format("  RTP, %s   ", p.pick) + percent(p.rtp) +
                   format("   free spins %.3f%%\n", 100 * (p.rtp.value - f.lineRtp.value));
        }
        out += format(
            "  series led by        the girl %.2f%%, the boy %.2f%%, tied %.2f%% (a tie is the player's)\n",
            100 * f.girlLedShare, 100 * f.boyLedShare, 100 * f.tiedShare);
    }
    out += "  hit frequency        " + percent(f.hitFrequency) + "   " + oneIn(f.hitFrequency.value) + "\n";
    out += "  free-spin triggers   " + percent(f.freeSpinTriggers) + "   " + oneIn(f.freeSpinTriggers.value) +
           "\n";
    if (m.bonusGames) {
        out += "  bonus games          " + percent(f.bonusGames) + "   " + oneIn(f.bonusGames.value) +
               format(", %.1f%% of them in free spins\n", 100 * f.bonusGamesInFreeSpinsShare);
    }
    if (series) {
        out +=
            format("  free-spin series     %s series; %.2f spins (95%% CI %.2f to %.2f), %.3f retriggers\n",
                   grouped(static_cast<std::int64_t>(f.series)).c_str(), f.seriesSpins.value,
                   f.seriesSpins.low, f.seriesSpins.high, f.retriggersPerSeries);
        out += format("                       win %.2f bets (95%% CI %.2f to %.2f)%s\n", f.seriesWin.value,
                      f.seriesWin.low, f.seriesWin.high, m.babyVotes ? " before doubling" : "");
    }
    if (m.linkedSpecials) {
        out += "    special stage      " + percent(f.stageRtp) +
               format("   (and %.3f%% in free spins)\n", 100 * f.stageInFreeSpinsRtp);
        out +=
            format("  special stages       %s per paid spin; %.2f reward spins, %.2f linked cells a stage\n",
                   oneIn(f.stagesPerSpin).c_str(), f.rewardSpinsPerStage, f.linkedCellsPerStage);
        out += format("  full boards          %.4f%% of stages; jackpot meters grown %lld s\n",
                      100 * f.fullBoardsPerStage, static_cast<long long>(run.settings.jackpotSeconds));
        // The order must match the tally's jackpot indexes, which run from Mini to Grand; the JSON
        // list below has the same duty.
        const char* names[] = {"Mini", "Minor", "Major", "Grand"};
        for (std::size_t k = 0; k < 4; ++k) {
            out += format("  %-5s jackpots       %s paid spins, %.1f bets each\n", names[k],
                          oneIn(f.jackpotsPerSpin[k]).c_str(), f.jackpotMeanBets[k]);
        }
    }
    out += format("  largest win          %.1f bets (%s of one paid spin%s)\n", f.largestWin,
                  m.baseFreeSpins || m.babyVotes ? "lines and free spins" : "lines",
                  m.babyVotes ? ", doubled" : "");
    if (m.bonusGames) {
        out += format(
            "  bonus game values    chest %.2f, cards %.2f (perfect memory), wheel %.2f bets; %.2f a game\n",
            f.chestValue, f.cardValue, f.wheelValue, f.bonusGameValue);
    }
    return out;
}

// A section that depends on a rule is added only when the machine has that rule, so a reader must
// expect missing keys as well as nulls. The assumptions array is created empty first, and each
// section appends the conditions its own figures rest on.
nlohmann::json Report::json(const RunResult& run) {
    const Figures f = figures(run);
    const MachineRules& m = run.machine;
    nlohmann::json report{
        {"theme", m.theme},
        {"rows", m.rows},
        {"lines", m.lineCount},
        {"bet_step", run.settings.betStep},
        {"bet_value", run.betValue},
        {"paid_spins", run.tally.paidSpins},
        {"seed", run.settings.seed},
        {"rtp",
         {{"total", jsonOf(f.rtp)},
          {"line_wins", jsonOf(f.lineRtp)},
          {"free_spins", m.baseFreeSpins ? jsonOf(f.freeSpinRtp) : nullptr},
          {"bonus_games", m.bonusGames ? jsonOf(f.bonusRtp) : nullptr}}},
        {"hit_frequency", jsonOf(f.hitFrequency)},
        {"free_spin_trigger_frequency", jsonOf(f.freeSpinTriggers)},
        {"largest_win_bets", f.largestWin},
        {"assumptions", nlohmann::json::array()},
    };
    if (m.baseFreeSpins || m.babyVotes) {
        report["free_spin_series"] = {{"count", f.series},
                                      {"average_spins", jsonOf(f.seriesSpins)},
                                      {"average_win_bets", jsonOf(f.seriesWin)},
                                      {"retriggers_per_series", f.retriggersPerSeries}};
    } else {
        // The key stays, with null, so that a machine without series differs from one whose series
        // count happened to be 0.
        report["free_spin_series"] = nullptr;
    }
    if (m.baseFreeSpins) {
        report["assumptions"].push_back("free spins: one whole reel Wild each spin, retriggers add spins");
    }
    if (m.babyVotes) {
        report["rtp_by_pick"] = {{"girl", jsonOf(f.rtpGirlPick)},
                                 {"boy", jsonOf(f.rtpBoyPick)},
                                 {"random", jsonOf(f.rtpRandomPick)}};
        report["series_led_by"] = {{"girl", f.girlLedShare}, {"boy", f.boyLedShare}, {"tie", f.tiedShare}};
        report["assumptions"].push_back(
            "free spins: reel 5 Wild each spin, retriggers add spins; every 9 votes for the girl and every 8 "
            "for "
            "the boy; the series (the trigger's line win included) pays twice when the picked baby leads or "
            "ties. The total RTP and the free spins are before doubling; a random pick is valued at the mean "
            "of "
            "the two picks");
    }
    if (m.linkedSpecials) {
        nlohmann::json jackpots = nlohmann::json::object();
        const char* names[] = {"mini", "minor", "major", "grand"};
        for (std::size_t k = 0; k < 4; ++k) {
            jackpots[names[k]] = {{"per_paid_spin", f.jackpotsPerSpin[k]},
                                  {"mean_pay_bets", f.jackpotMeanBets[k]}};
        }
        // These go into the "rtp" object built above, beside the line wins, while the counts per
        // stage get an object of their own.
        report["rtp"]["special_stage"] = jsonOf(f.stageRtp);
        report["rtp"]["special_stage_in_free_spins"] = f.stageInFreeSpinsRtp;
        report["special_stage"] = {{"per_paid_spin", f.stagesPerSpin},
                                   {"reward_spins_per_stage", f.rewardSpinsPerStage},
                                   {"linked_cells_per_stage", f.linkedCellsPerStage},
                                   {"full_boards_per_stage", f.fullBoardsPerStage},
                                   {"jackpot_seconds", run.settings.jackpotSeconds},
                                   {"jackpots", jackpots}};
        report["assumptions"].push_back(
            "special stage: reward spins cost nothing; the jackpots are the meters "
            "when the stage is decided, grown for jackpot_seconds");
    }
    if (m.bonusGames) {
        report["bonus_games_per_paid_spin"] = jsonOf(f.bonusGames);
        report["bonus_games_in_free_spins_share"] = f.bonusGamesInFreeSpinsShare;
        // The three prizes are the values of each kind of game, and the last is the value per game
        // the run used for its bonus return. The wheel's depends on the bet, because its prizes
        // are fixed in coins.
        report["bonus_game_values_bets"] = {{"chest_pick", f.chestValue},
                                            {"card_pick", f.cardValue},
                                            {"wheel", f.wheelValue},
                                            {"per_bonus_game", f.bonusGameValue}};
        report["assumptions"].push_back(
            "bonus games are valued at their expected prize: chest pick 1.5 bets, the "
            "machine-mode wheel the mean of its 12 segments, not scaled by the bet");
        report["assumptions"].push_back(
            "card pick: a player with perfect memory who turns an unseen card first, "
            "completes every pair it can and never turns a card known not to match");
    }
    return report;
}
