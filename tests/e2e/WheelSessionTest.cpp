// The `slot` program played headless from tests/e2e/wheel_session.slot: the lobby bar's WHEEL button
// opens the wheel scene through the loading screen, and two spins in a row each cost 4 gems and pay
// one of the wheel's prizes (or lose, and the lobby comes back). Screenshots and states stay in
// <build>/artefacts/e2e/wheel_session/.

#include "tests/e2e/SlotProgram.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <array>
#include <cstdint>
#include <filesystem>
#include <string>

namespace {

namespace fs = std::filesystem;

using e2e::readState;
using e2e::runSlot;

// What one lobby spin can pay: coins (in millions) or gems; or nothing.
constexpr std::array<std::int64_t, 8> kCoinPrizes = {100000000, 1000000, 20000000, 3000000,
                                                     10000000,  6000000, 2000000,  4000000};
constexpr std::array<std::int64_t, 2> kGemPrizes = {20, 40};

// The spin between two states cost 4 gems and paid one prize, or lost and went back to the lobby.
void expectOnePaidSpin(const nlohmann::json& before, const nlohmann::json& after) {
    const std::int64_t coins =
        after["player"]["coins"].get<std::int64_t>() - before["player"]["coins"].get<std::int64_t>();
    const std::int64_t gems =
        after["player"]["gems"].get<std::int64_t>() - before["player"]["gems"].get<std::int64_t>();
    const bool coinPrize = gems == -4 && std::ranges::find(kCoinPrizes, coins) != kCoinPrizes.end();
    const bool gemPrize = coins == 0 && std::ranges::find(kGemPrizes, gems + 4) != kGemPrizes.end();
    const bool lost = coins == 0 && gems == -4 && after["screen"] != "MultipRotaryLayer";
    EXPECT_TRUE(coinPrize || gemPrize || lost) << "coins " << coins << ", gems " << gems;
}

TEST(WheelSessionTest, TheWheelButtonOpensTheWheelSceneAndEachSpinCostsFourGemsAndPaysAPrize) {
    const fs::path folder = fs::path(SLOT_BUILD_DIR) / "artefacts" / "e2e" / "wheel_session";
    fs::remove_all(folder);
    fs::create_directories(folder);
    const std::string script = std::string(SLOT_SOURCE_DIR) + "/tests/e2e/wheel_session.slot";
    ASSERT_EQ(runSlot(folder, {"--headless", "--seed", "7", "--data-dir", "data", "--script", script}), 0);
    auto state = [&](const char* name) { return readState(folder / name); };

    const nlohmann::json lobby = state("01-lobby.json");
    EXPECT_EQ(lobby["screen"], "MainMenuScene");
    EXPECT_EQ(lobby["popups"], nlohmann::json::array()) << "the daily bonus collected";

    const nlohmann::json wheel = state("03-wheel.json");
    EXPECT_EQ(wheel["screen"], "MultipRotaryLayer");
    EXPECT_EQ(wheel["player"]["gems"], lobby["player"]["gems"]) << "going there is free";
    EXPECT_EQ(wheel["player"]["coins"], lobby["player"]["coins"]);

    const nlohmann::json spinning = state("04-spinning.json");
    EXPECT_EQ(spinning["player"]["gems"], wheel["player"]["gems"].get<int>() - 4) << "taken at the tap";

    const nlohmann::json first = state("05-first-prize.json");
    expectOnePaidSpin(wheel, first);
    if (first["screen"] == "MultipRotaryLayer") {
        expectOnePaidSpin(first, state("06-second-prize.json"));
    }
    for (const char* picture : {"02-loading.png", "03-wheel.png", "05-first-prize.png"}) {
        EXPECT_GT(fs::file_size(folder / picture), 10000u) << picture;
    }
}

} // namespace
