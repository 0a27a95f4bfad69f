/*
 * Checks what the player's record holds after a first run, after later runs and after damage to
 * its stored values. Each test works on one store file in a scratch folder; setters and saveValues
 * write through the shared store, and launch() throws away record and store so that a new record
 * can know only what reached the file. Some tests write odd values straight into the store first,
 * to see how loading limits them. Record and store are shared by the whole process, so the fixture
 * drops both around each test.
 */
#include "Classes/Data/DataCenter.h"
#include "Classes/Data/StoreKeys.h"
#include "engine/storage/UserDefault.h"
#include "tests/Data/Balances.h"
#include "tests/support/EngineHarness.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

namespace fs = std::filesystem;
using eng::UserDefault;

namespace {

// The record of a player on a store in a scratch folder. launch() is a start of the game on that
// folder: the store is reopened from its file and a new record loads from it.
class DataCenterTest : public ::testing::Test {
protected:
    void SetUp() override {
        folder_ = harness_.makeTempDir();
        path_ = (folder_ / UserDefault::kFileName).string();
        // The record is dropped first, so the next call of shared() builds one from this folder's
        // store and not from an earlier test's.
        DataCenter::purgeShared();
        UserDefault::openShared(path_);
    }
    void TearDown() override {
        // The record goes before the store it reads and writes, the same order as in launch().
        DataCenter::purgeShared();
        UserDefault::closeShared();
    }

    // Ends the life of the current record and store: references taken before the call must not be
    // used after it.
    DataCenter& launch() {
        DataCenter::purgeShared();
        UserDefault::closeShared();
        UserDefault::openShared(path_);
        return *DataCenter::shared();
    }
    // A store left by an earlier run (no first run pending) holding what `write` puts in it.
    DataCenter& launchOnStoredValues(const std::function<void(UserDefault&)>& write) {
        // With the flag false the values count as those of an existing player, and loading does
        // not put the welcome gift in their place.
        store().setBool(storekey::kFirstLoading, false);
        write(store());
        // The values must be in the file before launch() closes this store and reads the file
        // again.
        store().flush();
        return launch();
    }
    // Fetched anew at each use, because launch() replaces the store object.
    static UserDefault& store() { return UserDefault::shared(); }

    slot::test::EngineHarness harness_; // quiet logs and a scratch folder
    fs::path folder_;
    std::string path_;
};

TEST_F(DataCenterTest, FirstRunStartsWithTheWelcomeGiftAndStoresIt) {
    DataCenter& data = *DataCenter::shared();
    EXPECT_EQ(DataCenter::shared(), &data);

    EXPECT_EQ(data.getCoins(), 100000000);
    EXPECT_EQ(data.getGems(), 10);
    EXPECT_EQ(data.getLevel(), 0);
    EXPECT_EQ(data.getExp(), 0);
    EXPECT_EQ(data.piggyCoins, 10000000);
    EXPECT_EQ(data.getHourlyTime(), 0);
    EXPECT_EQ(data.getDailyTime(), 0);
    // Theme 2 asks for level 5 and 25 gems in these tables, yet it is open to a new player at
    // level 0: being packaged outweighs the tables.
    const int requiredLevels[] = {0, 0, 5, 10, 15, 20, 25, 30};
    const int gemPrices[] = {0, 0, 25, 50, 80, 100, 150, 200};
    for (int theme = 0; theme < DataCenter::kThemeCount; ++theme) {
        const bool packaged = theme < 3;
        EXPECT_EQ(data.getLevelDownload(theme), packaged ? 1 : 0) << theme;
        EXPECT_EQ(data.getLevelUnlock(theme), packaged) << theme;
        EXPECT_EQ(data.getLevelInfo(theme), requiredLevels[theme]) << theme;
        EXPECT_EQ(data.getLevelGems(theme), gemPrices[theme]) << theme;
    }

    EXPECT_EQ(data.getThemeName(), "GoldenDragon_v2");
    EXPECT_EQ(data.getBet(), 0);
    EXPECT_EQ(data.reelMotionState, DataCenter::kReelsBeforeFirstFrame);
    EXPECT_FALSE(data.popupOpen);
    EXPECT_FALSE(data.leavingMachine);
    EXPECT_EQ(data.freeSpinCount, 0);
    EXPECT_EQ(data.voteCounts, (std::array<int, 2>{0, 0}));
    EXPECT_TRUE(data.getDownVec().empty());

    // Everything is on disk: the store file alone carries it to the next start.
    UserDefault::closeShared();
    UserDefault reopened(path_);
    // The fallbacks, true here and -1 for level and experience, differ from the expected values,
    // so a key that was never written fails the check instead of passing by its default.
    EXPECT_FALSE(reopened.getBool(storekey::kFirstLoading, true));
    EXPECT_EQ(reopened.getDouble(storekey::kCoins), 100000000.0);
    EXPECT_EQ(reopened.getDouble(storekey::kGems), 10.0);
    EXPECT_EQ(reopened.getInteger(storekey::kLevel, -1), 0);
    EXPECT_EQ(reopened.getDouble(storekey::kExp, -1), 0.0);
    EXPECT_EQ(reopened.getDouble(storekey::kPiggyCoin), 10000000.0);
    // The stored times are 0, which an absent key could also read as, so their presence is checked
    // instead.
    EXPECT_TRUE(reopened.has(storekey::kHourlyTime));
    EXPECT_TRUE(reopened.has(storekey::kDailyTime));
}

TEST_F(DataCenterTest, LaterRunReadsBackWhatWasSaved) {
    DataCenter& first = *DataCenter::shared();
    // An amount beyond 32 bits, so that a narrower type anywhere on the way to the file and back
    // would show.
    slot::test::setCoins(first, 123456789012);
    slot::test::setGems(first, 42);
    first.setLevel(17);
    first.setExp(987654321);
    first.piggyCoins = 31000000;
    first.saveValues();
    // These setters come after saveValues and no second save follows, so each has to store its own
    // value.
    first.setHourlyTime(1700000000);
    first.setDailyTime(1700086400);
    first.setLevelDownload(5, DataCenter::kDownloaded);
    first.setLevelUnlock(6);

    DataCenter& data = launch();
    EXPECT_EQ(data.getCoins(), 123456789012);
    EXPECT_EQ(data.getGems(), 42);
    EXPECT_EQ(data.getLevel(), 17);
    EXPECT_EQ(data.getExp(), 987654321);
    EXPECT_EQ(data.piggyCoins, 31000000);
    EXPECT_EQ(data.getHourlyTime(), 1700000000);
    EXPECT_EQ(data.getDailyTime(), 1700086400);
    EXPECT_EQ(data.getLevelDownload(5), DataCenter::kDownloaded);
    // Download and unlock are kept apart: theme 5 is downloaded but locked, and theme 6 is open
    // but not downloaded.
    EXPECT_FALSE(data.getLevelUnlock(5));
    EXPECT_TRUE(data.getLevelUnlock(6));
    EXPECT_EQ(data.getLevelDownload(6), DataCenter::kNotDownloaded);
    EXPECT_EQ(data.getThemeName(), "GoldenDragon_v2");
    EXPECT_EQ(data.reelMotionState, DataCenter::kReelsBeforeFirstFrame);
}

TEST_F(DataCenterTest, StoredValuesOutOfRangeOrOfTheWrongTypeLoadAsTheRecordExpects) {
    struct Case {
        const char* what;
        std::function<void(UserDefault&)> write;
        std::function<std::int64_t(const DataCenter&)> read;
        std::int64_t expected;
    };
    const auto coins = [](const DataCenter& d) { return d.getCoins(); };
    const auto gems = [](const DataCenter& d) { return d.getGems(); };
    const auto level = [](const DataCenter& d) { return std::int64_t{d.getLevel()}; };
    const auto exp = [](const DataCenter& d) { return d.getExp(); };
    const auto piggy = [](const DataCenter& d) { return d.piggyCoins; };
    const auto hourly = [](const DataCenter& d) { return d.getHourlyTime(); };
    // Each case stores one value, or none, and reads one field back. Values below the range become
    // 0, values above it stop at the limit, and fractions are cut off, so 12.7 loads as level 12.
    // The ceiling of 10^15 is below 2^53, so a double holds each whole amount up to it exactly.
    // Absent coins read 0, while an absent piggy balance reads its starting 10,000,000.
    const Case cases[] = {
        {"negative coins", [](UserDefault& s) { s.setDouble(storekey::kCoins, -50); }, coins, 0},
        {"fractional coins truncate", [](UserDefault& s) { s.setDouble(storekey::kCoins, 12345.99); }, coins,
         12345},
        {"coins stored as an integer", [](UserDefault& s) { s.setInteger(storekey::kCoins, 500); }, coins,
         500},
        {"coins stored as text", [](UserDefault& s) { s.setString(storekey::kCoins, "lots"); }, coins, 0},
        {"absent coins", [](UserDefault&) {}, coins, 0},
        {"coins beyond the ceiling stop at it", [](UserDefault& s) { s.setDouble(storekey::kCoins, 1e30); },
         coins, 1000000000000000},
        {"experience of 1e300 stops at the ceiling",
         [](UserDefault& s) { s.setDouble(storekey::kExp, 1e300); }, exp, 1000000000000000},
        {"negative gems", [](UserDefault& s) { s.setDouble(storekey::kGems, -0.5); }, gems, 0},
        {"level beyond the level table", [](UserDefault& s) { s.setInteger(storekey::kLevel, 5000); }, level,
         279},
        {"negative level", [](UserDefault& s) { s.setInteger(storekey::kLevel, -3); }, level, 0},
        {"level stored as a double", [](UserDefault& s) { s.setDouble(storekey::kLevel, 12.7); }, level, 12},
        {"negative experience", [](UserDefault& s) { s.setDouble(storekey::kExp, -1); }, exp, 0},
        {"absent piggy balance", [](UserDefault&) {}, piggy, 10000000},
        {"negative piggy balance reads 0", [](UserDefault& s) { s.setDouble(storekey::kPiggyCoin, -5.5); },
         piggy, 0},
        {"negative hourly time reads 0", [](UserDefault& s) { s.setDouble(storekey::kHourlyTime, -1e30); },
         hourly, 0},
        {"hourly time past year 9999 stops there",
         [](UserDefault& s) { s.setDouble(storekey::kHourlyTime, 1e30); }, hourly, 253402300799},
    };
    for (const Case& c : cases) {
        // The rounds share one file, so what an earlier case or its launch left there is removed
        // first; otherwise the absent cases would find a value.
        store().remove(storekey::kCoins);
        store().remove(storekey::kGems);
        store().remove(storekey::kLevel);
        store().remove(storekey::kExp);
        store().remove(storekey::kPiggyCoin);
        store().remove(storekey::kHourlyTime);
        // Valid for this round only, since the next launch replaces the record.
        const DataCenter& data = launchOnStoredValues(c.write);
        EXPECT_EQ(c.read(data), c.expected) << c.what;
    }
}

TEST_F(DataCenterTest, PackagedMachinesAreDownloadedAndOpenWhateverIsStored) {
    DataCenter& data = launchOnStoredValues([](UserDefault& s) {
        for (int theme = 0; theme < 3; ++theme) {
            s.setBool(storekey::levelInfoDownload(theme), false);
            s.setBool(storekey::levelInfoUnlock(theme), false);
        }
        // Themes 4 and 7 show that stored values do count for machines that are not packaged.
        // Theme 6 gets an integer where a boolean belongs, and must load as not downloaded instead
        // of as a download in progress.
        s.setBool(storekey::levelInfoDownload(4), true);
        s.setBool(storekey::levelInfoUnlock(7), true);
        s.setInteger(storekey::levelInfoDownload(6), DataCenter::kDownloading); // never written by the game
    });
    for (int theme = 0; theme < 3; ++theme) {
        EXPECT_EQ(data.getLevelDownload(theme), DataCenter::kDownloaded) << theme;
        EXPECT_TRUE(data.getLevelUnlock(theme)) << theme;
    }
    EXPECT_EQ(data.getLevelDownload(3), DataCenter::kNotDownloaded);
    EXPECT_EQ(data.getLevelDownload(4), DataCenter::kDownloaded);
    EXPECT_EQ(data.getLevelDownload(6), DataCenter::kNotDownloaded);
    EXPECT_FALSE(data.getLevelUnlock(4));
    EXPECT_TRUE(data.getLevelUnlock(7));
}

TEST_F(DataCenterTest, DownloadStateIsStoredAsABooleanExceptWhileInProgress) {
    DataCenter& first = *DataCenter::shared();
    first.setLevelDownload(3, DataCenter::kDownloaded);
    // The in-progress state lives in memory only. No download runs after a restart, so a stored
    // one would leave the machine waiting for an end that never comes.
    first.setLevelDownload(4, DataCenter::kDownloading);
    EXPECT_EQ(first.getLevelDownload(4), DataCenter::kDownloading);
    EXPECT_TRUE(store().getBool(storekey::levelInfoDownload(3)));
    EXPECT_FALSE(store().has(storekey::levelInfoDownload(4)));

    DataCenter& second = launch();
    EXPECT_EQ(second.getLevelDownload(3), DataCenter::kDownloaded);
    EXPECT_EQ(second.getLevelDownload(4), DataCenter::kNotDownloaded)
        << "an interrupted download starts over";
    // Has to overwrite the true stored earlier, or the next start would take the machine for
    // downloaded.
    second.setLevelDownload(3, DataCenter::kNotDownloaded); // a failed re-download

    EXPECT_EQ(launch().getLevelDownload(3), DataCenter::kNotDownloaded);
}

TEST_F(DataCenterTest, IndicesOutsideTheMachinesReadAsLockedAndChangeNothing) {
    harness_.log().silence("no machine has theme index");
    DataCenter& data = *DataCenter::shared();
    data.setLevelDownload(8, DataCenter::kDownloaded);
    data.setLevelUnlock(-1);

    // Counted before the getters below run, so the two errors are one from each setter.
    EXPECT_EQ(harness_.log().count(eng::LogLevel::Error, "no machine has theme index"), 2);
    EXPECT_FALSE(store().has(storekey::levelInfoDownload(8)));
    EXPECT_FALSE(store().has(storekey::levelInfoUnlock(-1)));
    // The valid indices are 0 to 7, so -1 and 8 are the nearest ones outside on either side.
    for (int theme : {-1, 8, 1000}) {
        EXPECT_EQ(data.getLevelDownload(theme), DataCenter::kNotDownloaded);
        EXPECT_FALSE(data.getLevelUnlock(theme));
        EXPECT_EQ(data.getLevelInfo(theme), 0);
        EXPECT_EQ(data.getLevelGems(theme), 0);
    }
}

TEST_F(DataCenterTest, ContinueDayAddsARunOrResetsIt) {
    DataCenter& data = *DataCenter::shared();
    EXPECT_EQ(data.getContinueDay(), 0);
    for (int day = 1; day <= 3; ++day) {
        data.addContinueDay(1);
    }
    EXPECT_EQ(data.getContinueDay(), 3);
    EXPECT_EQ(launch().getContinueDay(), 3);

    // Fetched again because launch() in the check above replaced the record that data refers to.
    DataCenter& again = *DataCenter::shared();
    again.addContinueDay(0);
    EXPECT_EQ(again.getContinueDay(), 0);
    again.addContinueDay(2);
    // The run stood at 2. Adding -4 gives 0 and not -2, because such a count resets the run.
    again.addContinueDay(-4);
    EXPECT_EQ(again.getContinueDay(), 0) << "a count that is not positive replaces the run";

    // The largest 32-bit int, where adding 1 would overflow. It is put straight into the store and
    // the same record then uses it, so addContinueDay works from the stored count and not from a
    // copy in memory.
    store().setInteger(storekey::kContDay, 2147483647);
    again.addContinueDay(1);
    EXPECT_EQ(again.getContinueDay(), 100000) << "a damaged count stops at the longest run, never overflows";
}

TEST_F(DataCenterTest, ARecordWithoutItsFirstLoadingFlagIsKept) {
    DataCenter& first = *DataCenter::shared();
    // Small amounts, all different from those of a first run: if the record were taken for a new
    // player's, the coins would read 100,000,000 instead of 5.
    slot::test::setCoins(first, 5);
    slot::test::setGems(first, 7);
    first.setLevel(12);
    first.setExp(99);
    first.piggyCoins = 3;
    first.saveValues();
    first.setHourlyTime(111);
    first.setDailyTime(222);
    first.addContinueDay(4);
    first.setLevelDownload(3, DataCenter::kDownloaded);
    first.setLevelUnlock(3);
    store().setBool(storekey::kFirstPurchase, true);
    store().setBool(storekey::kPiggyBank, true);
    store().setBool(storekey::kFbLogin, true);
    // Only the flag goes; the player's other values stay and are what tells this store from an
    // empty one.
    store().remove(storekey::kFirstLoading);
    store().flush();

    for (const bool damaged : {false, true}) {
        SCOPED_TRACE(damaged ? "flag stored as text" : "flag missing");
        if (damaged) {
            // Written over whatever the first round's launch left under this key, so the second
            // launch meets a flag of the wrong type.
            store().setString(storekey::kFirstLoading, "yes please");
            store().flush();
        }
        DataCenter& data = launch();
        EXPECT_EQ(data.getCoins(), 5);
        EXPECT_EQ(data.getGems(), 7);
        EXPECT_EQ(data.getLevel(), 12);
        EXPECT_EQ(data.getExp(), 99);
        EXPECT_EQ(data.getHourlyTime(), 111);
        EXPECT_EQ(data.getDailyTime(), 222);
        EXPECT_EQ(data.getLevelDownload(3), DataCenter::kDownloaded);
        EXPECT_TRUE(data.getLevelUnlock(3));
    }
}

TEST_F(DataCenterTest, UnreadableStoreStartsAFirstRunAndKeepsTheOldFileAside) {
    DataCenter::purgeShared();
    // Closed before the file is overwritten, so the open store cannot write its own contents over
    // the garbage afterwards.
    UserDefault::closeShared();
    const std::string garbage(4096, '\x5a');
    std::ofstream(path_, std::ios::binary) << garbage;

    harness_.log().silence("cannot read the store");
    UserDefault::openShared(path_);
    DataCenter& data = *DataCenter::shared();

    EXPECT_EQ(data.getCoins(), 100000000);
    EXPECT_EQ(data.getLevelDownload(1), DataCenter::kDownloaded);
    int keptAside = 0;
    for (const auto& entry : fs::directory_iterator(folder_)) {
        // The matching size shows that the whole unreadable file was kept, not an empty or
        // shortened copy. Exactly one such file may exist.
        if (entry.path().filename().string().find(".corrupt-") != std::string::npos &&
            entry.file_size() == garbage.size()) {
            ++keptAside;
        }
    }
    EXPECT_EQ(keptAside, 1);
}

TEST_F(DataCenterTest, MaxBetIndexFollowsThePlayersLevel) {
    DataCenter& data = *DataCenter::shared();
    struct Case {
        int level, index, expected;
    };
    // The result is the smaller of the index asked for and a limit that rises with the level.
    // Level 0 allows index 1, so 5 becomes 1 and 0 stays 0; levels 10 and 12 both allow 3. At
    // levels 90 and 1000 the limit is no longer below the index, which comes back unchanged.
    const Case cases[] = {{12, 5, 3}, {0, 5, 1}, {0, 0, 0}, {10, 13, 3}, {90, 13, 13}, {1000, 7, 7}};
    for (const Case& c : cases) {
        data.setLevel(c.level);
        EXPECT_EQ(data.getMaxBetIndex(c.index), c.expected) << "level " << c.level << ", index " << c.index;
    }
}

// A download as the queue sees it: any reference-counted object.
class FakeDownload : public eng::Ref {
public:
    FakeDownload() = default;
};

TEST_F(DataCenterTest, DownloadQueueKeepsOrderAndOneReferenceEach) {
    DataCenter& data = *DataCenter::shared();
    // Each object starts with one reference, which belongs to the test. The queue adds its own on
    // a push, which makes 2.
    auto* a = new FakeDownload;
    auto* b = new FakeDownload;
    auto* c = new FakeDownload;
    auto* stranger = new FakeDownload;
    for (FakeDownload* download : {a, b, c}) {
        data.pushDownVec(download);
        EXPECT_EQ(download->getReferenceCount(), 2u);
    }
    // Taking out the middle entry must leave a and c in order and give back the queue's reference
    // to b. The stranger was never queued, so popping it must not release it: its only reference
    // is the test's.
    data.popDownVec(b);
    data.popDownVec(stranger);
    ASSERT_EQ(data.getDownVec().size(), 2u);
    EXPECT_EQ(data.getDownVec()[0].get(), a);
    EXPECT_EQ(data.getDownVec()[1].get(), c);
    EXPECT_EQ(b->getReferenceCount(), 1u);
    EXPECT_EQ(stranger->getReferenceCount(), 1u);

    a->retain(); // survives the record, to check the record lets go of it
    DataCenter::purgeShared();
    // Three references before the purge, from new, the queue and the retain above; losing only the
    // queue's leaves 2.
    EXPECT_EQ(a->getReferenceCount(), 2u);
    // a is listed twice because the test holds two references to it; the others have one left
    // each.
    for (FakeDownload* download : {a, a, b, c, stranger}) {
        download->release();
    }
}

} // namespace
