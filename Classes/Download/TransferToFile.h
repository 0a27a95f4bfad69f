// One fetch of a machine pack with libcurl, run on the download's worker
// thread: the body of the URL is appended to a file.
//
// Appending is deliberate. A broken earlier fetch leaves its bytes in the
// file; the new copy goes behind them and the zip reader, which finds the
// archive from the end of the file, still unpacks it.
//
// Only https:// (certificate and host name checked) and file:// (the pack
// folder of a local build) are fetched; redirects are not followed. An HTTP
// answer other than 2xx is a failure and none of its body is written.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

struct TransferRequest {
    std::string url;
    std::string filePath;
    std::string caBundle; // PEM file of the CAs to trust; empty: the system's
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
