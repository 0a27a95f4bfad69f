#include "Classes/Download/DownloadSettings.h"
#include "engine/files/FileUtils.h"
#include "tests/support/EngineHarness.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

TEST(DownloadSettingsTest, ContentUrlIsAnHttpsOrFileFolder) {
    // An empty kept value means the address is refused. Accepted ones gain a closing slash if they
    // lack it, since a pack's file name is appended directly.
    const struct {
        const char* given;
        std::optional<std::string> kept;
    } cases[] = {
        {"https://packs.example.org/slot/", "https://packs.example.org/slot/"},
        {"https://packs.example.org/slot", "https://packs.example.org/slot/"},
        {"HTTPS://packs.example.org/", "HTTPS://packs.example.org/"},
        {"file:///srv/packs", "file:///srv/packs/"},
        {"http://packs.example.org/", std::nullopt},
        {"ftp://packs.example.org/", std::nullopt},
        {"packs.example.org/", std::nullopt},
        {"/srv/packs/", std::nullopt},
        {"https://", std::nullopt},
        {"", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.given);
        EXPECT_EQ(normaliseContentUrl(c.given), c.kept);
    }
}

TEST(DownloadSettingsTest, EmptyContentUrlMeansThePackFolderBesideTheResources) {
    slot::test::EngineHarness harness;
    eng::FileUtils::getInstance().setResourceRoot("/opt/slot game/assets");
    EXPECT_EQ(effectiveContentUrl({}), "file:///opt/slot%20game/assets/packs/");
    // Unencoded, '#' and '?' would end the path of the address and '%' would start an escape.
    EXPECT_EQ(fileUrlOfFolder("/a/#b?c%/"), "file:///a/%23b%3Fc%25/");

    DownloadSettings server;
    server.contentUrl = "https://packs.example.org/";
    EXPECT_EQ(effectiveContentUrl(server), "https://packs.example.org/");
}

} // namespace
