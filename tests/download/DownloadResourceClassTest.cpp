#include "Classes/Data/NotificationNames.h"
#include "Classes/Data/StoreKeys.h"
#include "engine/core/Texture2D.h"
#include "engine/core/TextureCache.h"
#include "tests/download/DownloadFixture.h"
#include "tests/download/TestFiles.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <optional>
#include <vector>

namespace fs = std::filesystem;

namespace {

using DownloadResourceClassTest = DownloadFixture;

constexpr char kFailureText[] = "Download Failed. Please try again.";

// The percent the lobby would show for the theme: read from the download queue.
std::optional<int> queuedPercent(int theme) {
    // The queue holds the downloads by a base type, hence the cast. A theme that has left the
    // queue gives nullopt rather than 0, so callers can tell an ended download from one that has
    // not moved yet.
    for (const auto& entry : DataCenter::shared()->getDownVec()) {
        const auto* download = dynamic_cast<const DownloadResourceClass*>(entry.get());
        if (download != nullptr && download->getThemeIndex() == theme)
            return download->getPercent();
    }
    return std::nullopt;
}

// Every file under `folder`, relative to it, with its bytes.
std::map<std::string, std::string> filesUnder(const std::string& folder) {
    std::map<std::string, std::string> files;
    // The iterator throws when the folder is missing, so a failed install ends the test here
    // instead of comparing as an empty map. Folders are not recorded: an empty subfolder on one
    // side goes unnoticed.
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        if (entry.is_regular_file())
            files[fs::relative(entry.path(), folder).string()] = readFile(entry.path().string());
    }
    return files;
}

TEST_F(DownloadResourceClassTest, BuiltPackInstallsTheMachineOverHttps) {
    const std::string packs = generatedAssets() + "/packs";
    if (!fs::exists(packs + "/Level_Circus.zip"))
        GTEST_SKIP() << "no generated packs in " << packs;
    // Serves the build's own packs folder in place of the scratch one. It holds both the zip and
    // the folder Level_Circus, which the unpacked result is compared with below.
    PackServer::Options options = serverOptions();
    options.root = packs;
    PackServer server(options);
    ASSERT_TRUE(server.running());
    useContentUrl(server.url(""));

    tapToDownload(kCircus);
    ASSERT_TRUE(runUntilQueueEmpty());

    EXPECT_EQ(DataCenter::shared()->getLevelDownload(kCircus), DataCenter::kDownloaded);
    EXPECT_EQ(spy.count(notify::kOneLevelDownloadOver), 1);
    EXPECT_EQ(spy.count(notify::kCleanLevelDownload), 0);
    EXPECT_TRUE(harness.messageBox().shown().empty());
    EXPECT_FALSE(fs::exists(writable + "Level_Circus.zip")) << "the pack is deleted once unpacked";
    // Names and bytes are compared together, so a missing file, an extra one or a single changed
    // byte fails.
    EXPECT_EQ(filesUnder(writable + "Level_Circus"), filesUnder(packs + "/Level_Circus"));

    // The machine's art now resolves to the unpacked copy.
    eng::FileUtils::getInstance().setSearchPaths({writable + "Level_Circus"});
    EXPECT_EQ(eng::FileUtils::getInstance().fullPathForFilename("symbols_Circus.plist"),
              writable + "Level_Circus/symbols_Circus.plist");
    EXPECT_NE(eng::TextureCache::getInstance().addImage("symbols_Circus.png"), nullptr);

    // The record and the store are both closed and opened again first, so this value comes from
    // disk and not from memory.
    EXPECT_EQ(relaunch().getLevelDownload(kCircus), DataCenter::kDownloaded) << "stored for the next launch";
}

TEST_F(DownloadResourceClassTest, DefaultSourceIsThePackFolderBesideTheResources) {
    // A resource folder with a space in its name: the file:// address must encode it.
    const std::string resources = scratch / "game assets";
    fs::create_directories(resources + "/packs");
    // The pack folder is moved before servePack, so that the pack lands where the default source
    // looks for it.
    served = resources + "/packs";
    ASSERT_TRUE(servePack("Meow", 1000));
    eng::FileUtils::getInstance().setResourceRoot(resources);
    // Only an empty address selects the default source. With one left over, the test would
    // download from somewhere else.
    ASSERT_TRUE(getDownloadSettings().contentUrl.empty());

    DownloadResourceClass* download = tapToDownload(kMeow);
    EXPECT_EQ(download->getUrl(), fileUrlOfFolder(resources + "/packs/") + "Level_Meow.zip");
    ASSERT_TRUE(runUntilQueueEmpty());
    EXPECT_EQ(DataCenter::shared()->getLevelDownload(kMeow), DataCenter::kDownloaded);
    // The picture in a served pack is noise of the size given to servePack, made with 11 as second
    // argument, so the same call rebuilds the expected bytes.
    EXPECT_EQ(readFile(writable + "Level_Meow/picture.png"), noise(1000, 11));
}

TEST_F(DownloadResourceClassTest, TwoPacksAtOnceEachCountTheirOwnPercent) {
    ASSERT_TRUE(servePack("Circus", 600 * 1024));
    ASSERT_TRUE(servePack("Meow", 250 * 1024));
    PackServer::Options options = serverOptions();
    // At 400 KB a second the 250 KB pack needs at least 0.6 seconds and the 600 KB pack 1.5. That
    // leaves frames in which both are queued at different percents, and later ones in which only
    // Circus is.
    options.slowBytesPerSecond = 400 * 1024;
    PackServer server(options);
    ASSERT_TRUE(server.running());
    useContentUrl(server.url("slow/"));

    DownloadResourceClass* circus = tapToDownload(kCircus);
    tapToDownload(kMeow);
    std::map<int, std::vector<int>> seen; // per theme, every percent the lobby read
    bool differed = false;
    bool meowEndedFirst = false;
    ASSERT_TRUE(runUntil([&] {
        const auto circusPercent = queuedPercent(kCircus);
        const auto meowPercent = queuedPercent(kMeow);
        for (const auto& [theme, percent] :
             {std::pair{kCircus, circusPercent}, std::pair{kMeow, meowPercent}}) {
            if (percent)
                seen[theme].push_back(*percent);
        }
        // Both must still be queued for the comparison to count; a finished download has no
        // percent to differ from.
        differed = differed || (circusPercent && meowPercent && *circusPercent != *meowPercent);
        if (!meowPercent && circusPercent) {
            meowEndedFirst = true;
            // Circus was queued first, so removing Meow has to take out the second entry and leave
            // this very object at the front. A removal that simply dropped the oldest entry would
            // fail here.
            EXPECT_EQ(DataCenter::shared()->getDownVec().front().get(), circus);
        }
        return DataCenter::shared()->getDownVec().empty();
    }));

    for (const int theme : {kCircus, kMeow}) {
        SCOPED_TRACE(theme);
        const std::vector<int>& percents = seen[theme];
        // Repeated values are fine, since several frames can pass between two percents, but a step
        // back is not, as when one download reported the other's progress.
        EXPECT_TRUE(std::is_sorted(percents.begin(), percents.end()));
        // A jump straight from 0 to 100 would pass the order check above, so at least one value in
        // between is required.
        EXPECT_TRUE(std::any_of(percents.begin(), percents.end(), [](int p) { return p > 0 && p < 100; }))
            << "a tile counts up along the way";
        EXPECT_EQ(DataCenter::shared()->getLevelDownload(theme), DataCenter::kDownloaded);
    }
    EXPECT_TRUE(differed) << "each tile shows its own download";
    EXPECT_TRUE(meowEndedFirst) << "the smaller pack ends first and leaves the other queued";
    EXPECT_EQ(spy.count(notify::kOneLevelDownloadOver), 2);
    EXPECT_EQ(readFile(writable + "Level_Circus/picture.png"), noise(600 * 1024, 11));
    EXPECT_EQ(readFile(writable + "Level_Meow/picture.png"), noise(250 * 1024, 11));
}

// Each case goes through a failure and then a success in the same session, which shows that a
// failed download leaves nothing behind that blocks the next tap.
TEST_F(DownloadResourceClassTest, ServerFaultsFailWithTheWarningAndALaterTapInstalls) {
    struct Case {
        const char* name;
        PackServer::Certificate certificate;
        const char* mode; // path prefix of the pack server's fault modes
    };
    // The first four cases present a good certificate and fail in the reply. The last two ask for
    // the pack at its normal path, so the certificate is the only thing wrong with them.
    const Case cases[] = {
        {"missing pack", PackServer::Certificate::Good, "404/"},
        {"page instead of the pack", PackServer::Certificate::Good, "notzip/"},
        {"connection cut mid-body", PackServer::Certificate::Good, "drop/"},
        {"server falls silent", PackServer::Certificate::Good, "stall/"},
        {"certificate for another host", PackServer::Certificate::WrongHost, ""},
        {"certificate from an unknown CA", PackServer::Certificate::Untrusted, ""},
    };
    ASSERT_TRUE(servePack("Circus", 300 * 1024));
    PackServer good(serverOptions());
    ASSERT_TRUE(good.running());
    useStallPollLimit(10); // one second of silence

    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The previous case ended with an installed machine. Without this cleanup the checks for
        // missing files below would find that copy.
        fs::remove_all(writable + "Level_Circus");
        fs::remove(writable + "Level_Circus.zip");
        spy.clear();
        // The spy is cleared for each case but the message boxes are not, so boxes are counted
        // from here.
        const std::size_t boxesBefore = harness.messageBox().shown().size();
        PackServer faulty(serverOptions(c.certificate));
        ASSERT_TRUE(faulty.running());
        useContentUrl(faulty.url(c.mode));

        tapToDownload(kCircus);
        ASSERT_TRUE(runUntilQueueEmpty());
        EXPECT_EQ(DataCenter::shared()->getLevelDownload(kCircus), DataCenter::kNotDownloaded);
        // The fallback is true, so a key that was never written would fail: the failure has to be
        // stored as false, not merely kept in memory.
        EXPECT_FALSE(eng::UserDefault::shared().getBool(storekey::levelInfoDownload(kCircus), true));
        ASSERT_EQ(harness.messageBox().shown().size(), boxesBefore + 1);
        EXPECT_EQ(harness.messageBox().shown().back().title, "Warning");
        EXPECT_EQ(harness.messageBox().shown().back().text, kFailureText);
        // Comparing the whole list also rules out a success notification and a second cleanup one.
        EXPECT_EQ(spy.names(), std::vector<std::string>{notify::kCleanLevelDownload});
        EXPECT_FALSE(fs::exists(writable + "Level_Circus"));
        EXPECT_FALSE(fs::exists(writable + "Level_Circus.zip")) << "no partial pack is left";

        // The player taps again once the server is sound.
        useContentUrl(good.url(""));
        tapToDownload(kCircus);
        ASSERT_TRUE(runUntilQueueEmpty());
        EXPECT_EQ(DataCenter::shared()->getLevelDownload(kCircus), DataCenter::kDownloaded);
        EXPECT_EQ(readFile(writable + "Level_Circus/picture.png"), noise(300 * 1024, 11));
        EXPECT_FALSE(fs::exists(writable + "Level_Circus.zip"));
        // Still one more than before the case: the successful retry shows no box of its own.
        EXPECT_EQ(harness.messageBox().shown().size(), boxesBefore + 1);
    }
    // The log is kept across all six cases, so a count of one also shows that the other five
    // failed for their own reasons and not by timing out.
    EXPECT_EQ(harness.log().count(eng::LogLevel::Warning, "no data arrived for too long"), 1)
        << "the silent server was stopped by the watchdog";
}

// Every file Circus needs, under its folder, and `extra` behind them.
std::vector<PackEntry> circusWith(std::vector<PackEntry> extra, bool folderEntry = true) {
    // The extra entries go last, so one that repeats a needed file's name is the second copy in
    // the zip, as the duplicate case requires.
    std::vector<PackEntry> entries;
    if (folderEntry)
        entries.push_back({"Level_Circus/", ""});
    for (const std::string& file : machineFiles("Circus"))
        entries.push_back({"Level_Circus/" + file, "stand-in for " + file});
    entries.insert(entries.end(), extra.begin(), extra.end());
    return entries;
}

std::vector<PackEntry> circusWithout(const std::string& file) {
    // The name has to match an entry exactly. A misspelt file would remove nothing and leave a
    // complete pack, which then installs.
    std::vector<PackEntry> entries = circusWith({});
    std::erase_if(entries, [&](const PackEntry& entry) { return entry.name == "Level_Circus/" + file; });
    return entries;
}

TEST_F(DownloadResourceClassTest, HostilePacksFailAndLeaveThePlayerAndTheMachineAsTheyWere) {
    // The data folder is home/data/, so "../outside.txt" unpacked from there would land at the
    // first path. The second is used whole as an entry name.
    const std::string outside = scratch / "home/outside.txt";
    const std::string absolute = scratch / "absolute.txt";
    // A complete pack has 19 entries. Two extra files make 21 and break the entry limit, while one
    // extra picture makes 20 and stays within it, so the 300 KB picture fails on the byte limit of
    // 200 KB alone.
    PackLimits tight;
    tight.maxEntries = 20; // the folder and the 18 files Circus needs, and one more
    tight.maxUnpackedBytes = 200 * 1024;
    struct Case {
        const char* name;
        std::vector<PackEntry> entries;
        PackLimits limits;
        TransferLimits transfer = {};
        const char* mode = ""; // path prefix of the pack server's fault modes
    };
    // Noise hardly deflates, so the zip stays near 20000 bytes: far over the 1000-byte download
    // limit, and slow enough at 2000 bytes a second to outlast the one-second limits of the last
    // two cases.
    const std::vector<PackEntry> biggerCircus = circusWith({{"Level_Circus/picture.png", noise(20000, 5)}});
    // All but the readme case build on a complete Circus pack, so what was added, removed or
    // limited is the reason for the failure, and not some other gap in the pack. Empty braces keep
    // the default limits.
    const Case cases[] = {
        {"entries that leave the folder",
         circusWith({{"../outside.txt", "escaped"},
                     {absolute, "escaped"},
                     {"Level_Circus/..\\..\\..\\outside.txt", "escaped"}}),
         {}},
        {"the player's store beside the machine",
         circusWith({{"UserDefault.sqlite", "the pack's record"},
                     {"UserDefault.sqlite-wal", "the pack's journal"},
                     {"UserDefault.sqlite-shm", "the pack's index"}}),
         {}},
        {"another machine's folder", circusWith({{"Level_Meow/symbols_Meow.png", "not ours"}}), {}},
        {"only a readme", {{"readme.txt", "nothing to play"}}, {}},
        {"the machine's folder without its machine layout",
         circusWithout("GameScreenCircus.layout.json"),
         {}},
        {"the machine's folder without a symbol layout", circusWithout("Socre_Circus_Wild.layout.json"), {}},
        {"the same entry twice", circusWith({{"Level_Circus/symbols_Circus.png", "the second copy"}}), {}},
        {"an entry deflated far beyond the ratio",
         circusWith({{"Level_Circus/bomb.bin", std::string(8 << 20, '\0')}}),
         {}},
        {"more entries than allowed", circusWith({{"Level_Circus/a", "a"}, {"Level_Circus/b", "b"}}), tight},
        {"more bytes than allowed", circusWith({{"Level_Circus/picture.png", noise(300 * 1024, 3)}}), tight},
        {"larger than the download limit", biggerCircus, {}, {1000, 1024, 30, 600}},
        // The hostile server sends 2000 bytes a second: ten seconds for this pack.
        {"a trickle under the speed floor", biggerCircus, {}, {64 << 20, 100000, 1, 600}, "slow/"},
        {"past the deadline", biggerCircus, {}, {64 << 20, 0, 0, 1}, "slow/"},
    };
    ASSERT_TRUE(servePack("Circus", 1000));
    PackServer good(serverOptions());
    ASSERT_TRUE(good.running());
    const std::string hostileRoot = scratch / "hostile";
    fs::create_directories(hostileRoot);
    PackServer::Options hostileOptions = serverOptions();
    hostileOptions.root = hostileRoot;
    hostileOptions.slowBytesPerSecond = 2000;
    PackServer hostile(hostileOptions);
    ASSERT_TRUE(hostile.running());

    // Each case starts from a copy of these settings, so the tight limits of one case do not carry
    // over to the next or to the retry with the sound pack.
    const DownloadSettings base = getDownloadSettings();
    DownloadSettings fromGood = base;
    fromGood.contentUrl = good.url("");
    // Flushed so that it is on disk before any pack arrives. It is read back after a relaunch, and
    // a pack that replaced the store file would lose it.
    eng::UserDefault::shared().setString("probe", "the player's own");
    eng::UserDefault::shared().flush();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // An earlier copy of the machine, which a failed update must leave alone.
        fs::remove_all(writable + "Level_Circus");
        fs::create_directories(writable + "Level_Circus");
        // None of the packs holds a file of this name. Its survival shows that the failed update
        // left the folder alone, and its absence after the retry shows that the folder was
        // replaced and not merged.
        writeFile(writable + "Level_Circus/earlier.png", "earlier copy");
        ASSERT_TRUE(writePack(hostileRoot + "/Level_Circus.zip", c.entries));
        DownloadSettings settings = base;
        settings.pack = c.limits;
        settings.transfer = c.transfer;
        settings.contentUrl = hostile.url(c.mode);
        setDownloadSettings(settings);
        const std::size_t boxesBefore = harness.messageBox().shown().size();

        tapToDownload(kCircus);
        ASSERT_TRUE(runUntilQueueEmpty());
        EXPECT_EQ(DataCenter::shared()->getLevelDownload(kCircus), DataCenter::kNotDownloaded);
        ASSERT_EQ(harness.messageBox().shown().size(), boxesBefore + 1);
        EXPECT_EQ(harness.messageBox().shown().back().title, "Warning");
        EXPECT_EQ(harness.messageBox().shown().back().text, kFailureText);
        EXPECT_FALSE(fs::exists(outside));
        EXPECT_FALSE(fs::exists(absolute));
        EXPECT_EQ(filesUnder(writable + "Level_Circus"),
                  (std::map<std::string, std::string>{{"earlier.png", "earlier copy"}}));
        for (const auto& entry : fs::directory_iterator(writable)) {
            const std::string name = entry.path().filename().string();
            // The prefix also admits the -wal and -shm files that SQLite may keep beside the
            // store.
            EXPECT_TRUE(name == "Level_Circus" || name.starts_with("UserDefault.sqlite")) << name;
        } // no partial pack and no staging folder either
        for (const auto& entry : fs::directory_iterator(scratch / "home"))
            EXPECT_EQ(entry.path().filename(), "data") << "nothing beside the data folder";
        EXPECT_EQ(relaunch().getLevelDownload(kCircus), DataCenter::kNotDownloaded);
        EXPECT_EQ(eng::UserDefault::shared().getString("probe"), "the player's own");

        // The player taps again and the sound pack replaces the whole machine.
        setDownloadSettings(fromGood);
        tapToDownload(kCircus);
        ASSERT_TRUE(runUntilQueueEmpty());
        EXPECT_EQ(DataCenter::shared()->getLevelDownload(kCircus), DataCenter::kDownloaded);
        EXPECT_EQ(readFile(writable + "Level_Circus/picture.png"), noise(1000, 11));
        EXPECT_FALSE(fs::exists(writable + "Level_Circus/earlier.png"));
        EXPECT_EQ(harness.messageBox().shown().size(), boxesBefore + 1);
    }
    // The spy is not cleared in this test, so one notification per case means that each retry
    // posted one and no failure did.
    EXPECT_EQ(spy.count(notify::kOneLevelDownloadOver), std::size(cases));
}

// Neither "ui" nor "ui/deep" has an entry of its own, so unpacking has to create both levels from
// the file name alone.
TEST_F(DownloadResourceClassTest, PackWithoutFolderEntriesInstalls) {
    // What many zip tools write: files only, their folders implied by the names.
    ASSERT_TRUE(writePack(served + "/Level_Circus.zip",
                          circusWith({{"Level_Circus/ui/deep/frame.png", "deep"}}, false)));
    PackServer server(serverOptions());
    ASSERT_TRUE(server.running());
    useContentUrl(server.url(""));

    tapToDownload(kCircus);
    ASSERT_TRUE(runUntilQueueEmpty());
    EXPECT_EQ(DataCenter::shared()->getLevelDownload(kCircus), DataCenter::kDownloaded);
    EXPECT_TRUE(harness.messageBox().shown().empty());
    EXPECT_EQ(readFile(writable + "Level_Circus/ui/deep/frame.png"), "deep");
    EXPECT_EQ(readFile(writable + "Level_Circus/symbols_Circus.png"), "stand-in for symbols_Circus.png");
}

TEST_F(DownloadResourceClassTest, SteadyPackOfUnknownSizeIsNotTakenForAStall) {
    // With no Content-Length the percent stays 0 all along; only new bytes tell a slow pack from a
    // silent server.
    ASSERT_TRUE(servePack("Circus", 400 * 1024));
    PackServer::Options options = serverOptions();
    options.slowBytesPerSecond = 200 * 1024;
    PackServer server(options);
    ASSERT_TRUE(server.running());
    useContentUrl(server.url("unsized/"));
    // Ten polls make one second, so six are about 0.6 seconds, while 400 KB at 200 KB a second
    // takes about two. A watchdog that looked at the percent would stop this download long before
    // its end.
    useStallPollLimit(6);

    tapToDownload(kCircus);
    std::vector<int> percents;
    ASSERT_TRUE(runUntil([&] {
        if (auto percent = queuedPercent(kCircus))
            percents.push_back(*percent);
        return DataCenter::shared()->getDownVec().empty();
    }));
    EXPECT_EQ(DataCenter::shared()->getLevelDownload(kCircus), DataCenter::kDownloaded);
    EXPECT_TRUE(harness.messageBox().shown().empty());
    EXPECT_GT(percents.size(), 60u) << "the download lasted more than the stall limit";
    // This holds for an empty list too, so it relies on the sample count checked just before.
    EXPECT_TRUE(std::all_of(percents.begin(), percents.end(), [](int p) { return p == 0; }));
}

TEST_F(DownloadResourceClassTest, WorkerOutlivesAnObjectNobodyKeeps) {
    ASSERT_TRUE(servePack("Circus", 300 * 1024));
    PackServer::Options options = serverOptions();
    // 300 KB at this speed takes about half a second, so the transfer is still running when the
    // next frame frees the object.
    options.slowBytesPerSecond = 600 * 1024;
    PackServer server(options);
    ASSERT_TRUE(server.running());
    useContentUrl(server.url("slow/"));

    DownloadResourceClass::create()->download(kCircus); // never queued: freed at the end of the frame
    harness.step();
    // The worker goes on alone and installs the files; the record never hears of it.
    ASSERT_TRUE(runUntil([&] { return fs::exists(writable + "Level_Circus/symbols_Circus.plist"); }));
    // The order of the two waits matters: the zip is also absent before the download has written
    // it, so this condition means "finished" only once unpacked files exist. It also keeps the
    // worker from running on into the teardown.
    ASSERT_TRUE(runUntil([&] { return !fs::exists(writable + "Level_Circus.zip"); }));
    EXPECT_EQ(spy.count(notify::kOneLevelDownloadOver), 0);
    // The download was started without tapToDownload, so nothing marked the theme as downloading,
    // and no object is left to mark it as downloaded.
    EXPECT_EQ(DataCenter::shared()->getLevelDownload(kCircus), DataCenter::kNotDownloaded);
}

TEST_F(DownloadResourceClassTest, RefusesAnUnknownThemeAndASecondStart) {
    harness.log().silence("refused to download");
    for (const int theme : {-1, 8}) {
        SCOPED_TRACE(theme);
        DownloadResourceClass* download = DownloadResourceClass::create();
        EXPECT_FALSE(download->download(theme));
        // A refused start must not leave the object polling for a worker that was never started.
        EXPECT_FALSE(download->isPolling());
    }
    ASSERT_TRUE(servePack("Circus", 1000));
    useContentUrl(fileUrlOfFolder(served + "/"));
    DownloadResourceClass* download = tapToDownload(kCircus);
    // The object is already busy with Circus. The refusal must leave that download and its theme
    // untouched, which the checks below confirm.
    EXPECT_FALSE(download->download(kMeow));
    EXPECT_EQ(download->getThemeIndex(), kCircus);
    ASSERT_TRUE(runUntilQueueEmpty());
    EXPECT_EQ(DataCenter::shared()->getLevelDownload(kCircus), DataCenter::kDownloaded);
    // Two refusals for the unknown themes and one for the second start.
    EXPECT_EQ(harness.log().count(eng::LogLevel::Error, "refused to download"), 3);
}

} // namespace
