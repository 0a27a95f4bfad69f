// The `slot` program played headless from tests/e2e/richbaby_session.slot with seed 13: from the lobby to
// Richbaby, whose fourth paid spin lands three Scatters; the girl is picked, wins the vote, and the win
// pop-up pays the series twice. Screenshots and states stay in <build>/artefacts/e2e/richbaby_session/.

#include "tests/e2e/SlotProgram.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <string>

namespace {

namespace fs = std::filesystem;

TEST(RichbabySessionTest, FromTheLobbyToAWonFeaturePaidTwice) {
    const fs::path folder = fs::path(SLOT_BUILD_DIR) / "artefacts" / "e2e" / "richbaby_session";
    fs::remove_all(folder);
    fs::create_directories(folder);
    const std::string script = std::string(SLOT_SOURCE_DIR) + "/tests/e2e/richbaby_session.slot";
    ASSERT_EQ(e2e::runSlot(folder, {"--headless", "--seed", "13", "--data-dir", "data", "--script", script}),
              0);

    EXPECT_EQ(e2e::readState(folder / "01-machine.json")["screen"], "GameScene");
    const nlohmann::json pick = e2e::readState(folder / "04-pick.json");
    ASSERT_EQ(pick["player"]["freeSpins"], 5) << "the seed's fourth spin no longer sets the feature off";
    EXPECT_NE(pick["popups"].dump().find("RichbabyChoiceLayer"), std::string::npos);

    const nlohmann::json end = e2e::readState(folder / "34-series.json");
    const nlohmann::json& player = end["player"];
    // The win pop-up has paid and gone; the rewarded-video offer it asks for on closing stands there.
    EXPECT_EQ(end["popups"], nlohmann::json::array({"RewardVideoLayer"}));
    EXPECT_EQ(player["freeSpins"], 0);
    EXPECT_EQ(player["lastFeatureWin"], 302000) << "151,000 won by the series, twice";
}

} // namespace
