/*
 * Exercises a key-value store kept in an SQLite file, mainly by writing through one UserDefault,
 * closing it and reading through a second one on the same path. The fixture gives each test its
 * own folder and captures the log, so that both the files left on disk and the errors reported can
 * be checked. Damaged files must be moved aside, while locked or unopenable ones must stay
 * untouched with values held in memory. The last test kills a forked writer at random moments and
 * compares the store with what the writer reported through a pipe.
 */
#include "engine/storage/UserDefault.h"

#include "tests/support/LogCapture.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <random>
#include <sstream>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace fs = std::filesystem;
using eng::UserDefault;

namespace {

class UserDefaultTest : public ::testing::Test {
protected:
    void SetUp() override {
        // mkdtemp replaces the X characters inside the buffer itself, so the pattern must be a
        // writable string, and it holds the real folder name afterwards.
        std::string pattern = (fs::temp_directory_path() / "slot-store-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        folder_ = pattern;
        path_ = (folder_ / "UserDefault.sqlite").string();
    }
    void TearDown() override { fs::remove_all(folder_); }

    // Finds the files that the store moved away as damaged, by the ".corrupt-" mark in their
    // names; an empty result means that nothing was set aside.
    std::vector<fs::path> setAsideFiles() const {
        std::vector<fs::path> found;
        for (const auto& entry : fs::directory_iterator(folder_))
            if (entry.path().filename().string().find(".corrupt-") != std::string::npos)
                found.push_back(entry.path());
        return found;
    }

    static void writeFile(const fs::path& path, const std::string& bytes) {
        std::ofstream(path, std::ios::binary) << bytes;
    }
    // Reads in binary so that two copies of a database can be compared byte for byte.
    static std::string readFile(const fs::path& path) {
        std::ostringstream bytes;
        bytes << std::ifstream(path, std::ios::binary).rdbuf();
        return bytes.str();
    }

    slot::test::LogCapture log_;
    fs::path folder_;
    std::string path_;
};

TEST_F(UserDefaultTest, ValuesOfEveryTypeSurviveReopening) {
    {
        // The inner scope matters: the first store must be closed before the second opens, so that
        // the values read below come from the file and not from memory.
        UserDefault store(path_);
        EXPECT_TRUE(store.isPersistent());
        store.setBool("kFirstLoading", false);
        store.setInteger("kLevel", -7);
        store.setFloat("volume", 0.25f);
        store.setDouble("kCoins", 123456789012.0);
        store.setString("name", "Wild \xe2\x98\x85 'quoted'");
        store.setString("empty", "");
        store.flush();
        store.setInteger("unflushed", 5); // committed when the store closes
    }
    UserDefault store(path_);
    EXPECT_FALSE(store.getBool("kFirstLoading", true));
    EXPECT_EQ(store.getInteger("kLevel"), -7);
    // 0.25 has an exact binary form, so plain equality holds even if the value passes through a
    // double.
    EXPECT_EQ(store.getFloat("volume"), 0.25f);
    EXPECT_EQ(store.getDouble("kCoins"), 123456789012.0);
    EXPECT_EQ(store.getString("name"), "Wild \xe2\x98\x85 'quoted'");
    EXPECT_TRUE(store.has("empty"));
    // A stored empty string counts as present, so the default must not replace it.
    EXPECT_EQ(store.getString("empty", "default"), "");
    EXPECT_EQ(store.getInteger("unflushed"), 5);
}

TEST_F(UserDefaultTest, MissingKeysReadTheirDefaultsAndRemovedKeysAreGone) {
    UserDefault store(path_);
    EXPECT_FALSE(store.has("kContDay"));
    EXPECT_TRUE(store.getBool("kFirstLoading", true));
    EXPECT_EQ(store.getInteger("kContDay", 3), 3);
    EXPECT_EQ(store.getDouble("kPiggyCoin", 10000000.0), 10000000.0);
    EXPECT_EQ(store.getString("name", "none"), "none");

    // The key is removed before any flush, so the pending write must not bring it back.
    store.setInteger("kContDay", 2);
    store.remove("kContDay");
    store.flush();
    EXPECT_FALSE(store.has("kContDay"));
    EXPECT_EQ(store.getInteger("kContDay", 9), 9);
}

// One row of the conversion table: store writes the key "k" with one type, and check reads it with
// another after the store has been reopened.
struct Conversion {
    const char* what;
    std::function<void(UserDefault&)> store;
    std::function<void(const UserDefault&)> check;
};

TEST_F(UserDefaultTest, ReadingConvertsAcrossStoredTypes) {
    // Defaults are chosen to differ from the expected result where a conversion should succeed, so
    // falling back to the default would fail the case. "12 coins" must give 7, not 12: text
    // converts only when the whole of it is a number.
    const Conversion cases[] = {
        {"bool true as integer", [](UserDefault& s) { s.setBool("k", true); },
         [](const UserDefault& s) { EXPECT_EQ(s.getInteger("k", 7), 1); }},
        {"bool false as integer", [](UserDefault& s) { s.setBool("k", false); },
         [](const UserDefault& s) { EXPECT_EQ(s.getInteger("k", 7), 0); }},
        {"integer as bool", [](UserDefault& s) { s.setInteger("k", -3); },
         [](const UserDefault& s) { EXPECT_TRUE(s.getBool("k", false)); }},
        {"zero as bool", [](UserDefault& s) { s.setInteger("k", 0); },
         [](const UserDefault& s) { EXPECT_FALSE(s.getBool("k", true)); }},
        {"double as integer truncates", [](UserDefault& s) { s.setDouble("k", 99.99); },
         [](const UserDefault& s) { EXPECT_EQ(s.getInteger("k"), 99); }},
        {"negative double as integer truncates toward zero", [](UserDefault& s) { s.setDouble("k", -50.7); },
         [](const UserDefault& s) { EXPECT_EQ(s.getInteger("k"), -50); }},
        {"huge double as integer saturates", [](UserDefault& s) { s.setDouble("k", 1e20); },
         [](const UserDefault& s) { EXPECT_EQ(s.getInteger("k"), INT_MAX); }},
        {"integer as double is exact", [](UserDefault& s) { s.setInteger("k", 2147483647); },
         [](const UserDefault& s) { EXPECT_EQ(s.getDouble("k"), 2147483647.0); }},
        {"large double keeps every digit", [](UserDefault& s) { s.setDouble("k", 9007199254740993.0); },
         [](const UserDefault& s) { EXPECT_EQ(s.getDouble("k"), 9007199254740993.0); }},
        {"double as bool", [](UserDefault& s) { s.setDouble("k", 0.5); },
         [](const UserDefault& s) { EXPECT_TRUE(s.getBool("k")); }},
        {"numeric text as integer", [](UserDefault& s) { s.setString("k", "42"); },
         [](const UserDefault& s) { EXPECT_EQ(s.getInteger("k", 7), 42); }},
        {"numeric text as double", [](UserDefault& s) { s.setString("k", "-2.5"); },
         [](const UserDefault& s) { EXPECT_EQ(s.getDouble("k", 7), -2.5); }},
        {"other text as integer is the default", [](UserDefault& s) { s.setString("k", "12 coins"); },
         [](const UserDefault& s) { EXPECT_EQ(s.getInteger("k", 7), 7); }},
        {"other text as bool is the default", [](UserDefault& s) { s.setString("k", "yes"); },
         [](const UserDefault& s) { EXPECT_TRUE(s.getBool("k", true)); }},
        {"empty text as double is the default", [](UserDefault& s) { s.setString("k", ""); },
         [](const UserDefault& s) { EXPECT_EQ(s.getDouble("k", 1.5), 1.5); }},
        {"integer as string", [](UserDefault& s) { s.setInteger("k", -12); },
         [](const UserDefault& s) { EXPECT_EQ(s.getString("k"), "-12"); }},
        {"double as string is shortest exact", [](UserDefault& s) { s.setDouble("k", 0.1); },
         [](const UserDefault& s) { EXPECT_EQ(s.getString("k"), "0.1"); }},
        {"NaN reads as the default", [](UserDefault& s) { s.setDouble("k", std::nan("")); },
         [](const UserDefault& s) { EXPECT_EQ(s.getDouble("k", 4.0), 4.0); }},
    };
    for (const Conversion& c : cases) {
        SCOPED_TRACE(c.what);
        {
            UserDefault store(path_);
            c.store(store);
            store.flush();
        }
        // Checking through a reopened store shows that the stored type survives on disk as well as
        // the value.
        UserDefault reopened(path_);
        c.check(reopened);
        reopened.remove("k");
    }
}

TEST_F(UserDefaultTest, UnreadableDatabaseIsSetAsideAndTheStoreStartsEmpty) {
    // The table has the name the store uses but none of its columns, so the file opens as SQLite
    // and only the store's own statements can fail.
    auto foreignSchema = [](const std::string& path) { // a real SQLite file whose table has another shape
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
        EXPECT_EQ(sqlite3_exec(db, "CREATE TABLE entries(a, b, c)", nullptr, nullptr, nullptr), SQLITE_OK);
        sqlite3_close(db);
    };
    auto truncated = [](const std::string& path) {
        {
            // 500 values of 100 characters make a file of many pages, so cutting it in half loses
            // real content. The scope closes the store before the file is resized.
            UserDefault store(path);
            for (int i = 0; i < 500; ++i)
                store.setString("key" + std::to_string(i), std::string(100, 'x'));
        }
        // Database sizes are whole pages; the 7 extra bytes make the new size odd, so the file
        // ends in the middle of a page.
        fs::resize_file(path, fs::file_size(path) / 2 + 7);
    };
    const std::pair<const char*, std::function<void(const std::string&)>> cases[] = {
        {"not a database", [](const std::string& path) { writeFile(path, std::string(4096, 'Z')); }},
        {"foreign schema", foreignSchema},
        {"truncated", truncated},
    };
    log_.silence("cannot read the store");
    for (const auto& [what, damage] : cases) {
        SCOPED_TRACE(what);
        damage(path_);
        // Taken before the store opens the file, to prove later that the set-aside copy holds the
        // same bytes.
        std::string damaged = readFile(path_);
        // Messages from building the damaged file or from the case before would upset the exact
        // counts below.
        log_.clear();
        {
            UserDefault store(path_);
            EXPECT_EQ(log_.count(eng::LogLevel::Error, path_ + " ("), 1);
            EXPECT_EQ(log_.count(eng::LogLevel::Error, "moved it to " + path_ + ".corrupt-"), 1);
            EXPECT_TRUE(store.isPersistent());
            // The truncated case did write "key1", so its absence shows that the replacement
            // starts empty instead of holding salvaged rows.
            EXPECT_FALSE(store.has("key1"));
            store.setInteger("kLevel", 4);
        }
        std::vector<fs::path> aside = setAsideFiles();
        ASSERT_EQ(aside.size(), 1u);
        EXPECT_TRUE(readFile(aside[0]) == damaged) << "the set-aside file was changed";
        // The new file must work as an ordinary store, so the value set above is read back through
        // another instance.
        EXPECT_EQ(UserDefault(path_).getInteger("kLevel"), 4);
        // A leftover set-aside file would make the next case count two.
        for (const fs::path& file : aside)
            fs::remove(file);
        // The next case needs a free path: creating the table "entries" would fail in a database
        // that already has one.
        fs::remove(path_);
    }
}

// Another program's connection holding the player's file locked until it goes.
class LockingConnection {
public:
    // The SQL begins a transaction and leaves it open, which keeps the lock after the constructor
    // returns. EXPECT is used because the ASSERT macros return from the function and cannot be
    // used in a constructor.
    LockingConnection(const std::string& path, const char* sql) {
        EXPECT_EQ(sqlite3_open(path.c_str(), &db_), SQLITE_OK);
        EXPECT_EQ(sqlite3_exec(db_, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db_);
    }
    ~LockingConnection() { release(); }
    // May be called early and again by the destructor; the null check makes the second call do
    // nothing. In exclusive locking mode the commit alone keeps the file lock, so closing the
    // connection is what lets others in.
    void release() {
        if (db_ == nullptr)
            return;
        EXPECT_EQ(sqlite3_exec(db_, "COMMIT", nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db_);
        sqlite3_close(db_);
        db_ = nullptr;
    }

private:
    sqlite3* db_ = nullptr;
};

TEST_F(UserDefaultTest, DatabaseLockedByAnotherProgramIsLeftAsItIs) {
    struct Case {
        const char* name;
        const char* journal; // the player's file as it was written
        const char* lock;    // what the other program does and holds
    };
    // A WAL file can normally be read beside a writer, so the first case needs exclusive locking
    // mode to shut others out. With a rollback journal, an exclusive transaction is enough.
    const Case cases[] = {
        {"exclusive locking mode on our WAL file", "WAL",
         "PRAGMA locking_mode=EXCLUSIVE; BEGIN EXCLUSIVE; UPDATE entries SET value = 2 WHERE key = 'kLevel'"},
        {"exclusive transaction on a rollback-journal file", "DELETE",
         "BEGIN EXCLUSIVE; UPDATE entries SET value = 2 WHERE key = 'kLevel'"},
    };
    log_.silence("in use by another program");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The journal mode is stored in the database file, so each case starts from an empty
        // folder.
        fs::remove_all(folder_);
        fs::create_directories(folder_);
        {
            UserDefault store(path_);
            store.setInteger("kLevel", 12);
            store.setDouble("kCoins", 5e8);
        }
        // The store above is already closed, since SQLite can leave WAL mode only when no other
        // connection has the file open.
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open(path_.c_str(), &db), SQLITE_OK);
        ASSERT_EQ(sqlite3_exec(db, (std::string("PRAGMA journal_mode=") + c.journal).c_str(), nullptr,
                               nullptr, nullptr),
                  SQLITE_OK);
        sqlite3_close(db);
        const std::string before = readFile(path_);
        log_.clear();
        {
            LockingConnection other(path_, c.lock);
            {
                // The lock is held for as long as this store lives, so a short busy timeout is
                // given to keep the wait small.
                UserDefault store(path_, 200);
                EXPECT_TRUE(store.isInUse());
                EXPECT_FALSE(store.isPersistent());
                EXPECT_EQ(
                    log_.count(eng::LogLevel::Error, "the store " + path_ + " is in use by another program"),
                    1);
                // Must stay in memory: a 0 found in the file later would mean that this write had
                // leaked out.
                store.setInteger("kLevel", 0);
                store.flush();
            }
            // Compared while the other program still holds its change uncommitted; its commit, at
            // the end of the outer scope, may rewrite the file.
            EXPECT_TRUE(readFile(path_) == before) << "the player's file was changed";
        }
        EXPECT_TRUE(setAsideFiles().empty()) << "a busy file is not damaged";
        EXPECT_EQ(log_.count(eng::LogLevel::Error, "cannot read the store"), 0);
        // Opened after the lock is gone, so the same path must now work normally. kLevel went from
        // 12 to the other program's 2, and kCoins was never touched.
        UserDefault after(path_);
        EXPECT_FALSE(after.isInUse());
        EXPECT_EQ(after.getInteger("kLevel"), 2) << "the other program's write, none of ours";
        EXPECT_EQ(after.getDouble("kCoins"), 5e8);
    }
}

TEST_F(UserDefaultTest, LockReleasedWithinTheBusyTimeoutIsWaitedFor) {
    {
        UserDefault store(path_);
        store.setInteger("kLevel", 12);
    }
    LockingConnection other(path_,
                            "PRAGMA locking_mode=EXCLUSIVE; BEGIN EXCLUSIVE; UPDATE entries SET value = 13");
    // The release has to come from another thread, because the constructor below blocks this one
    // while it waits for the lock.
    std::thread releaser([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        other.release();
    });
    UserDefault store(path_, 10000);
    // Joined before the checks, since a failed wait must not leave the thread using the connection
    // while it is destroyed.
    releaser.join();
    EXPECT_FALSE(store.isInUse());
    EXPECT_TRUE(store.isPersistent());
    // 13 is the value committed on release; 12 would mean that the store had read the state from
    // before the lock ended.
    EXPECT_EQ(store.getInteger("kLevel"), 13);
}

TEST_F(UserDefaultTest, FileThatCannotBeOpenedButIsNotDamagedIsLeftWhereItIs) {
    // A folder cannot be opened as a database, but that is no sign of damage, so it must not be
    // renamed like a corrupt file.
    fs::create_directory(path_); // something else sits under the store's name
    writeFile(fs::path(path_) / "inside", "someone's file");
    log_.silence("keeping values in memory");
    UserDefault store(path_);
    EXPECT_FALSE(store.isPersistent());
    EXPECT_FALSE(store.isInUse());
    store.setInteger("kLevel", 3);
    EXPECT_EQ(store.getInteger("kLevel"), 3);
    EXPECT_TRUE(setAsideFiles().empty());
    EXPECT_EQ(readFile(fs::path(path_) / "inside"), "someone's file");
}

TEST_F(UserDefaultTest, WithoutAUsableFolderValuesLastForTheRun) {
    // The parent of the store's path is an ordinary file, so neither the folder nor the database
    // can be created there.
    writeFile(folder_ / "blocker", "a file where a folder should be");
    log_.silence("keeping values in memory");
    UserDefault store((folder_ / "blocker" / "UserDefault.sqlite").string());
    EXPECT_FALSE(store.isPersistent());
    EXPECT_EQ(log_.count(eng::LogLevel::Error, "keeping values in memory for this run only"), 1);
    store.setInteger("kLevel", 3);
    // Flushing without a file behind the store must neither fail nor drop the value.
    store.flush();
    EXPECT_EQ(store.getInteger("kLevel"), 3);
}

TEST_F(UserDefaultTest, SharedStoreIsReplacedAndClosed) {
    UserDefault::openShared(path_).setInteger("kLevel", 8);
    EXPECT_EQ(UserDefault::shared().getInteger("kLevel"), 8);
    UserDefault::closeShared(); // commits the pending value
    // No flush was called, so reading 8 here proves that closing the shared store wrote it to the
    // file.
    EXPECT_EQ(UserDefault::openShared(path_).getInteger("kLevel"), 8);
    // Closes the store before TearDown deletes the folder beneath it.
    UserDefault::closeShared();
}

// What the writer child reports through its pipe: 'B' before flushing iteration n, 'F' after.
struct Ack {
    char kind;
    // The round number, which is also the value stored under "counter", so a report can be matched
    // with the store's content.
    long long n;
};

// Runs in the forked child and ends only by a signal or by _exit. It continues from the stored
// counter, so numbers keep rising over all the kills.
[[noreturn]] void writeAndFlushForever(const std::string& path, int ackFd) {
    UserDefault store(path);
    for (long long n = store.getInteger("counter") + 1;; ++n) {
        // The four values all derive from n, so a state mixed from two rounds can be recognised by
        // the parent.
        store.setInteger("counter", static_cast<int>(n));
        store.setDouble("coins", static_cast<double>(n) * 1000.5);
        store.setString("name", "round " + std::to_string(n));
        store.setBool("odd", n % 2 == 1);
        // A record is far smaller than the pipe's atomic write limit, so a kill cannot leave half
        // of one for the parent to read.
        Ack before{'B', n};
        if (write(ackFd, &before, sizeof before) != sizeof before)
            _exit(2);
        store.flush();
        Ack after{'F', n};
        if (write(ackFd, &after, sizeof after) != sizeof after)
            _exit(2);
    }
}

TEST_F(UserDefaultTest, FlushedValuesSurviveSigkillAtAnyMoment) {
    std::random_device seedSource;
    unsigned seed = seedSource();
    // Names the seed in any failure, so the same sequence of delays can be tried again.
    SCOPED_TRACE("seed " + std::to_string(seed));
    std::mt19937 random(seed);
    long long previous = 0;
    for (int round = 0; round < 12; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        int fds[2];
        ASSERT_EQ(pipe(fds), 0);
        pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            close(fds[0]);
            writeAndFlushForever(path_, fds[1]);
        }
        // The parent must give up its own copy of the write end; otherwise the draining loop below
        // would never see the end of the pipe and would block after the child's death.
        close(fds[1]);
        // Wait for a first durable flush, then kill at a random moment of the loop.
        Ack ack{};
        do {
            // If the child ends early, read returns 0 and the test fails here instead of hanging.
            ASSERT_EQ(read(fds[0], &ack, sizeof ack), static_cast<ssize_t>(sizeof ack));
        } while (ack.kind != 'F');
        // Up to just under 40 milliseconds, so the kill can land inside a flush, between flushes
        // or among the setters.
        std::this_thread::sleep_for(std::chrono::microseconds(random() % 40000));
        kill(child, SIGKILL);
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status));

        long long lastFlushed = ack.n, lastBegun = ack.n;
        // The pipe keeps its records after the writer dies. If the last ones are F 7 and B 8, the
        // store may hold 7 or 8; if they end with F 8, it must hold 8.
        while (read(fds[0], &ack, sizeof ack) == static_cast<ssize_t>(sizeof ack))
            (ack.kind == 'F' ? lastFlushed : lastBegun) = ack.n;
        close(fds[0]);

        UserDefault store(path_);
        long long found = store.getInteger("counter");
        // A flush that had begun but was not acknowledged may or may not have reached the disk.
        if (lastBegun > lastFlushed)
            EXPECT_TRUE(found == lastFlushed || found == lastBegun) << found;
        else
            EXPECT_EQ(found, lastFlushed);
        // Each round waits for at least one new flush, so the counter must have grown since the
        // last round.
        EXPECT_GT(found, previous);
        // The other values must belong to the same round as the counter, which shows that a flush
        // is stored whole or not at all.
        EXPECT_EQ(store.getDouble("coins"), static_cast<double>(found) * 1000.5);
        EXPECT_EQ(store.getString("name"), "round " + std::to_string(found));
        EXPECT_EQ(store.getBool("odd"), found % 2 == 1);
        // A store whose writer was killed must recover in place and not be taken for a damaged
        // file.
        EXPECT_TRUE(setAsideFiles().empty());
        previous = found;
    }
}

} // namespace
