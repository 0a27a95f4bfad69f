// The `slot` program played headless from a script, as CI runs it: tests/e2e/lobby_session.slot in a
// fresh data folder with a fixed seed. The session's screenshots and states stay in
// <build>/artefacts/e2e/lobby_session/ for people to look at; the test reads the states back.

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

namespace fs = std::filesystem;

constexpr int kTimeLimitSeconds = 120;

// Runs `slot` with the arguments in `folder`; its exit status, or -1 when it did not exit by itself.
int runSlot(const fs::path& folder, const std::vector<std::string>& args) {
    std::vector<std::string> command = {"timeout", std::to_string(kTimeLimitSeconds), SLOT_PROGRAM};
    command.insert(command.end(), args.begin(), args.end());
    const pid_t child = fork();
    if (child == 0) {
        std::vector<char*> argv;
        for (std::string& word : command) {
            argv.push_back(word.data());
        }
        argv.push_back(nullptr);
        if (chdir(folder.c_str()) == 0) {
            execvp(argv[0], argv.data());
        }
        _exit(127);
    }
    int status = 0;
    if (child < 0 || waitpid(child, &status, 0) != child || !WIFEXITED(status)) {
        return -1;
    }
    return WEXITSTATUS(status);
}

nlohmann::json readState(const fs::path& file) {
    std::ifstream in(file);
    EXPECT_TRUE(in.is_open()) << file;
    return in.is_open() ? nlohmann::json::parse(in, nullptr, false) : nlohmann::json();
}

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

TEST_F(LobbySessionTest, AFirstSessionCollectsTheHourlyBonusAndScrollsTheCarousel) {
    const std::string script = std::string(SLOT_SOURCE_DIR) + "/tests/e2e/lobby_session.slot";
    ASSERT_EQ(runSlot(folder, {"--headless", "--seed", "7", "--data-dir", "data", "--script", script}), 0);

    const nlohmann::json loading = state("01-loading.json");
    EXPECT_EQ(loading["screen"], "LoadingLayer");
    EXPECT_EQ(loading["player"]["coins"], 100000000);

    const nlohmann::json lobby = state("02-lobby.json");
    EXPECT_EQ(lobby["screen"], "MainMenuScene");
    EXPECT_EQ(lobby["inTransition"], false);
    EXPECT_EQ(lobby["popups"], nlohmann::json::array()) << "the daily bonus is not built yet";
    const nlohmann::json& player = lobby["player"];
    EXPECT_EQ(player["hourlyTime"], 0);
    EXPECT_EQ(player["dailyTime"], 0);
    EXPECT_EQ(player["kContDay"], 0) << "a fresh install starts the run of days over";
    ASSERT_EQ(player["themes"].size(), 8u);
    for (size_t theme = 0; theme < 8; ++theme) {
        EXPECT_EQ(player["themes"][theme]["download"], theme < 3 ? 1 : 0) << theme;
    }

    const nlohmann::json collected = state("03-collected.json");
    EXPECT_EQ(collected["player"]["coins"], 100030000);
    EXPECT_GT(collected["player"]["hourlyTime"].get<double>(), 1.6e9);

    const double loop = 8 * 250;
    EXPECT_GT(onTheLoop(state("04-scrolled.json")["carouselOffset"].get<double>(), loop), 100);
    EXPECT_LT(onTheLoop(state("05-scrolled-back.json")["carouselOffset"].get<double>(), loop), 0.01)
        << "dragged as far back as it was dragged away";

    for (const char* picture : {"01-loading.png", "02-lobby.png", "03-collecting.png", "04-scrolled.png"}) {
        EXPECT_GT(fs::file_size(folder / picture), 10000u) << picture;
    }
}

} // namespace
