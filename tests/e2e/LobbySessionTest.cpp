// The `slot` program played headless from a script, as CI runs it: tests/e2e/lobby_session.slot (the
// loading screen, the lobby, the hourly bonus, the carousel, a spin on "GoldenDragon_v2" and back) in a
// fresh data folder with a fixed seed. The session's screenshots and states stay in
// <build>/artefacts/e2e/lobby_session/ for people to look at; the test reads the states back.

#include "tests/e2e/SlotProgram.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cmath>
#include <filesystem>
#include <string>

namespace {

namespace fs = std::filesystem;

using e2e::readState;
using e2e::runSlot;

// The carousel's offset as a place on its loop of eight slots.
double onTheLoop(double offset, double loop) {
    const double place = std::fmod(std::fmod(offset, loop) + loop, loop);
    return std::min(place, loop - place);
}

class LobbySessionTest : public ::testing::Test {
protected:
    void SetUp() override {
        folder = fs::path(SLOT_BUILD_DIR) / "artefacts" / "e2e" / "lobby_session";
        fs::remove_all(folder);
        fs::create_directories(folder);
    }
    nlohmann::json state(const char* name) { return readState(folder / name); }

    fs::path folder;
};

TEST_F(LobbySessionTest, AFirstSessionCollectsTheHourlyBonusScrollsSpinsAndComesBack) {
    const std::string script = std::string(SLOT_SOURCE_DIR) + "/tests/e2e/lobby_session.slot";
    ASSERT_EQ(runSlot(folder, {"--headless", "--seed", "7", "--data-dir", "data", "--script", script}), 0);

    const nlohmann::json loading = state("01-loading.json");
    EXPECT_EQ(loading["screen"], "LoadingLayer");
    EXPECT_EQ(loading["player"]["coins"], 100000000);

    const nlohmann::json lobby = state("02-lobby.json");
    EXPECT_EQ(lobby["screen"], "MainMenuScene");
    EXPECT_EQ(lobby["inTransition"], false);
    EXPECT_EQ(lobby["popups"], nlohmann::json::array({"DailyBonusLayer"})) << "a fresh install's daily bonus";
    const nlohmann::json& player = lobby["player"];
    EXPECT_EQ(player["hourlyTime"], 0);
    EXPECT_EQ(player["dailyTime"], 0);
    EXPECT_EQ(player["kContDay"], 0) << "a fresh install starts the run of days over";
    ASSERT_EQ(player["themes"].size(), 8u);
    for (size_t theme = 0; theme < 8; ++theme) {
        EXPECT_EQ(player["themes"][theme]["download"], theme < 3 ? 1 : 0) << theme;
    }

    // The first day's wheel pays one of its segments' coins once, and 4 gems.
    const nlohmann::json daily = state("02-daily-collected.json");
    EXPECT_EQ(daily["popups"], nlohmann::json::array());
    const std::int64_t dailyWin = daily["player"]["coins"].get<std::int64_t>() - 100000000;
    EXPECT_GE(dailyWin, 500000);
    EXPECT_LE(dailyWin, 5000000);
    EXPECT_EQ(dailyWin % 500000, 0);
    EXPECT_EQ(daily["player"]["gems"], player["gems"].get<int>() + 4);
    EXPECT_GT(daily["player"]["dailyTime"].get<double>(), 1.6e9);

    const nlohmann::json collected = state("03-collected.json");
    EXPECT_EQ(collected["player"]["coins"], 100000000 + dailyWin + 30000);
    EXPECT_GT(collected["player"]["hourlyTime"].get<double>(), 1.6e9);

    const double loop = 8 * 290; // eight slots 290 points apart
    EXPECT_GT(onTheLoop(state("04-scrolled.json")["carouselOffset"].get<double>(), loop), 100);
    EXPECT_LT(onTheLoop(state("05-scrolled-back.json")["carouselOffset"].get<double>(), loop), 0.01)
        << "dragged as far back as it was dragged away";

    const nlohmann::json machine = state("06-machine.json");
    EXPECT_EQ(machine["screen"], "GameScene");
    EXPECT_EQ(machine["player"]["theme"], "GoldenDragon_v2");
    EXPECT_EQ(machine["player"]["selectedTheme"], 0);

    const nlohmann::json spun = state("07-spun.json");
    const nlohmann::json& afterSpin = spun["player"];
    EXPECT_EQ(afterSpin["exp"], 30000) << "the first bet step's value";
    EXPECT_EQ(afterSpin["coins"].get<std::int64_t>(), collected["player"]["coins"].get<std::int64_t>() -
                                                          30000 +
                                                          afterSpin["lastSpinWin"].get<std::int64_t>());
    EXPECT_EQ(afterSpin["piggyCoins"], 10000000 + 9000) << "three tenths of the bet";

    const nlohmann::json back = state("08-back-in-the-lobby.json");
    EXPECT_EQ(back["screen"], "MainMenuScene");
    EXPECT_EQ(back["player"]["coins"], afterSpin["coins"]);
    EXPECT_EQ(back["carouselOffset"], state("05-scrolled-back.json")["carouselOffset"])
        << "the carousel where the player left it";

    for (const char* picture :
         {"01-loading.png", "02-lobby.png", "02-daily-bonus.png", "02-daily-result.png", "03-collecting.png",
          "04-scrolled.png", "06-machine.png", "07-spinning.png", "08-back-in-the-lobby.png"}) {
        EXPECT_GT(fs::file_size(folder / picture), 10000u) << picture;
    }
}

} // namespace
