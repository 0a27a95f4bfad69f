#pragma once
// DataFolderLock: this run's claim on the data folder, taken before the game reads anything there.
// It holds an advisory lock on "slot.lock" in the folder for as long as it lives, so a second copy of
// the game on the same folder is turned away, and it opens the player's store, which must not be held
// by another program. A claim that fails says why in one sentence for the player and touches neither
// the player's file nor anything else of the folder but the lock file.

#include "engine/storage/UserDefault.h"

#include <optional>
#include <string>

class DataFolderLock {
public:
    static constexpr const char* kLockFileName = "slot.lock";

    // `folder` ends with '/'. Nothing, with `problem` set, when another copy of the game holds the
    // folder or another program holds the player's file past `busyTimeoutMs`.
    static std::optional<DataFolderLock> claim(const std::string& folder, std::string& problem,
                                               int busyTimeoutMs = eng::UserDefault::kDefaultBusyTimeoutMs);

    DataFolderLock(DataFolderLock&& other) noexcept;
    DataFolderLock& operator=(DataFolderLock&&) = delete;
    DataFolderLock(const DataFolderLock&) = delete;
    DataFolderLock& operator=(const DataFolderLock&) = delete;
    ~DataFolderLock();

private:
    explicit DataFolderLock(int fd) : fd_(fd) {}

    int fd_ = -1; // the open lock file; the lock goes with it
};
