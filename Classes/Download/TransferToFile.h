// One fetch of a machine pack with libcurl, run on the download's worker
// thread: the body of the URL is written to a file, which a failed fetch
// deletes again, so no partial pack is left for the next try.
//
// The limits stop a fetch that grows too big (announced or as it arrives),
// that runs slower than a floor for a whole window, or that outlasts a
// deadline.
//
// Only https:// (certificate and host name checked) and file:// (the pack
// folder of a local build) are fetched; redirects are not followed. An HTTP
// answer other than 2xx is a failure and none of its body is written.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

struct TransferLimits {
    std::int64_t maxBytes = std::int64_t{64} << 20; // of the body
    // Slower than this many bytes a second for lowSpeedSeconds fails.
    long lowSpeedBytesPerSecond = 1024;
    long lowSpeedSeconds = 30;
    long deadlineSeconds = 600; // for the whole fetch, connecting included
};

struct TransferRequest {
    std::string url;
    std::string filePath;
    std::string caBundle; // PEM file of the CAs to trust; empty: the system's
    TransferLimits limits;
};

struct TransferResult {
    bool ok = false;
    long httpStatus = 0;    // 0 for file:// and when no answer came
    bool cancelled = false; // the progress call-back asked to stop
    std::string error;      // one line for the log when not ok
};

// Called on the transfer's thread with byte counts; `total` is 0 until the
// size is known. libcurl calls it about once a second while no data moves,
// so returning false aborts even a stalled transfer within a second.
using TransferProgress = std::function<bool(std::int64_t total, std::int64_t now)>;

TransferResult transferToFile(const TransferRequest& request, const TransferProgress& progress);
