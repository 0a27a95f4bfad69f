// The `slot` program played headless from tests/e2e/store_session.slot at two window sizes: the
// rewarded-video offer after the daily bonus, the store (one coin pack bought in the sandbox), the sale
// offer, the piggy bank, the options with the sandbox's Facebook login, a locked machine's unlock, and
// the store, options, sale and piggy bank over a machine. The screenshots stay in
// <build>/artefacts/e2e/store_session_<size>/ for people to look at; the test reads the states and the
// program's log back.

#include "tests/e2e/SlotProgram.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace {

namespace fs = std::filesystem;

TEST(StoreSessionTest, EveryStorePopupOpensAndTheSandboxPaysOneCoinPackOnce) {
    for (const char* window : {"1136x640", "1920x1080"}) {
        SCOPED_TRACE(window);
        const fs::path folder =
            fs::path(SLOT_BUILD_DIR) / "artefacts" / "e2e" / (std::string("store_session_") + window);
        fs::remove_all(folder);
        fs::create_directories(folder);
        const std::string script = std::string(SLOT_SOURCE_DIR) + "/tests/e2e/store_session.slot";
        ASSERT_EQ(e2e::runSlot(folder,
                               {"--headless", "--seed", "7", "--window", window, "--data-dir", "data",
                                "--script", script},
                               folder / "run.log"),
                  0);
        const auto state = [&folder](const char* name) { return e2e::readState(folder / name); };

        const nlohmann::json watched = state("00-reward-collected.json");
        EXPECT_EQ(watched["popups"], nlohmann::json::array()) << "collecting closes the offer";
        const std::int64_t before = watched["player"]["coins"].get<std::int64_t>();

        const nlohmann::json bought = state("04-bought.json");
        EXPECT_EQ(bought["popups"], nlohmann::json::array({"CoinStoreLayer"}));
        EXPECT_EQ(bought["player"]["coins"].get<std::int64_t>(), before + 1500000)
            << "the first pack of 500,000 coins, three times over";

        const nlohmann::json loggedIn = state("08-logged-in.json");
        EXPECT_EQ(loggedIn["player"]["coins"].get<std::int64_t>(), before + 1500000 + 200000)
            << "the first login's reward, and the purchase only once";

        const nlohmann::json machine = state("14-machine.json");
        EXPECT_EQ(machine["screen"], "GameScene");
        EXPECT_EQ(machine["popups"], nlohmann::json::array());
        EXPECT_EQ(machine["player"]["coins"].get<std::int64_t>(), before + 1700000);

        for (const char* picture :
             {"01-store.png", "03-sandbox-purchase.png", "05-sale.png", "06-piggy-bank.png", "07-options.png",
              "09-unlock.png", "10-machine-store.png"}) {
            EXPECT_TRUE(fs::exists(folder / picture)) << picture;
        }
        std::ostringstream log;
        log << std::ifstream(folder / "run.log").rdbuf();
        EXPECT_EQ(log.str().find("not available yet"), std::string::npos);
    }
}

} // namespace
