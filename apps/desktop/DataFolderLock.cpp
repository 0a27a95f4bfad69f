/*
 * Claims the data folder in two steps: first a file lock against a second copy of the game, then
 * the player's store against other programs. The lock lives exactly as long as its open
 * descriptor, which the returned object owns and its destructor closes.
 */
#include "apps/desktop/DataFolderLock.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

std::optional<DataFolderLock> DataFolderLock::claim(const std::string& folder, std::string& problem,
                                                    int busyTimeoutMs) {
    const std::string lockPath = folder + kLockFileName;
    // O_CLOEXEC keeps the descriptor out of programs started from here, which could otherwise hold
    // the lock after this one ends.
    const int fd = ::open(lockPath.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0) {
        problem = "cannot open " + lockPath + ": " + std::strerror(errno);
        return std::nullopt;
    }
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        // Saved first, because close may overwrite errno.
        const int error = errno;
        ::close(fd);
        problem = error == EWOULDBLOCK ? "Slot is already running on the data folder " + folder +
                                             "; close it first, or start this one with another --data-dir."
                                       : "cannot lock " + lockPath + ": " + std::strerror(error);
        return std::nullopt;
    }
    // Owning the descriptor from here on means the failure return below also releases the lock.
    DataFolderLock lock(fd);
    const std::string store = folder + std::string(eng::UserDefault::kFileName);
    if (eng::UserDefault::openShared(store, busyTimeoutMs).isInUse()) {
        eng::UserDefault::closeShared(); // held only in memory: closing writes nothing
        problem =
            "the player file " + store + " is in use by another program; close it and start Slot again.";
        return std::nullopt;
    }
    return lock;
}

DataFolderLock::DataFolderLock(DataFolderLock&& other) noexcept : fd_(other.fd_) {
    // Leaves the source without a descriptor, so its destructor cannot close the file and drop the
    // lock now held here.
    other.fd_ = -1;
}

DataFolderLock::~DataFolderLock() {
    if (fd_ >= 0)
        ::close(fd_);
}
