/*
 * Keeps typed key-value pairs in one SQLite table through a single connection and three prepared
 * statements. Construction tries the file, then may set a damaged one aside or fall back to an
 * in-memory database, so the getters and setters work the same in each case. The first write after
 * a flush opens a transaction that later writes join, and flush commits it; reads use the same
 * connection and so see values not yet committed. A null statement pointer means that no database
 * is open, which the readers and writers test before using it.
 */
#include "engine/storage/UserDefault.h"

#include "engine/core/Log.h"
#include "engine/files/FileUtils.h"

#include <sqlite3.h>

#include <charconv>
#include <chrono>
#include <climits>
#include <cmath>
#include <ctime>
#include <filesystem>
#include <optional>
#include <system_error>
#include <thread>

namespace eng {

namespace {

constexpr const char* kTag = "UserDefault";
constexpr std::chrono::milliseconds kBusyRetryInterval{50};

// Binds text without copying; an empty view may have no data pointer, which SQLite would take as NULL.
void bindText(sqlite3_stmt* stmt, int index, std::string_view text) {
    // SQLITE_STATIC makes SQLite keep the caller's pointer, so the text must stay alive until the
    // statement has been stepped and its bindings cleared.
    sqlite3_bind_text(stmt, index, text.empty() ? "" : text.data(), static_cast<int>(text.size()),
                      SQLITE_STATIC);
}

// Declared before binding, so that each way out of the caller's scope ends the statement and drops
// its borrowed text pointers. A SELECT left on its row would keep a read open, and a statement
// that is not reset refuses new bindings.
struct ScopedReset {
    sqlite3_stmt* stmt;
    ~ScopedReset() {
        sqlite3_reset(stmt);
        sqlite3_clear_bindings(stmt);
    }
};

// The whole text must be consumed: "12.5" gives 12.5, while "12abc", " 12" and "+5" give nothing.
// A number out of double's range also gives nothing, but "nan" parses as a NaN, which callers have
// to expect.
std::optional<double> numberFromText(std::string_view text) {
    double value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size() || text.empty())
        return std::nullopt;
    return value;
}

// The range is tested before the cast because converting an out-of-range double to int is
// undefined. 3e9 gives INT_MAX, -2.7 gives -2 and a NaN gives the fallback.
int saturatedInt(double value, int fallback) {
    if (std::isnan(value))
        return fallback;
    if (value >= static_cast<double>(INT_MAX))
        return INT_MAX;
    if (value <= static_cast<double>(INT_MIN))
        return INT_MIN;
    return static_cast<int>(value); // truncates toward zero
}

int saturatedInt(sqlite3_int64 value) {
    if (value > INT_MAX)
        return INT_MAX;
    if (value < INT_MIN)
        return INT_MIN;
    return static_cast<int>(value);
}

std::string shortestText(double value) {
    char buffer[64];
    auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
    return ec == std::errc() ? std::string(buffer, end) : std::string();
}

std::string timestampSuffix() {
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char buffer[32];
    std::strftime(buffer, sizeof buffer, ".corrupt-%Y%m%d-%H%M%S", &local);
    return buffer;
}

// Renames the database and its journal files aside under one free timestamped name, keeping them
// openable together. Returns the new database name, or "" when the rename failed.
std::string setAside(const std::string& path) {
    namespace fs = std::filesystem;
    std::string base = path + timestampSuffix();
    std::string target = base;
    std::error_code ec;
    // A second file set aside within the same second gets "-2" appended, the next "-3". The "-wal"
    // name is tested too, so a journal left under that name is not overwritten.
    for (int n = 2; fs::exists(target, ec) || fs::exists(target + "-wal", ec); ++n)
        target = base + "-" + std::to_string(n);
    // The database goes first: if it cannot be moved, its journals stay beside it under the names
    // SQLite expects.
    fs::rename(path, target, ec);
    if (ec)
        return {};
    for (const char* journal : {"-wal", "-shm"}) {
        std::error_code ignored;
        if (fs::exists(path + journal, ignored))
            fs::rename(path + journal, target + journal, ignored);
    }
    return target;
}

} // namespace

// A copy of one column value that outlives the statement's reset. The type says which of the other
// fields was filled; for NULL and blobs none is, and number() gives nothing.
struct UserDefault::Stored {
    int type = SQLITE_NULL;
    sqlite3_int64 integer = 0;
    double real = 0;
    std::string text;

    std::optional<double> number() const {
        switch (type) {
        case SQLITE_INTEGER:
            return static_cast<double>(integer);
        case SQLITE_FLOAT:
            return real;
        case SQLITE_TEXT:
            return numberFromText(text);
        default:
            return std::nullopt;
        }
    }
};

namespace {
// A local static is built on first use, and its destruction at normal program exit runs the
// store's destructor, which commits pending values.
std::unique_ptr<UserDefault>& sharedStore() {
    static std::unique_ptr<UserDefault> store;
    return store;
}
} // namespace

UserDefault& UserDefault::shared() {
    if (!sharedStore())
        sharedStore() = std::make_unique<UserDefault>(FileUtils::getInstance().getWritablePath() +
                                                      std::string(kFileName));
    return *sharedStore();
}

UserDefault& UserDefault::openShared(const std::string& databasePath, int busyTimeoutMs) {
    // The old store is closed before the new one opens. With the same path, the new connection
    // would otherwise meet the old one's open transaction and miss its uncommitted values.
    sharedStore().reset();
    sharedStore() = std::make_unique<UserDefault>(databasePath, busyTimeoutMs);
    return *sharedStore();
}

void UserDefault::closeShared() {
    sharedStore().reset();
}

UserDefault::UserDefault(std::string databasePath, int busyTimeoutMs)
    : path_(std::move(databasePath)), busyTimeoutMs_(busyTimeoutMs) {
    namespace fs = std::filesystem;
    std::error_code ec;
    // Asked before opening, because opening creates the file.
    bool existed = fs::exists(path_, ec);
    if (!existed) {
        logInfo(kTag, "no store at " + path_ + " yet; starting with defaults");
        fs::path folder = fs::path(path_).parent_path();
        if (!folder.empty())
            fs::create_directories(folder, ec);
    }
    std::string fault;
    const Opened opened = openWaitingWhileBusy(fault);
    if (opened == Opened::Yes)
        return;
    if (opened == Opened::Busy) {
        inUse_ = true;
        logError(kTag, "the store " + path_ + " is in use by another program (" + fault +
                           "); leaving it as it is and keeping values in memory for this run only");
    } else {
        // After the move the original path is free, so the second open creates a fresh database
        // there. If that fails, fault holds the newer reason and the store falls through to
        // memory.
        if (existed && opened == Opened::Damaged) {
            std::string aside = setAside(path_);
            if (!aside.empty()) {
                logError(kTag, "cannot read the store " + path_ + " (" + fault + "); moved it to " + aside +
                                   " and starting with defaults");
                if (open(path_, fault) == Opened::Yes)
                    return;
            }
        }
        logError(kTag, "cannot use the store " + path_ + " (" + fault +
                           "); keeping values in memory for this run only");
    }
    // Only the connection moves to memory; path_ keeps the file's path, which databasePath() and
    // the log lines go on using.
    persistent_ = false;
    // If even this fails the statements stay null: getters answer their defaults and setters do
    // nothing.
    if (open(":memory:", fault) != Opened::Yes)
        logError(kTag, "cannot open an in-memory store either (" + fault + "); nothing will be kept");
}

UserDefault::~UserDefault() {
    // The commit must come first, since closing a connection rolls back its open transaction.
    flush();
    close();
}

bool UserDefault::exec(const char* sql, std::string& fault) {
    char* message = nullptr;
    if (sqlite3_exec(db_, sql, nullptr, nullptr, &message) == SQLITE_OK)
        return true;
    // The text is copied into fault before SQLite's own buffer is freed; freeing null is harmless.
    fault = message ? message : sqlite3_errmsg(db_);
    sqlite3_free(message);
    return false;
}

UserDefault::Opened UserDefault::openWaitingWhileBusy(std::string& fault) {
    // SQLite's busy handler does not wait out every kind of lock (a connection in exclusive locking
    // mode on a WAL file answers "busy" at once), so the whole open is tried again until the timeout.
    using Clock = std::chrono::steady_clock;
    const Clock::time_point deadline = Clock::now() + std::chrono::milliseconds(busyTimeoutMs_);
    // One attempt is made even with a timeout of zero. Results other than Busy end the wait at
    // once, since waiting is meant for locks alone.
    Opened opened = open(path_, fault);
    while (opened == Opened::Busy && Clock::now() < deadline) {
        std::this_thread::sleep_for(kBusyRetryInterval);
        opened = open(path_, fault);
    }
    return opened;
}

UserDefault::Opened UserDefault::open(const std::string& path, std::string& fault) {
    // The flag belongs to one attempt, and the same object may open several times.
    damaged_ = false;
    // NOMUTEX leaves out the connection's own locking, so two threads must not use this store at
    // the same time.
    int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX;
    if (sqlite3_open_v2(path.c_str(), &db_, flags, nullptr) != SQLITE_OK) {
        // SQLite usually hands back a connection even when opening fails, which carries the
        // message and which failure() closes. It is null only when memory ran out.
        fault = db_ ? sqlite3_errmsg(db_) : "out of memory";
        return failure();
    }
    // Set before the first statement so that the checks below wait for locks too. They run in
    // order and stop at the first failure, leaving its reason in fault.
    sqlite3_busy_timeout(db_, busyTimeoutMs_);
    // Check before writing anything, so that a file that is set aside keeps its bytes.
    bool healthy =
        singleTextAnswer("PRAGMA quick_check", "ok", fault) && hasOurLayoutOrNone(fault) &&
        exec("PRAGMA journal_mode=WAL; PRAGMA synchronous=FULL;", fault) &&
        exec("CREATE TABLE IF NOT EXISTS entries(key TEXT PRIMARY KEY NOT NULL, value) WITHOUT ROWID", fault);
    auto prepare = [&](const char* sql, sqlite3_stmt** stmt) {
        if (sqlite3_prepare_v3(db_, sql, -1, SQLITE_PREPARE_PERSISTENT, stmt, nullptr) == SQLITE_OK)
            return true;
        fault = sqlite3_errmsg(db_);
        return false;
    };
    // The statements come after the table's creation because preparing them needs the table to
    // exist.
    healthy = healthy && prepare("SELECT value FROM entries WHERE key = ?1", &select_) &&
              prepare("INSERT OR REPLACE INTO entries(key, value) VALUES(?1, ?2)", &upsert_) &&
              prepare("DELETE FROM entries WHERE key = ?1", &delete_);
    return healthy ? Opened::Yes : failure();
}

UserDefault::Opened UserDefault::failure() {
    // The code has to be read before close() discards the connection. The mask reduces an extended
    // code to its primary one: SQLITE_BUSY_SNAPSHOT, 517, becomes 5, SQLITE_BUSY.
    const int code = db_ ? sqlite3_extended_errcode(db_) & 0xff : SQLITE_NOMEM;
    close();
    // A check can fail on an answer although SQLite itself reported no error, so damaged_ carries
    // that verdict here.
    if (damaged_ || code == SQLITE_CORRUPT || code == SQLITE_NOTADB)
        return Opened::Damaged;
    if (code == SQLITE_BUSY || code == SQLITE_LOCKED)
        return Opened::Busy;
    return Opened::Unusable;
}

// Tells a wrong answer from a query that could not run. The first marks the file as damaged; the
// second leaves the cause to SQLite's error code, so a locked file is not mistaken for a broken
// one.
bool UserDefault::singleTextAnswer(const char* sql, std::string_view expected, std::string& fault) {
    sqlite3_stmt* stmt = nullptr;
    bool ok =
        sqlite3_prepare_v2(db_, sql, -1, &stmt, nullptr) == SQLITE_OK && sqlite3_step(stmt) == SQLITE_ROW;
    if (ok) {
        auto answer = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0));
        ok = answer && std::string_view(answer) == expected;
        if (!ok) {
            fault = std::string(sql) + " answered " + (answer ? answer : "nothing");
            damaged_ = true;
        }
    } else {
        fault = sqlite3_errmsg(db_);
    }
    // The answer's text belongs to the statement, so fault was built before this. Finalizing null,
    // after a failed prepare, does nothing.
    sqlite3_finalize(stmt);
    return ok;
}

// Joins the column names in table order. A missing table has no columns and passes, to be created
// later; "key,value" passes; "id,data" or even "value,key" is refused as damaged.
bool UserDefault::hasOurLayoutOrNone(std::string& fault) {
    sqlite3_stmt* stmt = nullptr;
    if (sqlite3_prepare_v2(db_, "SELECT name FROM pragma_table_info('entries')", -1, &stmt, nullptr) !=
        SQLITE_OK) {
        fault = sqlite3_errmsg(db_);
        return false;
    }
    std::string columns;
    while (sqlite3_step(stmt) == SQLITE_ROW) {
        auto name = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0));
        columns += std::string(columns.empty() ? "" : ",") + (name ? name : "");
    }
    sqlite3_finalize(stmt);
    if (columns.empty() || columns == "key,value")
        return true;
    fault = "its table holds other columns (" + columns + ")";
    damaged_ = true;
    return false;
}

// Statements go first, because sqlite3_close refuses a connection that still has some. Null
// pointers are accepted throughout, so this also cleans up after a partly finished open or a
// second call.
void UserDefault::close() {
    for (sqlite3_stmt** stmt : {&select_, &upsert_, &delete_}) {
        sqlite3_finalize(*stmt);
        *stmt = nullptr;
    }
    sqlite3_close(db_);
    db_ = nullptr;
}

// False means no row or a failed read, and only the failure is logged. A row holding NULL answers
// true with type SQLITE_NULL, leaving the getters to choose their default.
bool UserDefault::readStored(std::string_view key, Stored& out) const {
    if (!select_)
        return false;
    ScopedReset reset{select_};
    bindText(select_, 1, key);
    int rc = sqlite3_step(select_);
    if (rc != SQLITE_ROW) {
        if (rc != SQLITE_DONE)
            logError(kTag, "cannot read '" + std::string(key) + "': " + sqlite3_errmsg(db_));
        return false;
    }
    out.type = sqlite3_column_type(select_, 0);
    switch (out.type) {
    case SQLITE_INTEGER:
        out.integer = sqlite3_column_int64(select_, 0);
        break;
    case SQLITE_FLOAT:
        out.real = sqlite3_column_double(select_, 0);
        break;
    case SQLITE_TEXT:
        // The byte count, not a terminating zero, sets the length, so text with zero bytes inside
        // is kept whole.
        out.text.assign(reinterpret_cast<const char*>(sqlite3_column_text(select_, 0)),
                        static_cast<size_t>(sqlite3_column_bytes(select_, 0)));
        break;
    default:
        break;
    }
    return true;
}

bool UserDefault::getBool(std::string_view key, bool defaultValue) const {
    Stored stored;
    if (!readStored(key, stored))
        return defaultValue;
    if (stored.type == SQLITE_INTEGER)
        return stored.integer != 0;
    std::optional<double> number = stored.number();
    // Text "0" reads as false, "2" as true, and "yes" or "nan" as the default.
    return number && !std::isnan(*number) ? *number != 0 : defaultValue;
}

int UserDefault::getInteger(std::string_view key, int defaultValue) const {
    Stored stored;
    if (!readStored(key, stored))
        return defaultValue;
    if (stored.type == SQLITE_INTEGER)
        return saturatedInt(stored.integer);
    std::optional<double> number = stored.number();
    // Text goes through double as well, so "12.9" reads as 12 and "1e12" as INT_MAX.
    return number ? saturatedInt(*number, defaultValue) : defaultValue;
}

float UserDefault::getFloat(std::string_view key, float defaultValue) const {
    return static_cast<float>(getDouble(key, defaultValue));
}

double UserDefault::getDouble(std::string_view key, double defaultValue) const {
    Stored stored;
    if (!readStored(key, stored))
        return defaultValue;
    return stored.number().value_or(defaultValue);
}

std::string UserDefault::getString(std::string_view key, std::string_view defaultValue) const {
    Stored stored;
    if (!readStored(key, stored))
        return std::string(defaultValue);
    switch (stored.type) {
    case SQLITE_TEXT:
        return stored.text;
    case SQLITE_INTEGER:
        return std::to_string(stored.integer);
    case SQLITE_FLOAT:
        return shortestText(stored.real);
    default:
        return std::string(defaultValue);
    }
}

// A key whose value is NULL, such as a stored NaN, counts as present although the getters answer
// their default for it.
bool UserDefault::has(std::string_view key) const {
    Stored stored;
    return readStored(key, stored);
}

void UserDefault::beginIfNeeded() {
    std::string fault;
    // Autocommit is on exactly while no transaction is open, so BEGIN runs for the first change
    // after a flush and is skipped for the rest.
    if (sqlite3_get_autocommit(db_) && !exec("BEGIN", fault))
        logError(kTag, "cannot start a transaction in " + path_ + ": " + fault);
}

// Shared path of the setters: it binds the key as parameter 1, and bindValue must bind parameter
// 2. The callback and the text it refers to are needed only until this returns.
template <typename Bind> void UserDefault::write(std::string_view key, Bind bindValue) {
    if (!upsert_)
        return;
    beginIfNeeded();
    ScopedReset reset{upsert_};
    bindText(upsert_, 1, key);
    bindValue(upsert_);
    if (sqlite3_step(upsert_) != SQLITE_DONE)
        logError(kTag, "cannot write '" + std::string(key) + "' to " + path_ + ": " + sqlite3_errmsg(db_));
}

void UserDefault::setBool(std::string_view key, bool value) {
    write(key, [&](sqlite3_stmt* stmt) { sqlite3_bind_int(stmt, 2, value ? 1 : 0); });
}

void UserDefault::setInteger(std::string_view key, int value) {
    write(key, [&](sqlite3_stmt* stmt) { sqlite3_bind_int(stmt, 2, value); });
}

void UserDefault::setFloat(std::string_view key, float value) {
    // Widening is exact, so getFloat returns the same float, but getString shows the double's
    // digits: 0.1f reads as "0.10000000149011612".
    setDouble(key, value);
}

void UserDefault::setDouble(std::string_view key, double value) {
    write(key, [&](sqlite3_stmt* stmt) { sqlite3_bind_double(stmt, 2, value); });
}

void UserDefault::setString(std::string_view key, std::string_view value) {
    write(key, [&](sqlite3_stmt* stmt) { bindText(stmt, 2, value); });
}

void UserDefault::remove(std::string_view key) {
    if (!delete_)
        return;
    beginIfNeeded();
    ScopedReset reset{delete_};
    bindText(delete_, 1, key);
    // Deleting a key that is not there also ends in SQLITE_DONE, so it logs nothing. The removal
    // waits for flush like a write.
    if (sqlite3_step(delete_) != SQLITE_DONE)
        logError(kTag, "cannot remove '" + std::string(key) + "' from " + path_ + ": " + sqlite3_errmsg(db_));
}

void UserDefault::flush() {
    // With no transaction open there is nothing to commit, so repeated calls cost little.
    if (!db_ || sqlite3_get_autocommit(db_))
        return;
    std::string fault;
    // When COMMIT fails because the database is busy, SQLite keeps the transaction open and a
    // later flush can try again.
    if (!exec("COMMIT", fault))
        logError(kTag, "cannot save the store " + path_ + ": " + fault);
}

} // namespace eng
