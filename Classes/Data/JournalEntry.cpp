/*
 * Writes a journal entry as one line of JSON and reads it back; both directions must use the same
 * keys. Optional fields are left out when they do not apply and read back as their defaults, while
 * a missing required field rejects the whole text.
 */
#include "Classes/Data/JournalEntry.h"

#include <nlohmann/json.hpp>

std::string JournalEntry::toText() const {
    nlohmann::json json{{"n", number},  {"t", time},           {"what", what},          {"coins", coins},
                        {"gems", gems}, {"after", coinsAfter}, {"gemsAfter", gemsAfter}};
    if (!theme.empty()) {
        json["theme"] = theme;
    }
    if (isSpin()) {
        json["bet"] = bet;
        json["win"] = win;
        json["features"] = features;
        json["grid"] = grid;
    }
    return json.dump();
}

std::optional<JournalEntry> JournalEntry::fromText(const std::string& text) {
    // With false as the last argument, malformed text raises no exception but yields a discarded
    // value, which fails the object test below.
    const nlohmann::json json = nlohmann::json::parse(text, nullptr, false);
    if (!json.is_object()) {
        return std::nullopt;
    }
    try {
        JournalEntry entry;
        entry.number = json.at("n").get<std::int64_t>();
        entry.time = json.at("t").get<std::int64_t>();
        entry.what = json.at("what").get<std::string>();
        entry.coins = json.at("coins").get<std::int64_t>();
        entry.gems = json.at("gems").get<std::int64_t>();
        entry.coinsAfter = json.at("after").get<std::int64_t>();
        entry.gemsAfter = json.at("gemsAfter").get<std::int64_t>();
        // value() falls back only when the key is absent; a key holding the wrong type still
        // throws and ends in nullopt.
        entry.theme = json.value("theme", "");
        entry.bet = json.value("bet", std::int64_t{0});
        entry.win = json.value("win", std::int64_t{0});
        entry.features = json.value("features", "");
        entry.grid = json.value("grid", "");
        return entry;
    } catch (const nlohmann::json::exception&) {
        return std::nullopt;
    }
}
