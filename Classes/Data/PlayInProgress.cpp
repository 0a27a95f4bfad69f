/*
 * Writes the play in progress as one line of JSON and reads it back with each number forced into
 * its range. Unlike a journal entry, no field is required: an absent key takes its default, and
 * only unparsable text or a wrongly typed value discards the whole play.
 */
#include "Classes/Data/PlayInProgress.h"

#include <nlohmann/json.hpp>

#include <algorithm>

std::string PlayInProgress::toText() const {
    return nlohmann::json{{"theme", theme},
                          {"betStep", betStep},
                          {"unshownWin", unshownWin},
                          {"freeSpinsLeft", freeSpinsLeft},
                          {"freeSpinTotal", freeSpinTotal},
                          {"bonusPending", bonusPending},
                          {"babyPick", babyPick},
                          {"girlVotes", girlVotes},
                          {"boyVotes", boyVotes}}
        .dump();
}

namespace {
// More than any series can draw: 16 cells a spin over 1000 spins.
constexpr int kMaxVotes = 16000;
} // namespace

PlayInProgress PlayInProgress::fromText(const std::string& text) {
    const nlohmann::json json = nlohmann::json::parse(text, nullptr, false);
    if (!json.is_object()) {
        return {};
    }
    try {
        PlayInProgress play;
        play.theme = json.value("theme", "");
        // A stored 20 becomes 13, the highest bet step, and a negative one 0.
        play.betStep = std::clamp(json.value("betStep", 0), 0, 13);
        // A negative amount would make DataCenter::getShownCoins show more than the balance.
        play.unshownWin = std::max<std::int64_t>(0, json.value("unshownWin", std::int64_t{0}));
        play.freeSpinsLeft = std::clamp(json.value("freeSpinsLeft", 0), 0, 1000);
        play.freeSpinTotal = std::max<std::int64_t>(0, json.value("freeSpinTotal", std::int64_t{0}));
        play.bonusPending = json.value("bonusPending", false);
        // -1 must survive the clamp, since it means no pick yet; 0 and 1 are the picks.
        play.babyPick = std::clamp(json.value("babyPick", -1), -1, 1);
        play.girlVotes = std::clamp(json.value("girlVotes", 0), 0, kMaxVotes);
        play.boyVotes = std::clamp(json.value("boyVotes", 0), 0, kMaxVotes);
        return play;
    } catch (const nlohmann::json::exception&) {
        return {};
    }
}
