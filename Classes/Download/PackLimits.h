// How much a machine pack may unpack to. A pack comes from a server the game
// does not control, so these bound what one download can cost the device;
// the defaults sit far above the game's own packs (about 2 MB in 24
// entries, deflated at most 14 to 1).
#pragma once

#include <cstdint>

struct PackLimits {
    // Bytes of every file the pack unpacks to, together.
    std::int64_t maxUnpackedBytes = std::int64_t{256} << 20;
    // Entries (files and folders) in the pack's directory.
    std::int64_t maxEntries = 1000;
    // An entry may unpack to this many times its compressed size, or to
    // kRatioFreeBytes whatever its ratio: below that a ratio tells nothing.
    std::int64_t maxEntryRatio = 100;
    static constexpr std::int64_t kRatioFreeBytes = std::int64_t{1} << 20;

    // The most bytes an entry of `compressedBytes` may unpack to.
    std::int64_t entryAllowance(std::int64_t compressedBytes) const {
        if (compressedBytes > 0 && maxEntryRatio > 0 && compressedBytes > INT64_MAX / maxEntryRatio)
            return INT64_MAX;
        const std::int64_t byRatio = compressedBytes * maxEntryRatio;
        return byRatio > kRatioFreeBytes ? byRatio : kRatioFreeBytes;
    }
};
