#pragma once
// UserDefault: the game's persistent key-value store.
//
// Values live in an SQLite database (WAL journal, synchronous=FULL), one row per key holding the value
// with its own SQLite type: bools and integers as INTEGER, floats and doubles as REAL, strings as TEXT.
// Setters write into an open transaction; flush() commits it durably, so a flushed value survives the
// process being killed at any moment (and a power loss). Values set since the last flush are committed
// when the store is closed, and lost if the process dies first.
//
// Reading converts across the stored types the way the game reads its keys back:
//   - as bool: any number is true when it is not zero (true is stored as 1);
//   - as integer: integers as they are, reals truncated toward zero, both saturated to the int range;
//   - as float or double: any number, exactly for double;
//   - as string: text as it is, numbers in their shortest exact decimal form;
//   - text that is a whole decimal number reads as that number; any other text, a missing key or a
//     NaN (which SQLite keeps as NULL) reads as the default.
//
// Opening waits up to a busy timeout for a database another connection holds locked. One still locked
// after it is in use (a second copy of the game, or another program): it is left exactly as it is, the
// store keeps its values in memory for this run and isInUse() says so, for the program to stop.
// A database that is damaged (not a database, malformed, failing its integrity check, or holding a
// table of another shape) is renamed aside (to "<file>.corrupt-<yyyymmdd-hhmmss>", together with its
// -wal and -shm files; never deleted) and the store starts empty in a fresh file. One that cannot be
// used for any other reason (no access, no folder, a failing disk) is not touched either, and the store
// keeps its values in memory for this run. Each of these logs one line.
//
// The game reaches one process-wide store through shared(); tests open their own on a scratch folder
// with openShared() and close it with closeShared(). Main thread only.

#include <memory>
#include <string>
#include <string_view>

struct sqlite3;
struct sqlite3_stmt;

namespace eng {

class UserDefault {
public:
    // Name of the database file inside the writable path.
    static constexpr std::string_view kFileName = "UserDefault.sqlite";
    // How long opening waits for a database another connection holds locked.
    static constexpr int kDefaultBusyTimeoutMs = 10000;

    // The process-wide store; the first call opens kFileName in the writable path.
    static UserDefault& shared();
    // Replaces the process-wide store with one kept in `databasePath` (closing the previous one).
    static UserDefault& openShared(const std::string& databasePath,
                                   int busyTimeoutMs = kDefaultBusyTimeoutMs);
    // Closes the process-wide store, committing what is pending; the next shared() opens it again.
    static void closeShared();

    explicit UserDefault(std::string databasePath, int busyTimeoutMs = kDefaultBusyTimeoutMs);
    ~UserDefault();
    UserDefault(const UserDefault&) = delete;
    UserDefault& operator=(const UserDefault&) = delete;

    bool getBool(std::string_view key, bool defaultValue = false) const;
    int getInteger(std::string_view key, int defaultValue = 0) const;
    float getFloat(std::string_view key, float defaultValue = 0.0f) const;
    double getDouble(std::string_view key, double defaultValue = 0.0) const;
    std::string getString(std::string_view key, std::string_view defaultValue = {}) const;

    void setBool(std::string_view key, bool value);
    void setInteger(std::string_view key, int value);
    void setFloat(std::string_view key, float value);
    void setDouble(std::string_view key, double value);
    void setString(std::string_view key, std::string_view value);

    bool has(std::string_view key) const;
    void remove(std::string_view key);

    // Durably commits everything set or removed since the last flush.
    void flush();

    const std::string& databasePath() const { return path_; }
    // False when the store fell back to memory because no database file could be used.
    bool isPersistent() const { return persistent_; }
    // True when the database was still locked by another connection after the busy timeout.
    bool isInUse() const { return inUse_; }

private:
    struct Stored;
    enum class Opened { Yes, Busy, Damaged, Unusable };

    Opened open(const std::string& path, std::string& fault);
    Opened openWaitingWhileBusy(std::string& fault);
    // Closes the connection after a failed open and says why it failed.
    Opened failure();
    void close();
    bool exec(const char* sql, std::string& fault);
    bool singleTextAnswer(const char* sql, std::string_view expected, std::string& fault);
    bool hasOurLayoutOrNone(std::string& fault);
    bool readStored(std::string_view key, Stored& out) const;
    template <typename Bind> void write(std::string_view key, Bind bindValue);
    void beginIfNeeded();

    std::string path_;
    int busyTimeoutMs_;
    bool persistent_ = true;
    bool inUse_ = false;
    bool damaged_ = false; // set by a check that found the file malformed
    sqlite3* db_ = nullptr;
    sqlite3_stmt* select_ = nullptr;
    sqlite3_stmt* upsert_ = nullptr;
    sqlite3_stmt* delete_ = nullptr;
};

} // namespace eng
